// The song dialog and the ratings in the main window: new songs get their IDs and become the
// song the editor writes into, edits save or leave the database unsaved as the change demands
// and rewrite the playlists after a rename, and ratings come from the keys and the pop-up.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/GridFile.h"
#include "database/PlaylistRenames.h"
#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongPropertiesWindow.h"
#include "editor/ui/EditorPageController.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// googletest finds this overload and prints QString operands of failed expectations as their UTF-8
// text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// Column indexes worked out from SongColumn at compile time; Text is the column that the tests
// expect to hold the song's typed text.
constexpr int Group = column(SongColumn::List);
constexpr int Text = column(SongColumn::DB);
constexpr int Rating = column(SongColumn::Evaluation);

// Records the playlist rewrites asked for.
struct RecordingRenames final : PlaylistRenames {
    // One apply call: the database name and the song renames passed with it.
    struct Call {
        QString database;
        QList<SongRename> renames;
    };
    // Points at the fixture's renameCalls so the test reads the calls after the window has made
    // them.
    QList<Call>* calls;
    explicit RecordingRenames(QList<Call>* c) : calls(c) {}
    // Records the call and always reports success, leaving the error text untouched, so the
    // window's rename path goes on as if the playlists were rewritten.
    bool apply(const QString& databaseName, const QList<SongRename>& renames, QString*) override {
        calls->append({databaseName, renames});
        return true;
    }
};

class MainWindowSongDialogTest : public MainWindowTest {
protected:
    // An empty name keeps whatever database the settings file names; a given name is written as
    // "Databaze" before start.
    void startWith(const QString& database = QString()) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        if (!database.isEmpty()) {
            ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", database));
        }
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
        // Installed after start, so only playlist rewrites asked for after start-up are recorded.
        window->setPlaylistRenames(std::make_unique<RecordingRenames>(&renameCalls));
    }
    // Once the song dialog is up, lets `fillIn` change it and presses "Uložit".
    void answerSongDialog(const std::function<void(TForm4&)>& fillIn) {
        // The dialog appears only once the action runs, so a 5 ms poll is started first; parenting
        // it to the window deletes it with the window if the dialog never shows.
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, fillIn] {
            auto* dialog = qobject_cast<TForm4*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped and deleted on the first hit so `fillIn` runs once per dialog.
            poll->stop();
            poll->deleteLater();
            fillIn(*dialog);
            dialog->Button1->click();
            // A refused save leaves the dialog open; rejecting it lets the action return and
            // leaves the shown message for the test to check.
            if (dialog->isVisible()) // refused: the test sees what was shown
                dialog->reject();
        });
        poll->start();
    }
    // The answer is queued before the trigger because the trigger waits for the dialog to close.
    void newSong(const QString& name, const QString& group) {
        answerSongDialog([=](TForm4& d) {
            d.Edit1->setText(name);
            d.ComboBox1->setEditText(QStringLiteral("Artist"));
            d.ComboBox2->setEditText(group);
        });
        window->action("Pisne_Nova_Pisen")->trigger();
    }
    const StringTable& songs() const { return window->songTable(); }
    // Row 0 of the table holds no song, so the last row is the newest song and an empty database
    // has exactly one row.
    int lastRow() const { return songs().rowCount() - 1; }

    QList<RecordingRenames::Call> renameCalls;
};

