// The song record actions of the main window, driven through their actions and the scripted
// dialog seam, with the files they touch checked on disk: deleting selected songs with their
// files, replacing in all song texts through the replace window, numbering sequences, the
// missing-MP3 marks, the rating statistics and the blank list after deleting all songs.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/DatabaseSession.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "database/ui/RatingStatisticsWindow.h"
#include "database/ui/RecordChoiceWindows.h"
#include "database/ui/ReplaceWindow.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "playlists/PlaylistXml.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Lets gtest print QString values as readable text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// Grid column indexes for the song fields the tests read and write.
constexpr int Name = column(SongColumn::Name);
constexpr int Mp3 = column(SongColumn::MP3);
constexpr int Note = column(SongColumn::Note);
constexpr int Text = column(SongColumn::DB);
constexpr int Rating = column(SongColumn::Evaluation);
constexpr int IdPlayList = column(SongColumn::IDPlayList);

// Receives the files the program asks the desktop to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // Routes file addresses to this object while it lives; the destructor removes the route so
    // later tests are not affected.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

// One song row's input; an empty string leaves that cell empty.
struct Song {
    QString name, mp3, text, rating;
};

class RecordsWindowTest : public MainWindowTest {
protected:
    // Saves a database with the given songs as Songs.db2, points the settings at it and starts the
    // window. Row 0 is left for the header, so four songs give a five-row table; each song gets ID
    // r+1, tempo "100" and playlist id "idN".
    void startWith(const QVector<Song>& songs) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        QDir().mkpath(folder.path("DATABASE"));
        QDir().mkpath(folder.path("MP3"));
        StringTable t(SongColumnCount, int(songs.size()) + 1);
        for (int r = 0; r < songs.size(); ++r) {
            t.setCell(0, r + 1, QString::number(r + 1));
            t.setCell(Name, r + 1, songs[r].name);
            t.setCell(Mp3, r + 1, songs[r].mp3);
            t.setCell(Text, r + 1, songs[r].text);
            t.setCell(Rating, r + 1, songs[r].rating);
            t.setCell(column(SongColumn::Tempo), r + 1, "100");
            t.setCell(IdPlayList, r + 1, QStringLiteral("id%1").arg(r + 1));
        }
        QString error;
        ASSERT_TRUE(SongDatabase::save(DatabaseSession::pathOf("Songs.db2"), t, &error));
        WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Songs.db2");
        start();
        ASSERT_TRUE(window->startupSucceeded());
    }
    StringTableModel& model() { return *ui().AdvStringGrid1->stringModel(); }
    // Starts at row 1 to skip the header row.
    QStringList columnOf(int c) {
        QStringList cells;
        for (int r = 1; r < model().gridRowCount(); ++r)
            cells << model().cell(c, r);
        return cells;
    }
    // Clears any earlier selection first, then lets the selection events settle before the action
    // reads them.
    void select(const QList<int>& rows) {
        ui().AdvStringGrid1->clearGridSelection();
        for (int row : rows)
            ui().AdvStringGrid1->selectGridRow(row, false);
        QApplication::processEvents();
    }
    // One byte is enough; only the file's existence matters.
    void writeFile(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Runs `act` on the next modal window that comes up.
    void onModal(std::function<void(QWidget*)> act) {
        auto* timer = new QTimer(window.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer->stop();
                timer->deleteLater();
                act(modal);
            }
        });
        timer->start();
    }
    OpenedFiles opened;
};

