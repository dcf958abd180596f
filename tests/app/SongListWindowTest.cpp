// The song list in the main window and the database actions: save as, new database, discard
// changes, refresh, remove databases, the automatic copy, filter, sorting, search and row
// scale. Files written are read back from disk.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/DatabaseSession.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "database/ui/RemoveDatabasesWindow.h"
#include "database/ui/SongListController.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Column indexes into the song table. Column 0 holds the song ID. Row 0 of every table is the
// header row, so songs start at row 1.
constexpr int Name = 1;
constexpr int Group = 3;
constexpr int Note = 4;
constexpr int Tempo = 7;
constexpr int Text = 8;
constexpr int Column3 = 14;
constexpr int IdPlayList = 18;

// One song's ID, name, group and text. tableOf places them in column 0 and the Name, Group and
// Text columns.
struct Song {
    QString id, name, group, text;
};

// Builds a table with SongColumnCount columns and one row per song plus row 0, which is left blank
// for the header. Every song also gets a tempo of "100". An empty list yields a table holding only
// row 0.
StringTable tableOf(const QVector<Song>& songs) {
    StringTable t(SongColumnCount, int(songs.size()) + 1);
    for (int r = 0; r < songs.size(); ++r) {
        t.setCell(0, r + 1, songs[r].id);
        t.setCell(Name, r + 1, songs[r].name);
        t.setCell(Group, r + 1, songs[r].group);
        t.setCell(Text, r + 1, songs[r].text);
        t.setCell(Tempo, r + 1, QStringLiteral("100"));
    }
    return t;
}

// Loads a database from the DATABASE folder by file name through GridFile. A failed load is a
// non-fatal expectation failure carrying the loader's error text, and the table is still returned
// so the test goes on.
StringTable readBack(const QString& fileName) {
    StringTable t;
    QString error;
    EXPECT_TRUE(GridFile::load(DatabaseSession::pathOf(fileName), &t, &error))
        << error.toStdString();
    return t;
}

// Collects column c of every song row and skips header row 0. For threeSongs and Name it gives
// Alpha, Beta, Gamma.
QStringList column(const StringTable& t, int c) {
    QStringList cells;
    for (int r = 1; r < t.rowCount(); ++r)
        cells << t.cell(c, r);
    return cells;
}

