// The editing page inside the main window: when edits reach their song, the editor's keys
// among the window's shortcuts, the status text after an exit, the variables menu, the
// external programs and the page in both languages.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "editor/ExternalPrograms.h"
#include "editor/ui/EditorPage.h"
#include "editor/ui/EditorPageController.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Column of the song table that holds the song text, read by original and stored() for grid row 3.
constexpr int TextColumn = 8;
// Column that holds the attached file's name, relative to the FILE folder as the attachment test
// sets it.
constexpr int FileColumn = 6;

class MainWindowEditorTest : public MainWindowTest {
protected:
    // The template database with the song of grid row 3 in the editor, the editor focused.
    void startInEditor(const char* language = "Czech") {
        // The settings file must pass its check before keys are written into it. The language and
        // an empty URL_VERZE are written before start() so the window reads them when it starts
        // up.
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window->startupSucceeded());
        // Focus events, on which storing the edit depends, reach widgets only in the active
        // window, so the test waits until the window is active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ui().AdvStringGrid1->selectGridRow(3, true);
        window->action("Ovladani_Editace")->trigger();
        ASSERT_EQ(window->currentPage(), TForm1::Editace);
        // Captured after the switch to the editor and before any typing, so each test compares the
        // stored text with original plus whatever it typed.
        original = window->songTable().cell(TextColumn, 3);
        ui().Memo1->setFocus();
        // The cursor goes to the end so that typed characters append: typing "abc" must store
        // original followed by "abc".
        ui().Memo1->moveCursor(QTextCursor::End);
    }
    QString stored() const { return window->songTable().cell(TextColumn, 3); }

    QString original;
};

} // namespace

