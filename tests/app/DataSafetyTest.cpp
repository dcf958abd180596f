// What the user typed or saved is never lost: editor edits reach their song before anything
// replaces the editor text, and a failed open or save never lets another database's songs
// overwrite a file.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/DatabaseSession.h"
#include "database/GridFile.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace {

// Column indices of the song name and song text in the song table.
constexpr int NameColumn = 1;
constexpr int TextColumn = 8;

// Returns an empty array when the file cannot be opened.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Clicks the centre of the tab's rectangle, as a user would, so the tab bar's own click handling
// runs.
void clickTab(QTabBar* tabs, int index) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// The grid row of the song with this name, or -1.
int rowOfSong(const StringTable& songs, const QString& name) {
    // Starts at row 1 to skip the header row; the first row with a matching name wins.
    for (int row = 1; row < songs.rowCount(); ++row)
        if (songs.cell(NameColumn, row) == name)
            return row;
    return -1;
}

class DataSafetyTest : public MainWindowTest {
protected:
    // Starts on the template database with the song of grid row 3 open in the editor.
    void startInEditor() {
        // The song's name and text are recorded so textOfSong() can find the song again after a
        // sort or a row change moves it.
        start();
        ui().AdvStringGrid1->selectGridRow(3, true);
        window->action("Ovladani_Editace")->trigger();
        ASSERT_EQ(window->currentPage(), TForm1::Editace);
        songName = window->songTable().cell(NameColumn, 3);
        original = window->songTable().cell(TextColumn, 3);
    }
    // Types at the end of the editor as a user does; "\n" is the Enter key.
    void typeAtEnd(const QString& text) {
        // The editor gets the focus first so the simulated key presses reach it.
        ui().Memo1->setFocus();
        ui().Memo1->moveCursor(QTextCursor::End);
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(ui().Memo1, Qt::Key_Return);
            QTest::keyClicks(ui().Memo1, lines[i]);
        }
    }
    // Looks the song up by name each time, because its row may have moved; returns an empty string
    // once the song is gone.
    QString textOfSong() const {
        const int row = rowOfSong(window->songTable(), songName);
        return row < 0 ? QString() : window->songTable().cell(TextColumn, row);
    }

    QString songName;
    QString original;
};

// Every way of replacing the editor's text first stores what was typed into its song.
TEST_F(DataSafetyTest, EditorEditSurvivesEveryReRender) {
    // Each replacer is named, so SCOPED_TRACE shows which way of replacing the editor text failed.
    const std::vector<std::pair<const char*, std::function<void(TForm1&)>>> replacers = {
        {"tab click",
         [](TForm1& w) { clickTab(MainWindowControls(w).TabSet1, TForm1::Trenovani); }},
        {"F6", [](TForm1& w) { QTest::keyClick(MainWindowControls(w).Memo1, Qt::Key_F6); }},
        {"transpose action", [](TForm1& w) { w.action("Transpozice_Nahoru")->trigger(); }},
        {"refresh", [](TForm1& w) { w.Refresh(); }},
        {"row change",
         [](TForm1& w) { MainWindowControls(w).AdvStringGrid1->selectGridRow(1, true); }},
        {"sort",
         [](TForm1& w) {
             MainWindowControls(w).AdvStringGrid1->stringModel()->sortByColumn(NameColumn,
                                                                               Qt::DescendingOrder);
         }},
    };
    // Each replacer gets a fresh window: the edit is typed, the text is replaced, and the window
    // is destroyed before the next round.
    for (const auto& [what, replace] : replacers) {
        SCOPED_TRACE(what);
        startInEditor();
        typeAtEnd(QStringLiteral("\nNovy vers"));
        replace(*window);
        // The Enter key is stored in the song as "\r\n".
        EXPECT_EQ(textOfSong(), original + QStringLiteral("\r\nNovy vers"));
        EXPECT_FALSE(window->database().isSaved());
        window->database().ZalohovanaDB();
        window.reset();
    }
}

TEST_F(DataSafetyTest, EditorKeepsNonBreakingSpacesAndStoresNothingWhenUnchanged) {
    startInEditor();
    // Leaving the editor without changing anything must leave the database saved.
    clickTab(ui().TabSet1, TForm1::Trenovani);
    EXPECT_TRUE(window->database().isSaved()) << "an unchanged text is no edit";

    clickTab(ui().TabSet1, TForm1::Editace);
    ui().Memo1->moveCursor(QTextCursor::End);
    // A non-breaking space (U+00A0) must reach the song as it is after Refresh stores the edit.
    ui().Memo1->insertPlainText(QStringLiteral("a") + QChar(0x00A0) + QStringLiteral("b"));
    window->Refresh();
    EXPECT_EQ(textOfSong(), original + QStringLiteral("a") + QChar(0x00A0) + QStringLiteral("b"));
    window->database().ZalohovanaDB();
}