TEST_F(MainWindowSongDialogTest, NewSongsInAnEmptyDatabaseGetOneThenTwo) {
    QDir(folder.root()).mkdir("DATABASE");
    // One row and every song column, which is a database with no songs.
    StringTable empty(SongColumnCount, 1);
    QString error;
    ASSERT_TRUE(SongDatabase::save(folder.path("DATABASE", "Empty.db2"), empty, &error));
    startWith("Empty.db2");
    ASSERT_EQ(window->database().currentFile(), "Empty.db2");
    ASSERT_EQ(songs().rowCount(), 1) << "no song rows";
    newSong("First", "Rock");
    newSong("Second", "Rock");
    ASSERT_EQ(songs().rowCount(), 3);
    // Cells are (column, row): the Id column of rows 1 and 2 holds 1 and 2.
    EXPECT_EQ(songs().cell(0, 1), "1");
    EXPECT_EQ(songs().cell(0, 2), "2");
    EXPECT_EQ(songs().cell(1, lastRow()), "Second");
    // Column 18 is the ID that the playlists use, filled in for each new song.
    EXPECT_FALSE(songs().cell(18, lastRow()).isEmpty());
    EXPECT_FALSE(window->database().isSaved());
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowSongDialogTest, TheNewSongTakesWhatIsTypedNextWhateverTheFilter) {
    const struct {
        const char* group;
        bool filterStaysOn;
    } cases[] = {{"MojeKapela", true}, {"Jina", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // A new window per case, so each case starts from the template database.
        window.reset();
        startWith();
        // The filter on the group of the template's first song.
        const int groupIndex = ui().ComboBox3->findText("MojeKapela");
        ASSERT_GT(groupIndex, 0);
        ui().ComboBox3->setCurrentIndex(groupIndex);
        // activated is emitted by hand because setCurrentIndex does not emit it.
        ui().ComboBox3->activated(groupIndex);
        ASSERT_EQ(window->songList().filterValue(), "MojeKapela");
        const int previous = window->currentSongRow();
        const StringTable before = songs();

        newSong("Nová", QString::fromLatin1(c.group));
        const int added = lastRow();
        EXPECT_EQ(window->currentSongRow(), added);
        EXPECT_EQ(ui().AdvStringGrid1->selectedGridRows(), QList<int>{added});
        EXPECT_EQ(window->currentPage(), TForm1::Editace);
        EXPECT_TRUE(ui().Memo1->toPlainText().isEmpty());
        EXPECT_EQ(window->songList().filterValue(),
                  c.filterStaysOn ? QStringLiteral("MojeKapela") : QStringLiteral(" "));
        EXPECT_EQ(ui().ComboBox3->currentText(), c.filterStaysOn ? "MojeKapela" : " ");
        EXPECT_GE(ui().ComboBox3->findText(QString::fromLatin1(c.group)), 1);

        // Text typed right after the dialog must land in the new song's row and leave every other
        // row as it was, whatever the filter did.
        QTest::keyClicks(ui().Memo1, "Sloka nove pisne");
        EXPECT_TRUE(window->editor().flushEditor());
        EXPECT_EQ(songs().cell(Text, added), "Sloka nove pisne");
        for (int row = 1; row < before.rowCount(); ++row)
            EXPECT_EQ(songs().cell(Text, row), before.cell(Text, row)) << "row " << row;
        EXPECT_NE(previous, added);
        window->database().ZalohovanaDB();
    }
}

TEST_F(MainWindowSongDialogTest, TempoAloneStaysUnsavedARenameSavesAndRewritesPlaylists) {
    startWith();
    const QString file = folder.path("DATABASE", window->database().currentFile());
    ASSERT_TRUE(QFileInfo(file).isFile());
    ui().AdvStringGrid1->selectGridRow(2, true);
    ASSERT_EQ(window->currentSongRow(), 2);
    // ID and artist taken before the rename to compare with what the rename record carries.
    const QString id = songs().cell(18, 2);
    const QString artist = songs().cell(2, 2);
    ASSERT_TRUE(window->database().isSaved());

    // A tempo change alone leaves the database unsaved, asks for no playlist rewrite and leaves
    // the file on disk as it was.
    answerSongDialog([](TForm4& d) { d.SpinEdit1->setValue(150); });
    window->action("Pisne_Upravit_Pisen")->trigger();
    EXPECT_EQ(songs().cell(column(SongColumn::Tempo), 2), "150");
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_TRUE(renameCalls.isEmpty());
    StringTable onDisk;
    QString error;
    ASSERT_TRUE(GridFile::load(file, &onDisk, &error));
    EXPECT_NE(onDisk.cell(column(SongColumn::Tempo), 2), "150") << "not saved";

    // The rename of a song in an unsaved database asks first, then saves.
    dialogs.answers.enqueue(MsgResult::Yes);
    answerSongDialog([](TForm4& d) { d.Edit1->setText("Přejmenovaná"); });
    window->action("Pisne_Upravit_Pisen")->trigger();
    EXPECT_EQ(dialogs.shown.last().text, NM(100001688));
    EXPECT_TRUE(window->database().isSaved());
    ASSERT_EQ(renameCalls.size(), 1);
    // The database name passed is the file name without its extension.
    EXPECT_EQ(renameCalls[0].database, QFileInfo(file).completeBaseName());
    ASSERT_EQ(renameCalls[0].renames.size(), 1);
    EXPECT_EQ(renameCalls[0].renames[0].playlistId, id);
    EXPECT_EQ(renameCalls[0].renames[0].name, "Přejmenovaná");
    EXPECT_EQ(renameCalls[0].renames[0].artist, artist);
    ASSERT_TRUE(GridFile::load(file, &onDisk, &error));
    bool found = false;
    for (int row = 1; row < onDisk.rowCount(); ++row)
        if (onDisk.cell(18, row) == id) {
            found = true;
            EXPECT_EQ(onDisk.cell(1, row), "Přejmenovaná");
            EXPECT_EQ(onDisk.cell(column(SongColumn::Tempo), row), "150");
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(window->currentSongRow(), 2) << "the edited song stays current";
}

TEST_F(MainWindowSongDialogTest, EditingNeedsExactlyOneSelectedSong) {
    startWith();
    ui().AdvStringGrid1->selectGridRow(2, true);
    ui().AdvStringGrid1->selectGridRow(3, false);
    ASSERT_EQ(ui().AdvStringGrid1->selectedGridRows().size(), 2);
    window->action("Pisne_Upravit_Pisen")->trigger();
    // Two selected songs get this message, no dialog is shown and the database stays saved.
    EXPECT_EQ(dialogs.lastText(), NM(100001256));
    EXPECT_FALSE(ui().Form4->isVisible());
    EXPECT_TRUE(window->database().isSaved());
}

TEST_F(MainWindowSongDialogTest, RatingsFromTheKeysAndThePopUp) {
    startWith();
    ui().AdvStringGrid1->selectGridRow(3, true);
    // Row 2's rating, to check that rating row 3 leaves it alone.
    const QString otherRating = songs().cell(Rating, 2);
    const struct {
        const char* action;
        const char* key;
        QString rating;
    } keys[] = {{"Hodnoceni3", "Shift+F3", "3"},
                {"Hodnoceni0", "Shift+F12", "0"},
                {"Hodnoceni5", "Shift+F5", "5"},
                {"Hodnoceni1", "Shift+F1", "1"}};
    for (const auto& k : keys) {
        QAction* a = window->action(k.action);
        ASSERT_TRUE(a && a->isEnabled()) << k.action;
        EXPECT_EQ(a->shortcut(), QKeySequence(k.key));
        window->database().ZalohovanaDB();
        const int renders = window->renderCount();
        a->trigger();
        // Each action writes only the Rating cell of the selected row, marks the database unsaved
        // and renders the song again.
        EXPECT_EQ(songs().cell(Rating, 3), k.rating);
        EXPECT_FALSE(window->database().isSaved());
        EXPECT_GT(window->renderCount(), renders);
    }
    EXPECT_EQ(songs().cell(Rating, 2), otherRating) << "other songs keep theirs";

    QToolButton* button = window->speedButton(TForm1::RatingButton);
    ASSERT_TRUE(button && button->isEnabled());
    EXPECT_EQ(button->toolTip(), NM(100026009));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(ui().PopupMenu2->isVisible());
    const QList<QAction*> entries = ui().PopupMenu2->actions();
    // Six entries; entry 4 carries the rating label with " 4" appended and sets rating 4.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0]->text(), NM(100000265));
    EXPECT_EQ(entries[4]->text(), NM(100000266) + " 4");
    entries[4]->trigger();
    // Triggering an action by code does not close the pop-up, so it is hidden by hand.
    ui().PopupMenu2->hide();
    EXPECT_EQ(songs().cell(Rating, 3), "4");
    window->database().ZalohovanaDB();
}

} // namespace
