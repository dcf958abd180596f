// The main window's side of the playlist panel: the panel's host (songs of the open database,
// the active list, the current playlist row), the playlist menu, the keys that move entries,
// the add button below the song list and the list switch.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "database/ui/SongListController.h"
#include "database/ui/SongRecordsController.h"
#include "platform/LazyIcon.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "playlists/PlaylistHost.h"
#include "playlists/ui/PlaylistPanel.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/ui/ApplyProgramColors.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QToolButton>

namespace {

// Settings section from which loadStoredPlaylist reads the "MujPlayList" key, the same key
// wirePlaylists registers with m_remembered.
constexpr char S[] = "Nastaveni";

// Forwards song renames to the playlist panel, which the window owns.
class PanelRenames final : public PlaylistRenames {
public:
    // Holds only a reference, so the panel it is given must outlive it.
    explicit PanelRenames(PlaylistPanel& panel) : m_panel(panel) {}
    bool apply(const QString& databaseName, const QList<SongRename>& renames,
               QString* error) override {
        // The panel's result and any error text are passed back unchanged.
        return m_panel.apply(databaseName, renames, error);
    }

private:
    PlaylistPanel& m_panel;
};

} // namespace

// Answers the playlist panel's questions about the window's open database, song list and active
// list; keeps only a reference to the window.
class MainWindowPlaylistHost final : public PlaylistHost {
public:
    explicit MainWindowPlaylistHost(TForm1& window) : w(window) {}

    QString openDatabaseName() const override {
        // completeBaseName drops only the last suffix, so "/x/Songs.v2.db2" gives "Songs.v2";
        // entries store this name and selectSongById compares against it.
        return QFileInfo(w.database().currentFile()).completeBaseName();
    }

    // Empty ids are never searched; otherwise the entry's database may be opened first, then the
    // first song row with that id is selected.
    SongSelection selectSongById(const QString& database, const QString& id) override {
        if (id.isEmpty())
            return SongSelection::NotFound;
        // Another database is opened only when the entry names one, it differs from the open one,
        // and its ".db2" file exists; otherwise the search runs in the open database, e.g. an
        // entry of "Rock" while "Pop" is open and Rock.db2 is missing is looked for in "Pop".
        if (!database.isEmpty() && database != openDatabaseName() &&
            QFileInfo(DatabaseSession::pathOf(database + QStringLiteral(".db2"))).isFile()) {
            // Opening a database makes the song list active; stepping through the playlist
            // goes on in the playlist.
            const TForm1::ActiveList active = w.activeList();
            // If askToSaveBeforeLeaving returns false, OtevritDatabazi is never called; either way
            // the active list is restored and the panels are refreshed before Cancelled is
            // returned.
            const bool opened =
                w.askToSaveBeforeLeaving() && w.database().OtevritDatabazi(true, database);
            w.setActiveList(active);
            w.JakyPanelSeUkazuje(true);
            if (!opened)
                return SongSelection::Cancelled;
        }
        const StringTable& songs = w.songTable();
        const int idColumn = column(SongColumn::IDPlayList);
        // The search starts at row 1, so row 0 never matches; with duplicate ids the first row
        // wins.
        for (int row = 1; row < songs.rowCount(); ++row) {
            if (songs.cell(idColumn, row) != id)
                continue;
            // The retry's result is not checked: Selected is returned once the id matched.
            if (!w.songList().selectSongRow(row)) {
                w.songList().VypniFiltr(); // the filter hid it
                w.songList().selectSongRow(row);
            }
            return SongSelection::Selected;
        }
        return SongSelection::NotFound;
    }

    // One entry per selected row, in the order selectedSongRows gives: database name, id, name and
    // artist.
    QList<PlaylistXml::Entry> selectedSongsForPlaylist() override {
        QList<PlaylistXml::Entry> entries;
        const QString database = openDatabaseName();
        const int idColumn = column(SongColumn::IDPlayList);
        for (int row : w.records().selectedSongRows()) {
            if (w.songTable().cell(idColumn, row).isEmpty()) {
                // Without an identity the song could never be found again.
                w.database().songModel().setCell(idColumn, row, NahodneIDPlayListu());
                w.database().NezalohovanaDB();
            }
            // Read after any new id was written, so the entry carries that id.
            const StringTable& songs = w.songTable();
            entries.append({database, songs.cell(idColumn, row),
                            songs.cell(column(SongColumn::Name), row),
                            songs.cell(column(SongColumn::Artist), row)});
        }
        return entries;
    }

    bool playlistIsActiveList() const override {
        return w.activeList() == TForm1::ActiveList::Playlist;
    }
    void makePlaylistActiveList() override { w.setActiveList(TForm1::ActiveList::Playlist); }
    // Stores the row and refreshes the move keys; when a song is shown and the window is not
    // activating, the quick panel opens on the current row of whichever list is active, which may
    // be the song list's row.
    void setCurrentPlaylistRow(int row, bool songShown) override {
        w.setCurrentPlaylistRow(row);
        w.updatePlaylistMoveKeys();
        if (songShown && !w.activating())
            w.ZapniRychlyPanel(w.activeList() == TForm1::ActiveList::Playlist
                                   ? w.currentPlaylistRow()
                                   : w.currentSongRow(),
                               w.activeList());
    }
    int currentPlaylistRow() const override { return w.currentPlaylistRow(); }
    void showPlaylistNotice(const QString& text) override {
        w.showStatusText(text, DatabaseView::StatusColor::Green);
    }
    bool confirmPlaylistChanges() const override {
        return w.programSettings().confirmPlaylistChanges;
    }
    void focusActiveList() override { w.SpravnyFocus(); }

private:
    TForm1& w;
};