// Fixture that prepares a database file and settings before the main window starts. It also queues
// the answers and input texts the fixture's dialogs object hands out, and offers helpers for
// editing cells, clicking headers and searching.
class SongListWindowTest : public MainWindowTest {
protected:
    // Starts on "Songs.db2" holding `songs`, with the settings given.
    void startWith(const QVector<Song>& songs,
                   const QList<std::pair<const char*, QString>>& settings = {}) {
        // The settings file is checked first, so that the keys below can be written into it. The
        // database is saved into the DATABASE folder and named in the settings before start(), so
        // the window opens it on startup.
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        QDir().mkpath(folder.path("DATABASE"));
        QString error;
        ASSERT_TRUE(
            SongDatabase::save(DatabaseSession::pathOf("Songs.db2"), tableOf(songs), &error));
        // Extra settings go to the same "Nastaveni" section after "Databaze". A caller passing
        // "Databaze" would therefore override the file name.
        WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Songs.db2");
        for (const auto& [key, value] : settings)
            WriteStringC(SettingsFile::path(), "Nastaveni", key, value);
        start();
        ASSERT_TRUE(window->startupSucceeded());
        ASSERT_EQ(window->database().currentFile(), QStringLiteral("Songs.db2"));
    }
    // The song list's model, where grid row 0 is the header and songs start at grid row 1.
    StringTableModel& model() { return *ui().AdvStringGrid1->stringModel(); }
    // Replaces the queue of texts that input prompts return, one per prompt in order. The save-as
    // test relies on an emptied queue ending the prompt as a cancel.
    void setInputs(const QList<QString>& inputs) {
        dialogs.inputs.clear();
        for (const QString& input : inputs)
            dialogs.inputs.enqueue(input);
    }
    // Replaces the queue of answers to questions; each question shown takes the next answer in
    // order.
    void setAnswers(const QList<MsgResult>& answers) {
        dialogs.answers.clear();
        for (MsgResult answer : answers)
            dialogs.answers.enqueue(answer);
    }
    // Writes the cell in the shown model and then calls NezalohovanaDB. The save-as and
    // new-database tests rely on this pairing: with it, the edit reaches the file written by "save
    // as" and the "save first?" question of a new database.
    void changeCell(int c, int row, const QString& text) {
        model().setCell(c, row, text);
        window->database().NezalohovanaDB();
    }
    // Scans the shown dialogs from the newest back and returns the first plain message's text.
    // Questions are skipped. The result is empty when no message has been shown since the list was
    // last cleared.
    QString lastMessage() const {
        for (auto it = dialogs.shown.crbegin(); it != dialogs.shown.crend(); ++it)
            if (!it->isQuestion)
                return it->text;
        return {};
    }
    // Clicks the middle of column c's header section in viewport coordinates, so the click hits
    // the section even when the header is scrolled. As the sorting tests show, a first click sorts
    // ascending and a second one descending.
    void clickHeader(int c) {
        QHeaderView* header = ui().AdvStringGrid1->horizontalHeader();
        const int x = header->sectionViewportPosition(c) + header->sectionSize(c) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // Reads the name from the current grid row, so after a sort it reflects the reordered model.
    QString currentName() { return model().cell(Name, ui().AdvStringGrid1->currentGridRow()); }
    // Opens the search bar, types the text, picks the field by selector index and presses the
    // search button. Indexes shift when a column is hidden; see the constants below.
    void search(const QString& text, int fieldIndex) {
        window->action("Ovladani_Hledej")->trigger();
        ui().Edit1->setText(text);
        ui().ComboBox4->setCurrentIndex(fieldIndex);
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    }
    // Field selector positions with every column shown: 0..7 columns, then song text, all
    // columns, notebook.
    static constexpr int SongTextField = 8;
    // These positions hold only with all eight columns shown. With one column hidden the selector
    // has one entry fewer, which is why the hidden-artist test passes AllColumnsField - 1.
    static constexpr int AllColumnsField = 9;
    static constexpr int NotebookField = 10;

    // Three songs in two groups. The texts carry bracketed chord marks, and the first one has a
    // CRLF line break.
    const QVector<Song> threeSongs = {{"1", "Alpha", "Rock", "[C]One line\r\nsecond"},
                                      {"2", "Beta", "Folk", "[G]Hal[C]le[D]lujah"},
                                      {"3", "Gamma", "Rock", "[Am]amen amen"}};
};

// "bad name" is refused with one message and offered again. "Taken" collides with an existing file
// and clears the entry. "Nová" is accepted. dialogs.inputValues records the text each prompt was
// opened with.
TEST_F(SongListWindowTest, SaveAsAsksAgainUntilANewValidNameAndMakesItCurrent) {
    startWith(threeSongs);
    // A copy of the open file makes "Taken" an existing database.
    QFile::copy(DatabaseSession::pathOf("Songs.db2"), DatabaseSession::pathOf("Taken.db2"));
    changeCell(Name, 2, QStringLiteral("Beta changed"));
    setInputs({QStringLiteral("bad name"), QStringLiteral("Taken"), QStringLiteral("Nová")});
    window->action("Database_Ulozit_Jako")->trigger();
    EXPECT_EQ(dialogs.texts().filter(NM(100001362)).size(), 1);
    EXPECT_EQ(dialogs.texts().filter(NM(100001360)).size(), 1);
    // The rejected name is offered again; after a taken name the entry is empty.
    EXPECT_EQ(dialogs.inputValues, (QStringList{"", "bad name", ""}));
    // The new file holds the edited list, while Songs.db2 on disk keeps "Beta". Save as writes the
    // grid to the new name without saving the open file.
    const StringTable saved = readBack("Nová.db2");
    EXPECT_EQ(column(saved, Name), (QStringList{"Alpha", "Beta changed", "Gamma"}));
    EXPECT_EQ(readBack("Songs.db2").cell(Name, 2), QStringLiteral("Beta"));
    // The new file becomes current in the session, the title, the database combo (shown without
    // extension) and the "Databaze" setting read at startup.
    EXPECT_EQ(window->database().currentFile(), QStringLiteral("Nová.db2"));
    EXPECT_TRUE(window->database().isSaved());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Nová.db2")));
    EXPECT_EQ(ui().ComboBox6->currentText(), QStringLiteral("Nová"));
    EXPECT_EQ(ReadStringC(SettingsFile::path(), "Nastaveni", "Databaze", ""), "Nová.db2");

    // Cancelling ends without a file.
    dialogs.shown.clear();
    // The input queue is empty now, so this prompt ends as cancelled. The folder still holds only
    // Songs.db2, Taken.db2 and Nová.db2.
    window->action("Database_Ulozit_Jako")->trigger();
    EXPECT_EQ(lastMessage(), NM(100001361));
    EXPECT_EQ(QDir(folder.path("DATABASE")).entryList({"*.db2"}).size(), 3);
}

// Each refused name (an existing one, one with a dot, an empty one) gets its own message. The open
// file and its grid are left as they were.
TEST_F(SongListWindowTest, NewDatabaseIsTheHeaderAndOneBlankSong) {
    startWith(threeSongs);
    // Refusals leave the open database as it was.
    struct Refusal {
        QString name;
        int message;
    };
    QFile::copy(DatabaseSession::pathOf("Songs.db2"), DatabaseSession::pathOf("Taken.db2"));
    for (const Refusal& r :
         {Refusal{"Taken", 100001124}, Refusal{"a.b", 100001205}, Refusal{"", 100001397}}) {
        setInputs({r.name});
        window->action("Database_Nova")->trigger();
        EXPECT_EQ(lastMessage(), NM(r.message)) << r.name.toStdString();
        EXPECT_EQ(window->database().currentFile(), QStringLiteral("Songs.db2"));
        // gridRowCount includes the header row, so 4 means the three songs are still shown.
        EXPECT_EQ(model().gridRowCount(), 4);
    }
    // Unsaved changes: Yes saves them first.
    changeCell(Name, 1, QStringLiteral("Alpha saved first"));
    setAnswers({MsgResult::Yes});
    setInputs({QStringLiteral("Prázdná")});
    window->action("Database_Nova")->trigger();
    EXPECT_EQ(readBack("Songs.db2").cell(Name, 1), QStringLiteral("Alpha saved first"));
    // The blank file has the header row and one song. Its only filled cells are ID "1" and tempo
    // "100", which the loop checks column by column.
    const StringTable blank = readBack("Prázdná.db2");
    ASSERT_EQ(blank.rowCount(), 2);
    for (int c = 0; c < SongColumnCount; ++c)
        EXPECT_EQ(blank.cell(c, 1), c == 0 ? "1" : c == Tempo ? "100" : "") << c;
    EXPECT_EQ(window->database().currentFile(), QStringLiteral("Prázdná.db2"));
    EXPECT_TRUE(window->database().isSaved());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Prázdná.db2")));
    // Label3 counts songs. Row 0 of the grid carries the language table's header texts, and
    // highestId reports the single song's ID 1.
    EXPECT_EQ(ui().Label3->text(), QStringLiteral("1"));
    EXPECT_EQ(model().cell(Name, 0), NM(100001169)); // language header texts
    EXPECT_EQ(window->database().highestId(), 1);
}

// On the editing page, discarding is refused with a message. On the list page it asks: No keeps
// the edit, and Yes reloads the file and leaves the session saved.
TEST_F(SongListWindowTest, DiscardingChangesReloadsOnlyInTheSongView) {
    startWith(threeSongs);
    changeCell(Name, 1, QStringLiteral("changed"));
    window->showPage(TForm1::Editace);
    window->action("Database_OdvolaZmeny")->trigger();
    EXPECT_EQ(lastMessage(), NM(100001311));
    window->showPage(TForm1::Trenovani);
    setAnswers({MsgResult::No});
    window->action("Database_OdvolaZmeny")->trigger();
    EXPECT_EQ(model().cell(Name, 1), QStringLiteral("changed"));
    setAnswers({MsgResult::Yes});
    window->action("Database_OdvolaZmeny")->trigger();
    EXPECT_EQ(model().cell(Name, 1), QStringLiteral("Alpha"));
    EXPECT_TRUE(window->database().isSaved());
    // The file gone: a message, nothing reloaded.
    changeCell(Name, 1, QStringLiteral("kept"));
    // With the file deleted, the reload is skipped and the grid keeps "kept". The message puts the
    // file name between two texts, and refreshing the list reports the missing file the same way.
    QFile::remove(DatabaseSession::pathOf("Songs.db2"));
    window->action("Database_OdvolaZmeny")->trigger();
    EXPECT_EQ(lastMessage(), NM(100001254) + QStringLiteral(" Songs.db2 ") + NM(100000826) + u'.');
    EXPECT_EQ(model().cell(Name, 1), QStringLiteral("kept"));
    window->action("Database_ObnovitSeznam")->trigger();
    EXPECT_EQ(lastMessage(), NM(100001357) + QStringLiteral(" Songs.db2 ") + NM(100001358));
    window->database().ZalohovanaDB();
}

// The window lists the DATABASE folder's files in name order. refresh receives the open file's
// name so that it can refuse deleting it.
TEST_F(SongListWindowTest, RemoveDatabasesRefusesTheOpenOne) {
    startWith(threeSongs);
    QFile::copy(DatabaseSession::pathOf("Songs.db2"), DatabaseSession::pathOf("Old.db2"));
    TForm26 remove(window.get());
    remove.refresh(window->database().currentFile());
    remove.show();
    QStringList listed;
    for (int i = 0; i < remove.FileListBox1->count(); ++i)
        listed << remove.FileListBox1->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"Old.db2", "Songs.db2"}));
    EXPECT_EQ(remove.windowTitle(), NM(100001402));
    EXPECT_EQ(remove.Button1->text(), NM(100001401));
    saveScreenshot(&remove, "RemoveDatabases");

    // Row 1 is Songs.db2, the open file. Pressing the button only shows a message, and the file
    // stays on disk.
    remove.FileListBox1->setCurrentRow(1);
    QTest::mouseClick(remove.Button1, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), NM(100001403));
    EXPECT_TRUE(QFile::exists(DatabaseSession::pathOf("Songs.db2")));

    remove.FileListBox1->setCurrentRow(0);
    // The answers are used in order. The first press on Old.db2 is answered No and deletes
    // nothing. The second is answered Yes, deletes the file and leaves one entry in the list.
    setAnswers({MsgResult::No, MsgResult::Yes});
    QTest::mouseClick(remove.Button1, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(DatabaseSession::pathOf("Old.db2")));
    QTest::mouseClick(remove.Button1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown.last().isQuestion);
    // The question names the file by its full path in native separators, followed by a question
    // mark.
    EXPECT_EQ(dialogs.shown.last().text,
              NM(100001399) + QDir::toNativeSeparators(DatabaseSession::pathOf("Old.db2")) + u'?');
    EXPECT_FALSE(QFile::exists(DatabaseSession::pathOf("Old.db2")));
    EXPECT_EQ(remove.FileListBox1->count(), 1);
}

