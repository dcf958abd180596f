// Behaviour of the started main window: modes, stepping through songs, the quick panel,
// toolbar folding and the close sequence.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/SplashScreen.h"
#include "app/ui/stage/QuickPanel.h"
#include "database/DatabaseSession.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Returns the SHA-1 digest of the file's whole content, so a test can tell whether an action
// changed the file's bytes without keeping a copy of them.
QByteArray hashOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// Clicks the centre of the tab's rectangle, so the change goes through the tab bar's own mouse
// handling and whatever the window does in response, instead of setting the index directly.
void clickTab(QTabBar* tabs, int index) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

} // namespace

// The page switch to Editace is refused while two rows are selected. With one row selected, the
// same switch made through the menu action succeeds and fills the memo from column 8 of that row.
TEST_F(MainWindowTest, EditaceIsRefusedWithSeveralSongsSelected) {
    start();
    // Passing true starts a new selection and passing false adds to it, as the assertion of two
    // selected rows below shows.
    ui().AdvStringGrid1->selectGridRow(2, true);
    ui().AdvStringGrid1->selectGridRow(3, false);
    ASSERT_EQ(ui().AdvStringGrid1->selectedGridRows().size(), 2);
    clickTab(ui().TabSet1, TForm1::Editace);
    EXPECT_EQ(window->currentPage(), TForm1::Trenovani);
    // The tab bar must fall back as well as the page. Otherwise the tab would read Editace while
    // the Trenovani page is shown.
    EXPECT_EQ(ui().TabSet1->currentIndex(), TForm1::Trenovani);
    EXPECT_EQ(dialogs.lastText(),
              "Do režimu Editace lze přejít, jen když je vybrána jediná píseň.");

    // Selecting row 3 alone leaves a single selected song, so the menu action is allowed where the
    // tab click was not.
    ui().AdvStringGrid1->selectGridRow(3, true);
    window->action("Ovladani_Editace")->trigger();
    EXPECT_EQ(window->currentPage(), TForm1::Editace);
    // The memo holds plain text with LF line ends, so the stored CRLF pairs are replaced before
    // comparing.
    EXPECT_EQ(ui().Memo1->toPlainText(),
              QString(window->songTable().cell(8, 3)).replace("\r\n", "\n"));
    clickTab(ui().TabSet1, TForm1::Zapisnik);
    EXPECT_EQ(window->currentPage(), TForm1::Zapisnik);
}

// The row number stays put at both ends, and renderCount shows that a refused step does not render
// the song again while an allowed step renders it exactly once.
TEST_F(MainWindowTest, PreviousAndNextStopAtBothEnds) {
    start();
    ASSERT_EQ(window->currentSongRow(), 1);
    const int renders = window->renderCount();
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier); // previous on the first song
    EXPECT_EQ(window->currentSongRow(), 1);
    EXPECT_EQ(window->renderCount(), renders);

    // Passing false steps without the quick panel; the quick panel test below calls the same
    // method with true.
    window->DalsiPisen(false);
    EXPECT_EQ(window->currentSongRow(), 2);
    EXPECT_EQ(window->renderCount(), renders + 1);
    // The song view shows the rendered song: its name, no markup left.
    const QString shown = ui().RxRichEdit1->toPlainText();
    // cell takes the column first and then the row, so this is column 1 of row 2, the song just
    // stepped to.
    EXPECT_TRUE(shown.startsWith(window->songTable().cell(1, 2))) << shown.toStdString();
    // Any '[' or '<' left in the view would mean chord brackets or tags were shown unrendered.
    EXPECT_FALSE(shown.contains('[') || shown.contains('<'));

    // Row 15 is the last song: the template database has 16 rows, and row 0 holds the header, as
    // the close-and-save test checks.
    ui().AdvStringGrid1->selectGridRow(15, true);
    ASSERT_EQ(window->currentSongRow(), 15);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); // next on the last song
    EXPECT_EQ(window->currentSongRow(), 15);
    window->PredchoziPisen(false);
    EXPECT_EQ(window->currentSongRow(), 14);
}