TEST_F(DataSafetyTest, EditOfADeletedSongIsDroppedAndTouchesNoOtherSong) {
    startInEditor();
    typeAtEnd(QStringLiteral("ztraceno"));
    // A copy of the table made before the edited song's row is removed; after Refresh, no
    // remaining row may hold the typed text.
    const StringTable before = window->songTable();
    StringTableModel* model = ui().AdvStringGrid1->stringModel();
    model->removeGridRows(rowOfSong(before, songName));
    window->Refresh();
    for (int row = 1; row < window->songTable().rowCount(); ++row)
        EXPECT_FALSE(window->songTable().cell(TextColumn, row).contains("ztraceno")) << row;
    window->database().ZalohovanaDB();
}

TEST_F(DataSafetyTest, EditorEditIsSavedAtClose) {
    startInEditor();
    typeAtEnd(QStringLiteral("Na konec"));
    // Answers the save question at close with Yes; the file is then loaded from disk to show that
    // the typed text was stored.
    dialogs.answers.enqueue(MsgResult::Yes); // save the database?
    EXPECT_TRUE(window->close());
    StringTable saved;
    QString error;
    ASSERT_TRUE(GridFile::load(folder.path("DATABASE", "UkazkovaDatabaze.db2"), &saved, &error));
    const int row = rowOfSong(saved, songName);
    ASSERT_GT(row, 0);
    EXPECT_EQ(saved.cell(TextColumn, row), original + QStringLiteral("Na konec"));
}

// Databases Alfa (valid) and Beta in DATABASE/, Alfa current.
class DatabaseSwitchTest : public MainWindowTest {
protected:
    // Creates the settings, the DATABASE folder and two copies of the VZOROVADB resource named
    // Alfa and Beta.
    void SetUp() override {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        QDir(folder.root()).mkdir("DATABASE");
        for (const char* name : {"Alfa.db2", "Beta.db2"})
            ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", name)));
    }
    QString alfa() const { return folder.path("DATABASE", "Alfa.db2"); }
    QString beta() const { return folder.path("DATABASE", "Beta.db2"); }
    // Emits activated itself, because setCurrentIndex alone does not emit it; this stands in for a
    // choice made by the user.
    void pickInSelector(const QString& name) {
        const int index = ui().ComboBox6->findText(name);
        ui().ComboBox6->setCurrentIndex(index);
        ui().ComboBox6->activated(index);
    }
    // Checks all three places that name the open database: the session, the selector and the
    // Databaze key in the settings.
    void expectStillOnAlfa() {
        EXPECT_EQ(window->database().currentFile(), "Alfa.db2");
        EXPECT_EQ(ui().ComboBox6->currentText(), "Alfa");
        EXPECT_EQ(ReadStringC(SettingsFile::path(), "Nastaveni", "Databaze", QString()),
                  "Alfa.db2");
    }
};

TEST_F(DatabaseSwitchTest, AFailedOpenNeverLetsASaveOverwriteTheDamagedFile) {
    QByteArray damaged = bytesOf(beta());
    // Changes the first "TPF0" bytes of Beta so that opening it fails.
    damaged.replace(damaged.indexOf("TPF0"), 4, "TPX0");
    {
        QFile f(beta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    start();
    ASSERT_EQ(window->database().currentFile(), "Alfa.db2");
    window->songTable(); // Alfa's songs stay in the grid
    pickInSelector("Beta");
    // The error message names the file that failed to open.
    EXPECT_TRUE(dialogs.lastText().contains("Beta.db2")) << dialogs.lastText().toStdString();
    expectStillOnAlfa();

    // After Ctrl+Q, Beta must still hold exactly the damaged bytes, so nothing of Alfa was written
    // into it.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(beta()), damaged);
}

TEST_F(DatabaseSwitchTest, AFailedOrRefusedSaveKeepsTheOpenDatabase) {
    start();
    const QByteArray betaBefore = bytesOf(beta());
    // The database now has unsaved changes, so each switch asks the save question, answered from
    // dialogs.answers.
    window->database().NezalohovanaDB();
    // A directory in place of the file makes every save of Alfa fail.
    ASSERT_TRUE(QFile::remove(alfa()));
    ASSERT_TRUE(QDir().mkdir(alfa()));

    // A Yes whose save fails keeps Alfa open and unsaved.
    dialogs.answers.enqueue(MsgResult::Yes); // save first? Yes, and the save fails
    pickInSelector("Beta");
    expectStillOnAlfa();
    EXPECT_FALSE(window->database().isSaved());

    // Cancel also keeps Alfa open and unsaved; Beta is unchanged and the directory still stands in
    // Alfa's place.
    dialogs.answers.enqueue(MsgResult::Cancel); // the question closed with Esc
    pickInSelector("Beta");
    expectStillOnAlfa();
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_EQ(bytesOf(beta()), betaBefore);
    EXPECT_TRUE(QFileInfo(alfa()).isDir());

    // No drops the unsaved changes and switches to Beta without writing to it.
    dialogs.answers.enqueue(MsgResult::No); // No drops the changes and switches
    pickInSelector("Beta");
    EXPECT_EQ(window->database().currentFile(), "Beta.db2");
    EXPECT_EQ(bytesOf(beta()), betaBefore);
}

} // namespace