// shared.mp3 belongs to One and Three, own.mp3 to Two; rows 2 and 1 (Two and One) are deleted. The
// shared file stays because Three still uses it, own.mp3 is removed, and the report lists each
// file with its own status text.
TEST_F(RecordsWindowTest, DeletingSelectedSongsWithFilesKeepsSharedOnesAndReports) {
    startWith({{"One", "shared.mp3", "", ""},
               {"Two", "own.mp3", "", ""},
               {"Three", "shared.mp3", "", ""},
               {"Four", "", "", ""}});
    writeFile(folder.path("MP3", "shared.mp3"));
    writeFile(folder.path("MP3", "own.mp3"));
    select({2, 1});
    for (MsgResult a : {MsgResult::Yes, MsgResult::Yes})
        dialogs.answers.enqueue(a);
    window->action("Pisne_Smazat_Ozn_Pisne")->trigger();

    EXPECT_EQ(dialogs.shown[0].text, NM(100001239) + " (2)?");
    EXPECT_TRUE(QFileInfo::exists(folder.path("MP3", "shared.mp3")));
    EXPECT_FALSE(QFileInfo::exists(folder.path("MP3", "own.mp3")));
    const QString report = folder.path("TEMP", "TEMP_DROPFILES_LOG_STATUS.txt");
    // The report is handed to the desktop to open; nothing else is opened.
    EXPECT_EQ(opened.paths, QStringList{report});
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(folder.path("MP3", "shared.mp3") + " " + NM(100024005)));
    EXPECT_TRUE(text.contains(folder.path("MP3", "own.mp3") + " " + NM(100001219)));

    // The remaining songs are renumbered from 1, so the highest ID becomes 2.
    EXPECT_EQ(columnOf(Name), (QStringList{"Three", "Four"}));
    EXPECT_EQ(columnOf(0), (QStringList{"1", "2"}));
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_EQ(window->database().highestId(), 2);
    EXPECT_TRUE(ui().AdvStringGrid1->isEnabled()) << "the long run gave the list back";
}