TEST_F(MainWindowTest, QuickPanelShowsNeighboursAndRatingStars) {
    start();
    window->TabSet_Trenovani();
    QuickPanel* panel = ui().Panel20;
    // Counts the star labels that are visible; each bool adds 0 or 1.
    auto starsShown = [panel] {
        int n = 0;
        for (QLabel* star : panel->stars)
            n += star->isVisible();
        return n;
    };
    // Find songs rated 5 and 0 in the template.
    int rated5 = -1, rated0 = -1;
    // The scan starts at row 2 so that a song rated 5 always has a song row before it, which the
    // test selects before stepping forward onto it.
    for (int r = 2; r < window->songTable().rowCount(); ++r) {
        const QString rating = window->songTable().cell(11, r);
        if (rating == "5" && rated5 < 0)
            rated5 = r;
        if (rating == "0" && rated0 < 0)
            rated0 = r;
    }
    // Both indexes stay -1 when no matching rating is found, so these assertions stop the test on
    // a template without such songs.
    ASSERT_GT(rated5, 1);
    ASSERT_GT(rated0, 0);

    ui().AdvStringGrid1->selectGridRow(rated5 - 1, true);
    // Stepping forward from rated5 - 1 lands on rated5; with true the quick panel opens for it.
    window->DalsiPisen(true);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(starsShown(), 5);
    // The title joins columns 1 and 2 of the shown row with " - ". Label11 carries the name of the
    // row before it.
    EXPECT_EQ(panel->Label13->text(),
              window->songTable().cell(1, rated5) + " - " + window->songTable().cell(2, rated5));
    EXPECT_EQ(panel->Label11->text(), window->songTable().cell(1, rated5 - 1));
    EXPECT_TRUE(panel->Timer6->isActive());
    EXPECT_EQ(panel->Timer6->interval(), 5000); // default display time "5" seconds

    // The panel can also be opened directly for any row of the given list; a song rated 0 shows no
    // star.
    window->ZapniRychlyPanel(rated0, TForm1::ActiveList::SongList);
    EXPECT_EQ(starsShown(), 0);
    // Row 1 has no song before it, so the previous arrow and its label are hidden while the next
    // arrow stays.
    window->ZapniRychlyPanel(1, TForm1::ActiveList::SongList);
    EXPECT_FALSE(panel->Image1->isVisible()); // no previous song: its arrow is hidden
    EXPECT_FALSE(panel->Label11->isVisible());
    EXPECT_TRUE(panel->Image3->isVisible());
    screenshot("quick-panel");

    // Switching the panel off also stops its timer and empties the title, so the next opening
    // starts without stale text.
    window->VypniRychlyPanel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->Timer6->isActive());
    EXPECT_TRUE(panel->Label13->text().isEmpty());

    // Switched off in the toolbar: the panel stays hidden.
    window->speedButton(109)->setChecked(true);
    // Checking and then unchecking makes sure the off state really reaches the window.
    // setChecked(false) on a button that is already unchecked emits no toggled signal.
    window->speedButton(109)->setChecked(false);
    window->DalsiPisen(true);
    EXPECT_FALSE(panel->isVisible());
}