TEST_F(MainWindowEditorTest, LeavingTheEditorStoresAndSaysSoInGreen) {
    startInEditor();
    QTest::keyClicks(ui().Memo1, "abc");
    EXPECT_EQ(stored(), original) << "typing alone stores nothing";
    // The focus goes to the song list: the text is stored; the next render says so in green.
    ui().AdvStringGrid1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(stored(), original + "abc");
    EXPECT_FALSE(window->database().isSaved());
    // The first render after storing shows the message and the second clears it.
    window->Refresh();
    EXPECT_EQ(window->statusText(), NM(100001299));
    window->Refresh();
    EXPECT_TRUE(window->statusText().isEmpty()) << "shown once";
    // Called before the window goes, as in every test here that leaves the database changed.
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowEditorTest, CtrlSStoresOnlyAChange) {
    startInEditor();
    // With nothing typed, Ctrl+S leaves the database marked as saved.
    QTest::keyClick(ui().Memo1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(window->database().isSaved()) << "nothing changed, nothing stored";
    QTest::keyClicks(ui().Memo1, "x");
    QTest::keyClick(ui().Memo1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(), original + "x");
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_EQ(ui().Memo1->toPlainText().right(1), "x"); // the editor kept its text
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowEditorTest, DatabaseSaveStoresTheEditFirst) {
    startInEditor();
    QTest::keyClicks(ui().Memo1, "ulozeno");
    // Saving the database stores the pending edit first, so the new text is in the table and the
    // database counts as saved.
    window->action("Database_Ulozit")->trigger();
    EXPECT_EQ(stored(), original + "ulozeno");
    EXPECT_TRUE(window->database().isSaved());
}

TEST_F(MainWindowEditorTest, EditorKeysWinOverWindowShortcuts) {
    startInEditor();
    // Ctrl+Z is also a window shortcut; in the editor it undoes the typing.
    QTest::keyClicks(ui().Memo1, "zz");
    QTest::keyClick(ui().Memo1, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes back both typed z's. The editor holds line breaks as single line feeds, so
    // the stored text is compared after turning each CR LF pair into one.
    EXPECT_EQ(ui().Memo1->toPlainText(), QString(original).replace("\r\n", "\n"));
    QTest::keyClick(ui().Memo1, Qt::Key_A, Qt::ControlModifier);
    // QTextDocument::characterCount() counts the closing paragraph separator, hence the minus one
    // for a full Ctrl+A selection.
    EXPECT_EQ(ui().Memo1->textCursor().selectedText().size(),
              ui().Memo1->document()->characterCount() - 1);

    // Ctrl+F6 transposes the editor's own text and clears the view; storing makes it stay.
    ui().Memo1->setPlainText("[C]la");
    const int renders = window->renderCount();
    QTest::keyClick(ui().Memo1, Qt::Key_F6, Qt::ControlModifier);
    // One semitone up: [C] becomes [Db], but only in the editor's text. The unchanged render count
    // shows that the view was not redrawn.
    EXPECT_EQ(ui().Memo1->toPlainText(), "[Db]la");
    EXPECT_EQ(window->renderCount(), renders);
    EXPECT_EQ(window->transposition().mode(), TranspositionController::OwnKey);
    ui().Memo1->moveCursor(QTextCursor::End);
    // F3 puts an empty chord tag at the cursor, here at the end, so "[Db]la" becomes "[Db]la[]".
    QTest::keyClick(ui().Memo1, Qt::Key_F3);
    EXPECT_EQ(ui().Memo1->toPlainText(), "[Db]la[]");
    QTest::keyClick(ui().Memo1, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S stores the editor's whole text, replacing the song's original text.
    EXPECT_EQ(stored(), "[Db]la[]");
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowEditorTest, SearchHitInTheEditor) {
    startInEditor();
    ui().Memo1->setPlainText("[C]Hello [G]wor[Ami]ld");
    // The search starts on another page and must bring the editing page back.
    window->showPage(TForm1::Trenovani);
    window->editor().HledejTextvMemo("world", true);
    EXPECT_EQ(window->currentPage(), TForm1::Editace);
    // The hit spans the chord tag: "world" is found across "[Ami]", and the whole span from "wor"
    // to "ld" is selected.
    EXPECT_EQ(ui().Memo1->textCursor().selectedText(), "wor[Ami]ld");
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowEditorTest, VariablesMenuFollowsTheVariablesWindow) {
    startInEditor();
    // Queued before the trigger, because the variables window runs modally and blocks trigger();
    // the timer fires inside the dialog's event loop. Return accepts the dialog.
    QTimer::singleShot(50, [] {
        auto* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        auto* edit = modal->findChild<QLineEdit*>("Edit3");
        ASSERT_TRUE(edit);
        edit->setText("Capo 2");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    window->action("Vzhled_Nastaveni_Promennych")->trigger();
    // Menu index 2 holds variable 3, shown as the caption, " 3 - " and the value.
    EXPECT_EQ(ui().PopupMenu1->actions()[2]->text(), NM(100001591) + " 3 - Capo 2");
    EXPECT_EQ(window->look().text(LookKeys::variable(3)), "Capo 2");

    // Cancelling brings back every value, also the ones changed in the window.
    QTimer::singleShot(50, [] {
        auto* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        modal->findChild<QLineEdit*>("Edit3")->setText("jine");
        modal->findChild<QLineEdit*>("Edit7")->setText("take jine");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    window->action("Vzhled_Nastaveni_Promennych")->trigger();
    EXPECT_EQ(window->look().text(LookKeys::variable(3)), "Capo 2");
    EXPECT_EQ(window->look().text(LookKeys::variable(7)), "");
    EXPECT_EQ(ui().PopupMenu1->actions()[2]->text(), NM(100001591) + " 3 - Capo 2");
}

TEST_F(MainWindowEditorTest, AttachedFileAndExternalEditor) {
    startInEditor();
    QStringList opened, started;
    // Replaces the program starters with recorders. The first records the path of a started
    // program and reports success; the second records a file to open and returns a fixed 33.
    window->editor().setExternalStarter({[&](const QString& p) {
                                             started.append(p);
                                             return true;
                                         },
                                         [&](const QString& f) {
                                             opened.append(f);
                                             return 33;
                                         }});
    QAction* openFile = window->action("Ovladani_Otevrit_Soubor");
    // No file is attached to the song yet, so both the action and speed button 70 are disabled.
    EXPECT_FALSE(openFile->isEnabled());
    EXPECT_FALSE(window->speedButton(70)->isEnabled());

    QDir().mkpath(folder.path("FILE"));
    QFile file(folder.path("FILE", "noty.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An empty file in FILE is named in the song's file column, and Refresh re-evaluates which
    // controls are enabled.
    ui().AdvStringGrid1->stringModel()->setCell(FileColumn, 3, "noty.pdf");
    window->Refresh();
    EXPECT_TRUE(openFile->isEnabled());
    EXPECT_TRUE(window->speedButton(70)->isEnabled());
    QTest::mouseClick(window->speedButton(70), Qt::LeftButton);
    // Opening may happen after the click returns, so the test waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 2000));
    EXPECT_EQ(opened, QStringList{folder.path("FILE", "noty.pdf")});

    QFile::remove(folder.path("FILE", "noty.pdf"));
    // With the file gone, triggering shows the message text followed by the full path and disables
    // the action again.
    openFile->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001187) + " " + folder.path("FILE", "noty.pdf"));
    EXPECT_FALSE(openFile->isEnabled());

    window->action("Ovladani_Otevrit_Editor")->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001306));
    // The editor action shows its message and starts no program.
    EXPECT_TRUE(started.isEmpty());
    window->database().ZalohovanaDB();
}

TEST_F(MainWindowEditorTest, EditingPageInBothLanguages) {
    // Each pass starts its own window and resets it at the end, so the next language is read at
    // the next start.
    for (const char* language : {"Czech", "English"}) {
        startInEditor(language);
        saveScreenshot(window.get(), QString::fromLatin1(language).toLower() + "-Editace");
        for (QToolButton* b : window->editorPage().tools())
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        // The chord tool's tip is the table text for its number, in whichever language was loaded.
        EXPECT_EQ(window->editorPage().tool("SpeedButtonAkord")->toolTip(), NM(100050001));
        window.reset();
    }
}