TEST_F(RecordsWindowTest, DeletingTheCurrentSongIsRefusedUnderAFilterAndAllSongsLeaveABlankOne) {
    startWith({{"One", "", "text one", ""}, {"Two", "gone.mp3", "", ""}});
    // A filter that matches no row leaves no current song, so the delete is refused with a
    // message.
    ui().AdvStringGrid1->setRowFilter(column(SongColumn::List), "nothing");
    window->action("Pisne_Smazat_Pisen")->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001225));
    ui().AdvStringGrid1->clearRowFilter();

    // The MP3 check is switched on here so that the later checks can show that deleting all songs
    // switches it off.
    window->action("Database_KontrolaMP3")->trigger();
    ASSERT_TRUE(window->action("Database_KontrolaMP3")->isChecked());

    // The second answer is No, and no report file is opened afterwards.
    for (MsgResult a : {MsgResult::Yes, MsgResult::No})
        dialogs.answers.enqueue(a);
    window->action("Pisne_Smazat_Vsechny_Pisne")->trigger();
    // Two rows mean the header plus one blank song with ID 1 and the default tempo.
    ASSERT_EQ(model().gridRowCount(), 2);
    EXPECT_EQ(model().cell(0, 1), "1");
    EXPECT_EQ(model().cell(column(SongColumn::Tempo), 1), "100");
    EXPECT_EQ(model().cell(Name, 1), "");
    EXPECT_EQ(window->database().highestId(), 1);
    EXPECT_TRUE(opened.paths.isEmpty());
    // The blank list: in ID order with the sort indicator shown, no missing-MP3 check left.
    const QHeaderView* header = ui().AdvStringGrid1->horizontalHeader();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // As after a sort, the next click on the ID header reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                             header->height() / 2));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(window->action("Database_KontrolaMP3")->isChecked());
    EXPECT_FALSE(model().headerData(Mp3, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(ui().AdvStringGrid1->isRowFilterActive());
    EXPECT_TRUE(ui().Memo1->toPlainText().isEmpty());
}

// Although the filter shows only Three, all texts are searched: "aa" gives 2 replacements and "a"
// gives 1, so the reported count is 3, and "b" has no match.
TEST_F(RecordsWindowTest, ReplaceInAllSongTextsCountsAndMarksUnsaved) {
    startWith({{"One", "", "aa", ""}, {"Two", "", "a", ""}, {"Three", "", "b", ""}});
    ui().AdvStringGrid1->setRowFilter(Name, "Three"); // the filter does not limit it
    QStringList titles;
    // The first click with both fields empty is refused with a message, which is the first text
    // checked below, and the window stays open for the second click.
    onModal([&titles](QWidget* modal) {
        auto* replace = qobject_cast<TForm16*>(modal);
        ASSERT_TRUE(replace);
        titles << replace->windowTitle();
        QTest::mouseClick(replace->Button1, Qt::LeftButton); // empty: refused, stays open
        replace->Edit1->setText("a");
        replace->Edit2->setText("b");
        QTest::mouseClick(replace->Button1, Qt::LeftButton);
    });
    window->action("Database_Nahradit_V_DB")->trigger();
    EXPECT_EQ(titles, QStringList{NM(100001385)});
    EXPECT_EQ(dialogs.texts().first(), NM(100001384));
    EXPECT_EQ(dialogs.lastText(), NM(100001382) + ". " + NM(100001388) + ": 3");
    EXPECT_EQ(columnOf(Text), (QStringList{"bb", "b", "b"}));
    EXPECT_FALSE(window->database().isSaved());
}

// Sorted by name, the shown order is A, B, C. With inputs 3 and 7 their notes become 007, 008 and
// 009, so numbering follows the shown order and not the stored one.
TEST_F(RecordsWindowTest, SequencesFollowTheShownOrderAndBadInputChangesNothing) {
    startWith({{"C", "", "", ""}, {"A", "", "", ""}, {"B", "", "", ""}});
    model().sortByColumn(Name, Qt::AscendingOrder);
    QApplication::processEvents();
    ui().AdvStringGrid1->selectAll();
    for (const char* t : {"3", "7"})
        dialogs.inputs.enqueue(QString::fromUtf8(t));
    window->action("Database_HZ_Sekvence_Poznamka")->trigger();
    QStringList notes;
    for (const char* name : {"A", "B", "C"})
        for (int r = 1; r < model().gridRowCount(); ++r)
            if (model().cell(Name, r) == QLatin1String(name))
                notes << model().cell(Note, r);
    EXPECT_EQ(notes, (QStringList{"007", "008", "009"}));

    // The inputs 13 and 1 are refused with a message, and the notes from the first run stay.
    for (const char* t : {"13", "1"})
        dialogs.inputs.enqueue(QString::fromUtf8(t));
    window->action("Database_HZ_Sekvence_Poznamka")->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001613));
    EXPECT_TRUE(columnOf(Note).contains("007"));
}