// A Timer4 tick writes $$$TEMP.db from the grid with the editor's text in the current song's row.
// The grid cell and the saved state stay as they were.
TEST_F(SongListWindowTest, AutomaticCopyCarriesTheEditorTextWithoutTouchingTheList) {
    startWith(threeSongs);
    // Grid row 2 is Beta. The editor shows its text, and " typed" is appended at its end.
    ui().AdvStringGrid1->selectGridRow(2, true);
    window->showPage(TForm1::Editace);
    ui().Memo1->moveCursor(QTextCursor::End);
    ui().Memo1->insertPlainText(QStringLiteral(" typed"));
    ASSERT_TRUE(window->database().isSaved());
    // Starts Timer4 with a 1 ms interval and processes events for 30 ms so it gets time to fire.
    // It then stops the timer so it cannot fire during later steps.
    auto runTimer = [this] {
        ui().Timer4->start(1);
        QTest::qWait(30);
        ui().Timer4->stop();
    };
    runTimer();
    const StringTable copy = readBack("$$$TEMP.db");
    EXPECT_EQ(copy.cell(Text, 2), threeSongs[1].text + QStringLiteral(" typed"));
    EXPECT_EQ(model().cell(Text, 2), threeSongs[1].text);
    EXPECT_TRUE(window->database().isSaved());

    // A copy that cannot be written: a red status and a log line, no box.
    QFile::remove(DatabaseSession::pathOf("$$$TEMP.db"));
    // A directory put where the copy's file goes makes the write fail.
    QDir().mkpath(DatabaseSession::pathOf("$$$TEMP.db"));
    const int boxes = dialogs.shown.size();
    runTimer();
    // No dialog is added. The failure shows as a red status whose text is also found in
    // LogFile.mlog in the SETTINGS folder.
    EXPECT_EQ(dialogs.shown.size(), boxes);
    EXPECT_EQ(window->statusColor(), DatabaseView::StatusColor::Red);
    QFile log(folder.path("SETTINGS", "LogFile.mlog"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(window->statusText()));
}

// Header texts follow the "Jazyk" setting. Each case restarts the window so the setting is read at
// startup.
TEST_F(SongListWindowTest, HeadersSpeakTheInterfaceLanguage) {
    struct Case {
        const char* language;
        QStringList headers; // columns 0 to 3
        QString playlist7;
    };
    for (const Case& c : {Case{"czech", {"ID", "Název", "Interpret", "Playlist"}, "Databáze"},
                          Case{"english", {"ID", "Title", "Artist", "Playlist"}, "Database"}}) {
        // The previous window is destroyed before startWith writes the settings and starts a new
        // one.
        window.reset();
        startWith(threeSongs, {{"Jazyk", c.language}});
        QStringList headers;
        for (int col = 0; col < 4; ++col)
            headers << model().headerData(col, Qt::Horizontal).toString();
        EXPECT_EQ(headers, c.headers) << c.language;
        // The header cell in column 7 of AdvStringGrid2, the playlist grid, is checked the same
        // way.
        EXPECT_EQ(ui().AdvStringGrid2->stringModel()->cell(7, 0), c.playlist7);
        // Ovladani_Hledej and Database_Optimalni_Velikost are triggered before the screenshot, so
        // it shows the window after both.
        window->action("Ovladani_Hledej")->trigger();
        window->action("Database_Optimalni_Velikost")->trigger();
        screenshot(QStringLiteral("SongList-%1").arg(c.language));
    }
}

// Groups "Rock" and "rock" appear once as "Rock", and the empty group adds no entry. The list
// starts with the blank entry, which means no filter.
TEST_F(SongListWindowTest, FilterShowsOneGroupAndCountsIt) {
    startWith({{"1", "A", "Rock", ""},
               {"2", "B", "Playlist", ""},
               {"3", "C", "rock", ""},
               {"4", "D", "", ""}});
    QStringList values;
    for (int i = 0; i < ui().ComboBox3->count(); ++i)
        values << ui().ComboBox3->itemText(i);
    EXPECT_EQ(values, (QStringList{" ", "Playlist", "Rock"}));
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral(" "));
    EXPECT_EQ(ui().Label3->text(), QStringLiteral("4"));
    // setCurrentIndex does not emit activated, so the signal a user's choice raises is emitted by
    // hand.
    ui().ComboBox3->setCurrentIndex(2);
    emit ui().ComboBox3->activated(2);
    // Index 2 is "Rock". Songs A and C both show, so group matching ignores case, and the count
    // label follows with 2.
    EXPECT_EQ(ui().AdvStringGrid1->shownRowCount(), 2);
    EXPECT_EQ(ui().Label3->text(), QStringLiteral("2"));
    // The current song becomes row 1, song A, the first one shown.
    EXPECT_EQ(window->currentSongRow(), 1);
    // Search covers the shown rows only.
    search(QStringLiteral("B"), 1);
    EXPECT_EQ(lastMessage(), NM(100001321));
    // Saving writes every song and keeps the filter.
    window->database().UlozitDatabazi("Songs.db2", true);
    EXPECT_EQ(readBack("Songs.db2").rowCount(), 5);
    EXPECT_EQ(ui().AdvStringGrid1->shownRowCount(), 2);
    // A reload switches the filter off.
    window->database().LoadDatabase();
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral(" "));
    EXPECT_EQ(ui().AdvStringGrid1->shownRowCount(), 4);
}