// The host is made before the panel, which takes it by reference; the renames forwarder needs the
// finished panel.
void TForm1::wirePlaylists() {
    m_playlistHost = std::make_unique<MainWindowPlaylistHost>(*this);
    PlaylistWidgets widgets;
    widgets.panel = Panel21;
    widgets.selector = ComboBox8;
    widgets.grid = AdvStringGrid2;
    widgets.model = m_playlistModel;
    m_playlistPanel = new ::PlaylistPanel(widgets, *m_playlistHost, QString(), this);
    ::PlaylistPanel& panel = *m_playlistPanel;
    m_playlistRenames = std::make_unique<PanelRenames>(panel);
    // A playlist chosen in the selector is shown in the window's colours again.
    connect(ComboBox8, &QComboBox::activated, this, [this] {
        // Colours are applied only once applyProgramColours has loaded them.
        if (m_programColours)
            NastavitBarvyVzhledu(*m_programColours, {this});
    });

    // Below the song list: appends its selected songs.
    SpeedButton117 = new QToolButton(Panel8);
    SpeedButton117->setObjectName(QStringLiteral("SpeedButton117"));
    SpeedButton117->setIcon(programIcon(u"playlist-add.svg"));
    SpeedButton117->setIconSize(QSize(20, 20));
    SpeedButton117->setAutoRaise(true);
    SpeedButton117->setToolTip(NM(100092002));
    // Placed second in Panel8's layout only when that layout is a box layout; otherwise the button
    // is just a child of Panel8.
    if (auto* bottom = qobject_cast<QBoxLayout*>(Panel8->layout()))
        bottom->insertWidget(1, SpeedButton117);
    connect(SpeedButton117, &QToolButton::clicked, this,
            [&panel] { panel.PresunPisneDoPlayListu(); });

    m_actions->connectCommand("PlayList_Novy", this, [&panel] { panel.VytvorNovyPlayListXML(); });
    m_actions->connectCommand("PlayList_Prejmenovat", this,
                              [&panel] { panel.PrejmenovatPlayListXML(); });
    m_actions->connectCommand("PlayList_Odstranit", this,
                              [&panel] { panel.OdstranitPlayListXML(); });
    m_actions->connectCommand("PlayList_Obnov_Seznam", this, [this] {
        SeznamPlayListu();
        showStatusText(NM(100092007), StatusColor::Black);
    });
    m_actions->connectCommand("PosunRadekPlayListNahoru_KEY", this, [this, &panel] {
        // The panel is given the window's current row; the keys' enabled state is kept right by
        // updatePlaylistMoveKeys.
        panel.PosunRadekPlayListNahoru(m_currentPlaylistRow);
    });
    m_actions->connectCommand("PosunRadekPlayListDolu_KEY", this, [this, &panel] {
        panel.PosunRadekPlayListDolu(m_currentPlaylistRow);
    });
    // Stores the selector's text under the key loadStoredPlaylist reads back, with "Default.xml"
    // used when nothing is stored.
    m_remembered.add("MujPlayList", [this] { return ComboBox8->currentText(); });
    // Keys are recomputed whenever the panel shows rows; the call below sets them before any rows
    // are shown.
    connect(m_playlistPanel, &::PlaylistPanel::rowsShown, this, &TForm1::updatePlaylistMoveKeys);
    updatePlaylistMoveKeys();
}

void TForm1::updatePlaylistMoveKeys() {
    // The keys move the current entry: each is on only where its move is possible.
    const OpenPlaylist& playlist = m_playlistPanel->playlist();
    const int row = m_currentPlaylistRow;
    // With 4 rows: row 1 enables only down, row 4 only up, rows 2–3 both, rows 0 or 5 neither;
    // with 1 row neither key is on.
    const bool movable = !playlist.isLocked() && row >= 1 && row <= playlist.rowCount();
    action("PosunRadekPlayListNahoru_KEY")->setEnabled(movable && row > 1);
    action("PosunRadekPlayListDolu_KEY")->setEnabled(movable && row < playlist.rowCount());
}

void TForm1::SeznamPlayListu(const QString& name) {
    m_playlistPanel->SeznamPlayListu(name);
}

void TForm1::loadStoredPlaylist() {
    SeznamPlayListu(ReadStringC(m_settingsPath, S, "MujPlayList", "Default.xml"));
}

void TForm1::SpeedButton111Click() {
    // Flips between the two lists, then refreshes the panels for the new one.
    setActiveList(m_activeList == ActiveList::SongList ? ActiveList::Playlist
                                                       : ActiveList::SongList);
    PrepinaniDB_PLAYLIST();
}

void TForm1::PrepinaniDB_PLAYLIST() {
    JakyPanelSeUkazuje(true);
    if (m_activeList == ActiveList::Playlist) {
        const int rows = m_playlistPanel->playlist().rowCount();
        // Clamps into 1..rows, with at least 1: 0 rows gives row 1, row 8 of 5 gives 5, row 0
        // gives 1.
        m_currentPlaylistRow = qBound(1, m_currentPlaylistRow, qMax(1, rows));
        m_playlistPanel->ZmenitRadekPlaylistAuto(m_currentPlaylistRow);
        // An empty playlist keeps row 1 but opens no quick panel.
        if (rows > 0)
            ZapniRychlyPanel(m_currentPlaylistRow, ActiveList::Playlist);
    } else if (songTable().rowCount() > 1) {
        ZapniRychlyPanel(m_currentSongRow, ActiveList::SongList);
    } else {
        // The song list is active but has no songs.
        VypniRychlyPanel();
    }
}