// The window is sized exactly at the fold width and then one pixel more, which shows that the
// toolbar folds only when the width is strictly above the threshold.
TEST_F(MainWindowTest, ToolbarFoldsIntoOneRowAbove1270PixelsAndBack) {
    start();
    window->showNormal();
    // The second row moves just past the database selector, at least 700 pixels; the fold
    // width grows by what the selector's width adds to that.
    const int shift = qMax(700, ui().Panel16->geometry().right() + 5);
    // For example, if the selector's right edge is at 745, shift is 750 and the fold width is
    // 1320. The window then folds at 1321 but not at 1320.
    const int foldWidth = 1270 + shift - 700;
    window->resize(foldWidth, 800);
    // Resize events have to be delivered and the toolbar relaid before its state and positions are
    // read.
    QApplication::processEvents();
    ASSERT_FALSE(window->toolbarInOneRow());
    QHash<QWidget*, QPoint> designed;
    // Records the two-row position of every direct child of the toolbar panel, so that unfolding
    // can be checked to restore each one.
    for (QWidget* w : ui().Panel13->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        designed.insert(w, w->pos());
    const int twoRowHeight = ui().Panel13->height();

    window->resize(foldWidth + 1, 800);
    QApplication::processEvents();
    ASSERT_TRUE(window->toolbarInOneRow());
    // One row makes the toolbar panel 32 pixels lower.
    EXPECT_EQ(ui().Panel13->height(), twoRowHeight - 32);
    QToolButton* play = window->speedButton(64);
    // A second-row button moves right by shift and up by 34. While it is moved its tag property
    // reads 5555, and after unfolding it reads 0, as the last check shows.
    EXPECT_EQ(play->pos(), designed.value(play) + QPoint(shift, 0) - QPoint(0, 34));
    EXPECT_EQ(play->property("tag").toInt(), 5555);
    EXPECT_EQ(ui().ComboBox1->y(), 8);
    // speedButton(21) keeps its designed position in the folded layout.
    EXPECT_EQ(window->speedButton(21)->pos(), designed.value(window->speedButton(21)));
    screenshot("main-window-one-row");

    window->resize(foldWidth, 800);
    QApplication::processEvents();
    EXPECT_FALSE(window->toolbarInOneRow());
    EXPECT_EQ(ui().Panel13->height(), twoRowHeight);
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        EXPECT_EQ(it.key()->pos(), it.value()) << it.key()->objectName().toStdString();
    EXPECT_EQ(play->property("tag").toInt(), 0);
}

TEST_F(MainWindowTest, CloseWithUnsavedDatabaseAsksYesNoCancel) {
    start();
    // The database file's hash is taken before the database is marked unsaved, so the No answer
    // can be shown to leave the file untouched.
    const QString db = folder.path("DATABASE", window->database().currentFile());
    const QByteArray before = hashOf(db);
    window->database().NezalohovanaDB();
    EXPECT_TRUE(ui().ComboBox6->property("unsaved").toBool());

    // The fake dialogs answer the next question from this queue, so the answer must be queued
    // before the call that asks.
    dialogs.answers.enqueue(MsgResult::Cancel);
    // Cancel stops the close: close() returns false, and the window and the unsaved state both
    // remain.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->database().isSaved());
    const MessageRequest& question = dialogs.shown.last().request;
    // The question offers Yes, No and Cancel, with Yes as the default and the warning type.
    EXPECT_EQ(question.buttons, MsgButton::Yes | MsgButton::No | MsgButton::Cancel);
    EXPECT_EQ(question.defaultResult, MsgResult::Yes);
    EXPECT_EQ(question.type, MsgType::Warning);

    dialogs.answers.enqueue(MsgResult::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(hashOf(db), before);
}

// After a Yes answer, the file under the current name is loaded back. Its header cell and its 16
// rows show that the full table was saved there, and no $$$TEMP.db file is left in the folder.
TEST_F(MainWindowTest, CloseAnsweringYesSavesUnderTheCurrentName) {
    start();
    window->database().NezalohovanaDB();
    dialogs.answers.enqueue(MsgResult::Yes);
    EXPECT_TRUE(window->close());
    StringTable saved;
    QString error;
    ASSERT_TRUE(GridFile::load(folder.path("DATABASE", "UkazkovaDatabaze.db2"), &saved, &error));
    EXPECT_EQ(saved.cell(0, 0), "Id6.31");
    EXPECT_EQ(saved.rowCount(), 16);
    EXPECT_FALSE(QFile::exists(folder.path("DATABASE", "$$$TEMP.db")));
}

TEST_F(MainWindowTest, ClosingBeforeTheDatabaseIsLoadedIsRefused) {
    // The window is built without start(), so it is up while its database is not yet loaded.
    window = std::make_unique<TForm1>();
    ASSERT_TRUE(window->startupSucceeded());
    ASSERT_TRUE(window->database().notYetLoaded());
    EXPECT_FALSE(window->close());
    // The close is refused without showing any dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainWindowTest, NotebookIsSavedAsRtfAndOfferedAtClose) {
    start();
    // The notebook is given formatted HTML, so the saved file must carry more than plain text.
    ui().RxRichEdit2->setHtml("<p align=center><b>Zkouška</b> sboru v <i>úterý</i></p>");
    dialogs.answers.enqueue(MsgResult::Yes); // save the notebook?
    EXPECT_TRUE(window->close());
    // The notebook question offers only Yes and No, unlike the database question with its Cancel.
    EXPECT_EQ(dialogs.shown.last().request.buttons, MsgButton::Yes | MsgButton::No);
    QFile rtf(folder.path("SETTINGS", "NoteBook.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    // "{\rtf1" is the header every RTF document starts with.
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));

    // The next start reads it back.
    window.reset();
    // The old window is destroyed and the dialog log is cleared, so the checks below see only what
    // the second start does.
    dialogs.shown.clear();
    start();
    EXPECT_EQ(ui().RxRichEdit2->toPlainText(), "Zkouška sboru v úterý");
    // Loading the file at start leaves the notebook unmodified, so closing again would not ask.
    EXPECT_FALSE(window->notebookModified());
}

TEST_F(MainWindowTest, SplashAndNotebookPageLookRight) {
    TSplashScreen splash;
    splash.showAndPaint();
    // The splash screen has a fixed size of 534 by 291 pixels.
    EXPECT_EQ(splash.size(), QSize(534, 291));
    saveScreenshot(&splash, "splash");
    start();
    window->TabSet_Zapisnik();
    ui().RxRichEdit2->setHtml("<h2>Zkouška v úterý</h2><p>Přinést <b>kapodastr</b> a noty.</p>");
    screenshot("notebook-page");
    EXPECT_EQ(window->currentPage(), TForm1::Zapisnik);
}

TEST_F(MainWindowTest, F5AndF6TransposeTheShownSongAndTheKeyBox) {
    start();
    // The key box holds 12 entries, one per semitone, so moving one index is a transposition by
    // one semitone.
    ASSERT_EQ(ui().ComboBox2->count(), 12);
    const QString original = ui().RxRichEdit1->toPlainText();
    const int key = ui().ComboBox2->currentIndex();
    // The original chord line C, Ami, F, G serves as the reference for the traced transpositions.
    ASSERT_TRUE(original.contains("\tC\tAmi\tF\tG")); // the chord line

    QTest::keyClick(ui().AdvStringGrid1, Qt::Key_F6);
    EXPECT_EQ(ui().ComboBox2->currentIndex(), (key + 1) % 12);
    // One semitone up turns C, Ami, F and G into Db, Bbmi, Gb and Ab. The modulo wraps index 11
    // back to 0.
    EXPECT_TRUE(ui().RxRichEdit1->toPlainText().contains("\tDb\tBbmi\tGb\tAb"));

    QTest::keyClick(ui().AdvStringGrid1, Qt::Key_F5);
    EXPECT_EQ(ui().ComboBox2->currentIndex(), key);
    // F5 undoes F6 exactly, restoring both the key index and the rendered text.
    EXPECT_EQ(ui().RxRichEdit1->toPlainText(), original);

    window->action("Transpozice_Nahoru")->trigger();
    // Transpozice_Original returns to the original text whatever steps were taken before.
    window->action("Transpozice_Original")->trigger();
    EXPECT_EQ(ui().RxRichEdit1->toPlainText(), original);
}

TEST_F(MainWindowTest, LooksAreCreatedListedAndChosen) {
    start();
    const QStringList looks = QDir(folder.path("LYRAVOX")).entryList({"*.zp"}, QDir::Files);
    ASSERT_EQ(looks.size(), 6);
    ASSERT_EQ(ui().ComboBox7->count(), 6);
    // The selector lists each look without its .zp extension, and the look in force is the
    // selected name plus .zp.
    EXPECT_EQ(ui().ComboBox7->currentText() + ".zp", window->lookFile());

    // Choosing another look makes it current and shows the song in it.
    const int other = (ui().ComboBox7->currentIndex() + 1) % 6;
    const int renders = window->renderCount();
    // activated is emitted without setCurrentIndex, so the check on currentIndex shows that the
    // handler itself selects the item.
    ui().ComboBox7->activated(other);
    EXPECT_EQ(window->lookFile(), ui().ComboBox7->itemText(other) + ".zp");
    EXPECT_EQ(ui().ComboBox7->currentIndex(), other);
    EXPECT_GT(window->renderCount(), renders);

    // A size step changes the look in force and writes it to its file at once.
    const QByteArray before = hashOf(folder.path("LYRAVOX", window->lookFile()));
    window->action("Vzhled_Fonty_1Nahoru")->trigger();
    // A changed hash of the look file shows that it was written at once, without any save step.
    EXPECT_NE(hashOf(folder.path("LYRAVOX", window->lookFile())), before);
}

TEST_F(MainWindowTest, DatabaseSelectorSwitchesAndRefusesAVanishedFile) {
    // The settings and three copies of the template database are prepared before start(), so the
    // selector lists all three and Alfa.db2 opens first.
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    QDir(folder.root()).mkdir("DATABASE");
    for (const char* name : {"Alfa.db2", "Beta.db2", "Gama.db2"})
        ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", name)));
    start();
    ASSERT_EQ(window->database().currentFile(), "Alfa.db2");
    ASSERT_EQ(ui().ComboBox6->count(), 3);

    // Switching with unsaved changes asks first; No switches without saving.
    window->database().NezalohovanaDB();
    dialogs.answers.enqueue(MsgResult::No);
    ui().ComboBox6->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so both calls are made to act like a choice made in
    // the selector.
    ui().ComboBox6->activated(1);
    EXPECT_EQ(window->database().currentFile(), "Beta.db2");
    // The database that was left unsaved is abandoned on No, and the newly opened Beta starts out
    // saved.
    EXPECT_TRUE(window->database().isSaved());
    EXPECT_TRUE(dialogs.shown.last().isQuestion);

    // A file that vanished is reported and the selector goes back.
    QFile::remove(folder.path("DATABASE", "Gama.db2"));
    // Gama is still listed in the selector although its file has just been removed.
    ui().ComboBox6->setCurrentIndex(2);
    ui().ComboBox6->activated(2);
    EXPECT_EQ(window->database().currentFile(), "Beta.db2");
    // The selector returns to Beta, and the table still has Beta's 16 rows.
    EXPECT_EQ(ui().ComboBox6->currentText(), "Beta");
    EXPECT_TRUE(dialogs.lastText().contains("Gama.db2"));
    EXPECT_EQ(window->songTable().rowCount(), 16);
}