// Three songs share ID 1, so the current row after a sort cannot be found by ID. The test checks
// it follows the song itself.
TEST_F(SongListWindowTest, SortingKeepsTheSameSongEvenWhereIdsRepeat) {
    startWith({{"1", "Delta", "", ""},
               {"1", "Alpha", "", ""},
               {"1", "Charlie", "", ""},
               {"2", "Bravo", "", ""}});
    // Grid row 3 is Charlie, one of the three songs with ID 1.
    ui().AdvStringGrid1->selectGridRow(3, true);
    ASSERT_EQ(currentName(), QStringLiteral("Charlie"));
    clickHeader(Name);
    EXPECT_EQ(column(model().table(), Name), (QStringList{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(currentName(), QStringLiteral("Charlie"));
    // After ascending sort, Charlie is at row 3 of Alpha, Bravo, Charlie, Delta and is still
    // current.
    EXPECT_EQ(window->currentSongRow(), 3);
    EXPECT_EQ(ui().AdvStringGrid1->horizontalHeader()->sortIndicatorSection(), Name);
    // Saved sorted by ID, the file order does not change: the database stays saved.
    EXPECT_TRUE(window->database().isSaved());

    // With these two settings off, the descending sort leaves row 1 current, now holding Delta.
    // Unlike after the first sort, the session is no longer saved.
    WriteBoolC(SettingsFile::path(), "Nastaveni", "UlozTrideni", false);
    WriteBoolC(SettingsFile::path(), "Nastaveni", "TrideniPamatovatRadek", false);
    clickHeader(Name); // descending
    EXPECT_EQ(window->currentSongRow(), 1);
    EXPECT_EQ(currentName(), QStringLiteral("Delta"));
    EXPECT_FALSE(window->database().isSaved());
    window->database().ZalohovanaDB();
}

TEST_F(SongListWindowTest, SearchAndNextFollowTheShownOrderAndTheSongText) {
    startWith({{"1", "Zeta", "Rock", "[G]Hal[C]le[D]lujah\r\nand hallelujah"},
               {"2", "Beta", "Rock", "hallelujah"},
               {"3", "Alpha", "Rock", "nothing"},
               {"4", "Mid", "Folk", "one more hallelujah"}});
    // The chord letters are not found; the lyric is, with the chord marks inside it selected.
    search(QStringLiteral("C"), SongTextField);
    EXPECT_EQ(lastMessage(), NM(100001321));
    // The search ignores case. The first hit is in Zeta, row 1, and it switches to the editing
    // page with the match selected in the editor, chord marks inside it included.
    search(QStringLiteral("HALLELUJAH"), SongTextField);
    EXPECT_EQ(window->currentSongRow(), 1);
    EXPECT_EQ(window->currentPage(), TForm1::Editace);
    EXPECT_EQ(ui().Memo1->textCursor().selectedText(), QStringLiteral("Hal[C]le[D]lujah"));
    EXPECT_TRUE(ui().BitBtn2->isEnabled());
    QTest::mouseClick(ui().BitBtn2, Qt::LeftButton); // the second one in the same song
    EXPECT_EQ(window->currentSongRow(), 1);
    // The second hit is in the second line of the same song.
    EXPECT_EQ(ui().Memo1->textCursor().selectedText(), QStringLiteral("hallelujah"));
    // Sorted by name descending (Zeta, Mid, Beta, Alpha), the next song shown is Mid, although
    // Beta follows Zeta in the file.
    clickHeader(Name);
    clickHeader(Name);
    ASSERT_EQ(column(model().table(), Name), (QStringList{"Zeta", "Mid", "Beta", "Alpha"}));
    QTest::mouseClick(ui().BitBtn2, Qt::LeftButton);
    EXPECT_EQ(currentName(), QStringLiteral("Mid"));
    // After Beta comes Alpha, which has no match. The next press shows the end message and
    // disables the button.
    QTest::mouseClick(ui().BitBtn2, Qt::LeftButton);
    EXPECT_EQ(currentName(), QStringLiteral("Beta"));
    QTest::mouseClick(ui().BitBtn2, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), NM(100001325));
    EXPECT_FALSE(ui().BitBtn2->isEnabled());
    // Editing the text, or removing the song of the last hit, disables "Další".
    search(QStringLiteral("hallelujah"), SongTextField);
    EXPECT_TRUE(ui().BitBtn2->isEnabled());
    // Changing the search text disables the button without searching again.
    ui().Edit1->setText(QStringLiteral("other"));
    EXPECT_FALSE(ui().BitBtn2->isEnabled());
    search(QStringLiteral("hallelujah"), SongTextField);
    // Removing the current row, which holds the song of the last hit, also disables it.
    model().removeGridRows(ui().AdvStringGrid1->currentGridRow());
    EXPECT_FALSE(ui().BitBtn2->isEnabled());
    window->database().ZalohovanaDB();
}

// A hit is marked bold, italic and underlined. Closing the search bar with BitBtn3 restores the
// cell's earlier style, background colour included.
TEST_F(SongListWindowTest, MarksComeOffWithoutTheCellColoursAndHiddenColumnsAreReported) {
    startWith(threeSongs, {{"Sloupec3", "0"}}); // artist hidden
    window->showPage(TForm1::Trenovani);
    StringTableModel::CellStyle rating;
    rating.background = QColor(255, 200, 0);
    model().setCellStyle(Name, 2, rating);
    // With "Sloupec3" at 0 the selector has 10 entries, so all columns is index 8.
    search(QStringLiteral("beta"), AllColumnsField - 1); // one column fewer in the selector
    ASSERT_EQ(ui().ComboBox4->count(), 10);
    EXPECT_EQ(window->currentSongRow(), 2);
    EXPECT_EQ(model().cellStyle(Name, 2).font,
              StringTableModel::Bold | StringTableModel::Italic | StringTableModel::Underline);
    QTest::mouseClick(ui().BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(ui().ToolBar2->isVisible());
    EXPECT_EQ(model().cellStyle(Name, 2), rating);
    // A hit in the hidden artist column: a red status instead of a mark.
    model().setCell(2, 3, QStringLiteral("Hidden artist"));
    search(QStringLiteral("hidden"), AllColumnsField - 1);
    // "hidden" matches "Hidden artist" in column 2 regardless of case, and row 3 becomes current.
    // The status is red and built from three texts, and the cell gets no mark.
    EXPECT_EQ(window->currentSongRow(), 3);
    EXPECT_EQ(window->statusColor(), DatabaseView::StatusColor::Red);
    EXPECT_EQ(window->statusText(),
              NM(100001322) + u' ' + NM(100001170) + QStringLiteral(", ") + NM(100001323));
    EXPECT_TRUE(model().cellStyle(2, 3).isPlain());
}

// The scale combo runs from "-10" to "+20" with "0" preselected. Index 15 sets 42/15 in both
// lists. Index 0 sets 12/4 in the song list but 22/8 in the playlist, the same as index 5, so the
// playlist stops at 22/8.
TEST_F(SongListWindowTest, RowScaleSetsHeightAndFontOfBothLists) {
    startWith(threeSongs);
    QStringList entries;
    for (int i = 0; i < ui().ComboBox5->count(); ++i)
        entries << ui().ComboBox5->itemText(i);
    EXPECT_EQ(entries.first(), "-10");
    EXPECT_EQ(entries.last(), "+20");
    EXPECT_EQ(ui().ComboBox5->currentText(), "0");
    struct Case {
        int index, height, font, playlistHeight, playlistFont;
    };
    for (const Case& c : {Case{15, 42, 15, 42, 15}, Case{0, 12, 4, 22, 8}, Case{5, 22, 8, 22, 8}}) {
        ui().ComboBox5->setCurrentIndex(c.index);
        // Emitted by hand because setCurrentIndex does not emit activated.
        emit ui().ComboBox5->activated(c.index);
        EXPECT_EQ(ui().AdvStringGrid1->verticalHeader()->defaultSectionSize(), c.height);
        EXPECT_EQ(ui().AdvStringGrid1->font().pointSize(), c.font);
        EXPECT_EQ(ui().AdvStringGrid2->verticalHeader()->defaultSectionSize(), c.playlistHeight);
        EXPECT_EQ(ui().AdvStringGrid2->font().pointSize(), c.playlistFont);
    }
}

// Ctrl+F on the grid opens the search bar and focuses Edit1. After BitBtn3 closes it, speed button
// 31 reopens it, and speed button 32 toggles the visibility of Panel7.
TEST_F(SongListWindowTest, CtrlFAndTheToolbarButtonOpenTheSearchBar) {
    startWith(threeSongs);
    ASSERT_FALSE(ui().ToolBar2->isVisible());
    QTest::keyClick(ui().AdvStringGrid1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(ui().ToolBar2->isVisible());
    EXPECT_TRUE(ui().Edit1->hasFocus());
    QTest::mouseClick(ui().BitBtn3, Qt::LeftButton);
    QTest::mouseClick(window->speedButton(31), Qt::LeftButton);
    EXPECT_TRUE(ui().ToolBar2->isVisible());
    const bool filterShown = ui().Panel7->isVisible();
    QTest::mouseClick(window->speedButton(32), Qt::LeftButton);
    EXPECT_NE(ui().Panel7->isVisible(), filterShown);
}

// A cell whose bytes are not UTF-8 still loads, and the status bar names the song in red.
TEST_F(SongListWindowTest, LoadingTextThatIsNotUtf8SaysWhichSongs) {
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    QDir().mkpath(folder.path("DATABASE"));
    QString error;
    const QString path = DatabaseSession::pathOf("Broken.db2");
    // Saves two songs, then replaces the byte after the lead byte of the letter following "Z" with
    // '('. The lead byte is left without its continuation byte.
    ASSERT_TRUE(SongDatabase::save(
        path, tableOf({{"1", "Fine", "", ""}, {"2", "Zéta song", "", ""}}), &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The name must be found after the file's start before its byte is changed.
    const qsizetype at = bytes.indexOf("Z\xC3\xA9ta");
    ASSERT_GT(at, 0);
    bytes[at + 2] = '(';
    // The buffer keeps its length, so writing it back from offset 0 overwrites the file in place.
    file.seek(0);
    file.write(bytes);
    file.close();
    WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Broken.db2");
    start();
    ASSERT_EQ(window->database().currentFile(), QStringLiteral("Broken.db2"));
    // Both songs load: two rows plus the header. The status names the broken song in red, with
    // U+FFFD where the byte sequence broke.
    EXPECT_EQ(model().gridRowCount(), 3);
    EXPECT_EQ(window->statusColor(), DatabaseView::StatusColor::Red);
    EXPECT_EQ(window->statusText(), NM(100002102) + QStringLiteral(" Z\uFFFD(ta song"));
}

} // namespace