// Both playlist entries carry id2, yet only the first one's last field is rewritten. The database
// is also saved, and the file on disk holds the new artist in row 2.
TEST_F(RecordsWindowTest, BulkArtistRewritesThePlaylistsAndSaves) {
    startWith({{"One", "", "", ""}, {"Two", "", "", ""}});
    QDir().mkpath(folder.path("PLAYLIST"));
    {
        QFile f(folder.path("PLAYLIST", "Mine.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PlaylistXml::encode({{"Songs", "id2", "Two", "Old"}, {"Other", "id2", "X", "Y"}}));
    }
    select({2});
    for (const char* t : {"New artist"})
        dialogs.inputs.enqueue(QString::fromUtf8(t));
    window->action("Database_HZ_Interpret")->trigger();
    QFile f(folder.path("PLAYLIST", "Mine.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(*PlaylistXml::parse(f.readAll()),
              (QList<PlaylistXml::Entry>{{"Songs", "id2", "Two", "New artist"},
                                         {"Other", "id2", "X", "Y"}}));
    EXPECT_TRUE(window->database().isSaved());
    StringTable saved;
    QString error;
    ASSERT_TRUE(GridFile::load(DatabaseSession::pathOf("Songs.db2"), &saved, &error));
    EXPECT_EQ(saved.cell(column(SongColumn::Artist), 2), "New artist");
}

// Only the row whose file is missing gets bold italic, and the MP3 header turns red; a second
// trigger removes both marks.
TEST_F(RecordsWindowTest, MissingMp3CheckMarksCellsAndHeader) {
    startWith({{"One", "here.mp3", "", ""}, {"Two", "gone.mp3", "", ""}});
    writeFile(folder.path("MP3", "here.mp3"));
    QAction* check = window->action("Database_KontrolaMP3");
    check->trigger();
    ASSERT_TRUE(check->isChecked());
    EXPECT_EQ(model().cellStyle(Mp3, 2).font,
              StringTableModel::FontStyles(StringTableModel::Bold | StringTableModel::Italic));
    EXPECT_FALSE(model().cellStyle(Mp3, 1).font);
    EXPECT_EQ(model().headerData(Mp3, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    screenshot("RecordsMissingMp3");
    check->trigger();
    EXPECT_FALSE(model().cellStyle(Mp3, 2).font);
    EXPECT_FALSE(model().headerData(Mp3, Qt::Horizontal, Qt::BackgroundRole).isValid());

    // With every file present, the check does not switch on and shows a message instead.
    writeFile(folder.path("MP3", "gone.mp3"));
    check->trigger();
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(dialogs.lastText(), NM(100001258));
}

// Rating 5 colours row 3 and rating 0 leaves row 1 plain. For ratings 0, empty, 5, 5 and 7 the
// statistics show the values below, with Panel5 in the same colour as the rating 5 rows.
TEST_F(RecordsWindowTest, RatingColoursAndStatistics) {
    startWith({{"One", "", "", "0"},
               {"Two", "", "", ""},
               {"Three", "", "", "5"},
               {"Four", "", "", "5"},
               {"Five", "", "", "7"}});
    window->action("Database_Hodnoceni")->trigger();
    EXPECT_EQ(model().cellStyle(Name, 3).background, QColor(255, 88, 10));
    EXPECT_FALSE(model().cellStyle(Name, 1).background.isValid());
    screenshot("RecordsRatingColours");
    window->action("Database_Hodnoceni")->trigger();
    EXPECT_FALSE(model().cellStyle(Name, 3).background.isValid());

    TForm21 statistics(window.get());
    statistics.showStatistics(window->songTable());
    EXPECT_EQ(statistics.Panel6->text(), "2");
    EXPECT_EQ(statistics.Panel5->text(), "2");
    EXPECT_EQ(statistics.Panel7->text(), "1");
    EXPECT_EQ(statistics.Label8->text(), "5");
    EXPECT_EQ(statistics.Label10->text(), "5");
    EXPECT_EQ(statistics.Panel5->palette().color(QPalette::Window), QColor(255, 88, 10));
    statistics.show();
    saveScreenshot(&statistics, "RecordsStatistics");
}

TEST_F(RecordsWindowTest, WindowsInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        // Each language needs a fresh window, so the old one is destroyed before the language
        // setting is written and the window is started again.
        window.reset();
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language);
        start();
        ASSERT_TRUE(window->startupSucceeded());
        TForm16 replace(window.get());
        TForm20 rating(window.get());
        TForm43 columns(window.get());
        TForm21 statistics(window.get());
        statistics.showStatistics(window->songTable());
        // Six items, the last being the language text followed by " 5".
        EXPECT_EQ(rating.ComboBox1->count(), 6);
        EXPECT_EQ(rating.ComboBox1->itemText(5), NM(100000266) + " 5");
        EXPECT_EQ(columns.ComboBox1->itemText(2), NM(100001474));
        EXPECT_EQ(replace.Label2->text(), NM(100024002));
        for (QWidget* w :
             std::initializer_list<QWidget*>{&replace, &rating, &columns, &statistics}) {
            w->show();
            // Screenshot names join each window's object name and the language, so both runs keep
            // separate files.
            saveScreenshot(w, QString("Records%1_%2").arg(w->objectName(), language));
        }
    }
}

} // namespace

#include "RecordsWindowTest.moc"
