// The playlist panel in the main window: a playlist made from songs of two databases,
// reordered by drag and by its button cells, stepped through from the list switch and the
// keyboard, saved and reopened, and the failure cases that must lose nothing.
#include "playlists/ui/PlaylistPanel.h"

#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "database/ui/SongPropertiesWindow.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "playlists/PlaylistXml.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The song table column holding the playlist identity. songId reads it, and the Beta database is
// given its own values in it.
constexpr int IdColumn = 18;

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT inside this void helper returns only from the helper on failure, not from the calling
// test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the entry identities in file order, so the assertions check both membership and order.
QStringList idsIn(const QString& path) {
    QStringList ids;
    for (const PlaylistXml::Entry& e : PlaylistXml::readFile(path).entries)
        ids.append(e.id);
    return ids;
}

class PlaylistPanelTest : public MainWindowTest {
protected:
    // Two databases: "Alfa" (the template's songs) and "Beta" (the same songs renamed, with
    // identities of their own).
    void startIn(const QString& language = QStringLiteral("Czech")) {
        // The language and an empty URL_VERZE are written into the settings before start(), so the
        // window starts in the given language.
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        QDir(folder.root()).mkpath("DATABASE");
        ASSERT_TRUE(SaveResourceAsFile("VZOROVADB", folder.path("DATABASE", "Alfa.db2")));
        StringTable beta;
        QString error;
        ASSERT_TRUE(GridFile::load(folder.path("DATABASE", "Alfa.db2"), &beta, &error));
        // The loop starts at 1 so header row 0 is left alone. Rows get identities like "beta-2"
        // and column 1 names like "Beta 2", so Beta's songs cannot be confused with Alfa's.
        for (int r = 1; r < beta.rowCount(); ++r) {
            beta.setCell(IdColumn, r, QStringLiteral("beta-%1").arg(r));
            beta.setCell(1, r, QStringLiteral("Beta %1").arg(r));
        }
        ASSERT_TRUE(GridFile::save(folder.path("DATABASE", "Beta.db2"), beta, &error));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    QString playlistPath(const QString& name = QStringLiteral("Playlist")) const {
        return folder.path("PLAYLIST", name + ".xml");
    }
    StringTableModel& grid() const { return *ui().AdvStringGrid2->stringModel(); }
    // One grid row is the header, so an empty playlist gives 0.
    int rows() const { return grid().gridRowCount() - 1; }
    QString songId(int row) const { return window->songTable().cell(IdColumn, row); }
    QString shownId() const { return songId(window->currentSongRow()); }
    void openDatabase(const QString& name) {
        const int index = ui().ComboBox6->findText(name);
        ASSERT_GE(index, 0);
        ui().ComboBox6->setCurrentIndex(index);
        ui().ComboBox6->activated(index);
        ASSERT_EQ(window->database().currentFile(), name + ".db2");
    }
    // songRows must not be empty. The first row starts a new selection and the rest are added, and
    // Yes is queued because the add button asks before adding.
    void addSongs(const QList<int>& songRows) {
        ui().AdvStringGrid1->selectGridRow(songRows.first(), true);
        for (int row : songRows.mid(1))
            ui().AdvStringGrid1->selectGridRow(row, false);
        dialogs.answers.enqueue(MsgResult::Yes); // "add the selected songs?"
        QTest::mouseClick(ui().SpeedButton117, Qt::LeftButton);
    }
    QPoint cellCentre(int gridRow, int column) const {
        StringGrid* g = ui().AdvStringGrid2;
        // The playlist row is mapped through shownPosition and reduced by one to the model index
        // row, and the centre of that cell's rectangle is returned for mouse events.
        return g->visualRect(g->model()->index(g->shownPosition(gridRow) - 1, column)).center();
    }
    void clickCell(int gridRow, int column) {
        QTest::mouseClick(ui().AdvStringGrid2->viewport(), Qt::LeftButton, {},
                          cellCentre(gridRow, column));
        QApplication::processEvents(); // the button cells act once the click is done
    }
    void selectPlaylist(const QString& name) {
        // Expects the name in the selector and, as with the database selector, pairs
        // setCurrentIndex with activated.
        const int index = ui().ComboBox8->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        ui().ComboBox8->setCurrentIndex(index);
        ui().ComboBox8->activated(index);
    }
};

TEST_F(PlaylistPanelTest, FirstStartCreatesTheDefaultPlaylist) {
    startIn();
    // On a first start the default playlist file is created and selected with no rows, and it
    // holds a single entry with an empty identity.
    EXPECT_TRUE(QFile::exists(playlistPath(NM(100001675))));
    EXPECT_EQ(ui().ComboBox8->currentText(), NM(100001675));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(idsIn(playlistPath()), QStringList{""}); // one empty entry
    EXPECT_TRUE(window->action("PlayList_Novy")->isEnabled());
    screenshot("playlist-empty-cs");
}

TEST_F(PlaylistPanelTest, ChoosingAPlaylistShowsItInTheWindowsColours) {
    startIn();
    const QColor grid = ui().AdvStringGrid2->palette().color(QPalette::Base);
    QPalette odd = ui().AdvStringGrid2->palette();
    // Magenta is only a colour different from the grid's own, so a reset to the window's colour is
    // visible.
    odd.setColor(QPalette::Base, Qt::magenta);
    ui().AdvStringGrid2->setPalette(odd);
    selectPlaylist(NM(100001675));
    EXPECT_EQ(ui().AdvStringGrid2->palette().color(QPalette::Base), grid);
}

TEST_F(PlaylistPanelTest, TwoDatabasesDragStepSaveAndReopen) {
    startIn();
    // Alfa's songs 1 and 3, then Beta's song 2.
    addSongs({1, 3});
    // The added songs keep the order of the selection, and the status line reports the addition.
    const QString alfa1 = songId(1), alfa3 = songId(3);
    EXPECT_EQ(window->statusText(), NM(100001677));
    openDatabase("Beta");
    addSongs({2});
    const QString beta2 = songId(2);
    ASSERT_EQ(rows(), 3);
    // Column 7 of the playlist grid shows the database the entry comes from, and column 1 shows
    // the song name.
    EXPECT_EQ(grid().cell(7, 3), "Beta");
    EXPECT_EQ(grid().cell(1, 3), "Beta 2");
    EXPECT_EQ(idsIn(playlistPath()), (QStringList{alfa1, alfa3, beta2}));

    // A drag of row 3 onto row 1 moves it to the top.
    StringGrid* g = ui().AdvStringGrid2;
    // The playlist grid must be shown and laid out before any mouse events, since the drag needs
    // real cell geometry.
    window->setBothPanelsShown(true);
    window->JakyPanelSeUkazuje(true);
    QApplication::processEvents();
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    // The moves are sent as QMouseEvent objects so that the left button counts as held while the
    // pointer passes row 2 and reaches row 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(cellCentre(2, 1)),
                     g->viewport()->mapToGlobal(QPointF(cellCentre(2, 1))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &move);
    QMouseEvent move2(QEvent::MouseMove, QPointF(cellCentre(1, 1)),
                      g->viewport()->mapToGlobal(QPointF(cellCentre(1, 1))), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &move2);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    EXPECT_EQ(idsIn(playlistPath()), (QStringList{beta2, alfa1, alfa3}));
    // The number column is renumbered after the move, and the dragged entry becomes the current
    // one.
    EXPECT_EQ(grid().cell(0, 1), "1");
    EXPECT_EQ(window->currentPlaylistRow(), 1);

    // The list switch makes the playlist active and shows its current song (Beta's).
    window->setBothPanelsShown(false);
    window->setActiveList(TForm1::ActiveList::SongList);
    // Starting from the song list, the switch makes the playlist active. Its current entry is from
    // Beta, so Beta stays open and that song is shown.
    QTest::mouseClick(window->speedButton(111), Qt::LeftButton);
    EXPECT_EQ(window->activeList(), TForm1::ActiveList::Playlist);
    EXPECT_TRUE(ui().Panel21->isVisible());
    EXPECT_EQ(window->database().currentFile(), "Beta.db2");
    EXPECT_EQ(shownId(), beta2);
    // Next song: an entry of Alfa opens Alfa and shows it; the playlist stays active.
    window->action("DalsiPisen_KEY")->trigger();
    EXPECT_EQ(window->database().currentFile(), "Alfa.db2");
    EXPECT_EQ(shownId(), alfa1);
    EXPECT_EQ(window->activeList(), TForm1::ActiveList::Playlist);
    EXPECT_EQ(window->currentPlaylistRow(), 2);
    // The grid's own keys step too.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(shownId(), alfa3);
    EXPECT_EQ(window->currentPlaylistRow(), 3);

    // The keys move the current entry; the button cells move and remove.
    window->action("PosunRadekPlayListNahoru_KEY")->trigger();
    EXPECT_EQ(idsIn(playlistPath()), (QStringList{beta2, alfa3, alfa1}));
    EXPECT_EQ(window->currentPlaylistRow(), 2);
    // The button cell in column 5 moves row 1 down, and the cell in column 6 removes row 2 after
    // its question, which is given a screen position.
    clickCell(1, 5); // down
    EXPECT_EQ(idsIn(playlistPath()), (QStringList{alfa3, beta2, alfa1}));
    dialogs.answers.enqueue(MsgResult::Yes);
    clickCell(2, 6); // remove
    EXPECT_TRUE(dialogs.shown.last().request.position.has_value());
    EXPECT_EQ(idsIn(playlistPath()), (QStringList{alfa3, alfa1}));
    // After the removal the number column is renumbered, so row 2 shows "2".
    EXPECT_EQ(grid().cell(0, 2), "2");
    screenshot("playlist-panel-cs");

    // Reopened, the playlist is there as it was left.
    window->close();
    window.reset();
    // A new window built after the close shows the same playlist with the entries in their saved
    // order.
    start();
    EXPECT_EQ(ui().ComboBox8->currentText(), "Playlist");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(grid().cell(3, 1), alfa3);
    EXPECT_EQ(grid().cell(3, 2), alfa1);
}

TEST_F(PlaylistPanelTest, FailedLoadsLockThePlaylistAndLoseNothing) {
    QDir(folder.root()).mkpath("PLAYLIST");
    // An XML document cut off in the middle of a tag, used as the damaged file.
    const QByteArray broken = "<KobezPlayList><playlist><KOBEZ_ID>1</KOBEZ";
    writeBytes(playlistPath("Broken"), broken);
    QList<PlaylistXml::Entry> long600;
    // 600 entries, more than the 500 the panel shows, each with a distinct identity "x1" to
    // "x600".
    for (int i = 1; i <= 600; ++i)
        long600.append({"Alfa", QString("x%1").arg(i), QString("Song %1").arg(i), "A"});
    writeBytes(playlistPath("Long"), PlaylistXml::encode(long600));
    const QString utf16Text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><KobezPlayList/>";
    QByteArray utf16("\xFF\xFE");
    // utf16() yields 16-bit units in host byte order. These match the FF FE mark on a
    // little-endian host.
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    writeBytes(playlistPath("Wide"), utf16);
    // The files are written before start, so the panel finds them when it lists the playlists.
    startIn();
    ASSERT_EQ(ui().ComboBox8->currentText(), "Broken"); // the first of the list

    // The damaged file: the message with its path, an empty grid, and no change allowed.
    EXPECT_TRUE(dialogs.texts().contains(NM(100001665) + ' ' + playlistPath("Broken")));
    EXPECT_EQ(rows(), 0);
    // The failed playlist is locked: an addition is refused with a message and the file keeps its
    // exact bytes.
    addSongs({1});
    EXPECT_EQ(dialogs.lastText(), NM(100092001));
    EXPECT_EQ(readBytes(playlistPath("Broken")), broken);

    // A UTF-16 file gets its own message naming the path, and it is left untouched too.
    selectPlaylist("Wide");
    EXPECT_EQ(dialogs.lastText(), NM(100001559) + ' ' + playlistPath("Wide"));
    EXPECT_EQ(readBytes(playlistPath("Wide")), utf16);

    // 600 entries: 500 shown; a change writes all 600 back.
    selectPlaylist("Long");
    // The message reports that only 500 entries are shown.
    EXPECT_EQ(dialogs.lastText(), NM(100001685) + " 500 " + NM(100001686));
    ASSERT_EQ(rows(), 500);
    dialogs.answers.enqueue(MsgResult::Yes);
    // Removing shown row 1 writes back all the other entries: "x1" is gone, and the 100 unshown
    // entries up to "x600" remain.
    window->playlistPanel().removeRow(1);
    const QStringList ids = idsIn(playlistPath("Long"));
    ASSERT_EQ(ids.size(), 599);
    EXPECT_EQ(ids.first(), "x2");
    EXPECT_EQ(ids.last(), "x600");
    addSongs({1, 2});
    // Adding is refused at the limit of 500, and the message states the limit.
    EXPECT_EQ(dialogs.lastText(), NM(100001684) + " 500.");

    // The damaged one stays as it was after all of this.
    selectPlaylist("Broken");
    EXPECT_EQ(readBytes(playlistPath("Broken")), broken);
}

TEST_F(PlaylistPanelTest, HiddenSongsAreFoundAndSongsWithoutIdentityGetOne) {
    startIn();
    // A song without a playlist identity gets one, which the next save keeps.
    ui().AdvStringGrid1->stringModel()->setCell(IdColumn, 4, QString());
    ASSERT_TRUE(window->database().isSaved());
    addSongs({4});
    EXPECT_FALSE(songId(4).isEmpty());
    // Assigning the identity changes the database, so it is now unsaved until the next save keeps
    // the identity.
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_EQ(idsIn(playlistPath()), QStringList{songId(4)});

    // The filter hides the song: making the entry current switches the filter off.
    ui().AdvStringGrid1->setRowFilter(1, "no such song");
    ui().AdvStringGrid1->selectGridRow(1, true);
    window->setActiveList(TForm1::ActiveList::Playlist);
    window->playlistPanel().ZmenitRadekPlaylist(1);
    EXPECT_FALSE(ui().AdvStringGrid1->isRowFilterActive());
    // Making the entry current switches the filter off and shows its song.
    EXPECT_EQ(window->currentSongRow(), 4);

    // An entry whose song is in no database is reported and leaves the row as it was.
    writeBytes(playlistPath(), PlaylistXml::encode({{"Gone", "nobody", "N", "A"}}));
    window->SeznamPlayListu("Playlist");
    EXPECT_EQ(dialogs.lastText(), NM(100001669));
}

TEST_F(PlaylistPanelTest, ARenamedSongIsRenamedInEveryPlaylistThatHoldsIt) {
    startIn();
    addSongs({2});
    const QString id = songId(2);
    window->playlistPanel().VytvorNovyPlayListXML("Druhy");
    // The new playlist Druhy becomes current, and it receives songs 2 and 3 after it is created.
    addSongs({2, 3});
    ASSERT_EQ(ui().ComboBox8->currentText(), "Druhy");
    QDir(folder.root()).mkpath("PLAYLIST");
    // A third playlist, holding only an unrelated entry, must stay byte-identical after the
    // rename.
    writeBytes(playlistPath("Jiny"), PlaylistXml::encode({{"Alfa", "other", "O", "A"}}));
    const QByteArray otherBefore = readBytes(playlistPath("Jiny"));

    // The song dialog renames song 2 (after saving the database it asks about).
    ui().AdvStringGrid1->selectGridRow(2, true);
    // The timer polls every 5 ms until the song dialog is visible, then stops so it acts only
    // once. It is parented to the window, so it is deleted with the window.
    auto* poll = new QTimer(window.get());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* dialog = qobject_cast<TForm4*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        dialog->Edit1->setText("Nové jméno");
        dialog->Edit3->clear(); // its recording is not in the test's folder
        dialog->Edit4->clear();
        dialog->Button1->click();
        // If the dialog is still open after the click, it is rejected so the action returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
    // This Yes answers the question about saving the database that comes before the song dialog.
    dialogs.answers.enqueue(MsgResult::Yes);
    window->action("Pisne_Upravit_Pisen")->trigger();

    ASSERT_EQ(window->songTable().cell(1, 2), "Nové jméno")
        << dialogs.texts().join(" / ").toStdString();
    // In both playlists that hold the song, the entry keeps its identity and takes the new name.
    for (const QString& name : {QStringLiteral("Playlist"), QStringLiteral("Druhy")}) {
        const auto entries = PlaylistXml::readFile(playlistPath(name)).entries;
        ASSERT_FALSE(entries.isEmpty()) << name.toStdString();
        EXPECT_EQ(entries[0].id, id);
        EXPECT_EQ(entries[0].songName, "Nové jméno") << name.toStdString();
    }
    EXPECT_EQ(readBytes(playlistPath("Jiny")), otherBefore);
    EXPECT_EQ(grid().cell(1, 1), "Nové jméno") << "the open playlist shows it";
    // The next change of the open playlist keeps the new name.
    window->action("PosunRadekPlayListDolu_KEY")->trigger();
    // value(1) returns a default entry with an empty name when the entry is missing, so a lost
    // entry also fails this check.
    EXPECT_EQ(PlaylistXml::readFile(playlistPath("Druhy")).entries.value(1).songName, "Nové jméno");
}

TEST_F(PlaylistPanelTest, MenuCreatesRenamesAndRemovesPlaylists) {
    startIn("English");
    // Each name prompt takes its text from this queue, so every input is queued before the action
    // that asks for it.
    dialogs.inputs.enqueue(QString("bad name"));
    window->action("PlayList_Novy")->trigger();
    EXPECT_EQ(dialogs.lastText(), NM(100001205));
    dialogs.inputs.enqueue(QString("Gig"));
    window->action("PlayList_Novy")->trigger();
    EXPECT_EQ(ui().ComboBox8->currentText(), "Gig");
    dialogs.inputs.enqueue(QString("Gig"));
    window->action("PlayList_Novy")->trigger();
    // Creating a second playlist named Gig is refused with its own message.
    EXPECT_EQ(dialogs.lastText(), NM(100001658));

    dialogs.inputs.enqueue(QString("Playlist"));
    window->action("PlayList_Prejmenovat")->trigger();
    // Renaming to the name of an existing playlist is refused.
    EXPECT_EQ(dialogs.lastText(), NM(100001680));
    dialogs.inputs.enqueue(QString("Tonight"));
    window->action("PlayList_Prejmenovat")->trigger();
    EXPECT_EQ(ui().ComboBox8->currentText(), "Tonight");
    // The rename moves the file, so only Tonight.xml remains.
    EXPECT_TRUE(QFile::exists(playlistPath("Tonight")));
    EXPECT_FALSE(QFile::exists(playlistPath("Gig")));

    addSongs({1});
    window->setBothPanelsShown(true);
    window->JakyPanelSeUkazuje(true);
    QApplication::processEvents();
    screenshot("playlist-panel-en");

    dialogs.answers.enqueue(MsgResult::No);
    window->action("PlayList_Odstranit")->trigger();
    // Answering No keeps the playlist file.
    EXPECT_TRUE(QFile::exists(playlistPath("Tonight")));
    dialogs.answers.enqueue(MsgResult::Yes);
    window->action("PlayList_Odstranit")->trigger();
    EXPECT_FALSE(QFile::exists(playlistPath("Tonight")));
    EXPECT_EQ(ui().ComboBox8->currentText(), "Playlist");
    // After the removal only the default playlist is left, and it is selected.
    EXPECT_EQ(ui().ComboBox8->count(), 1);
}

} // namespace
