/*
 * Drives the playlist panel. It keeps an OpenPlaylist, fills the selector with the playlist files,
 * shows the rows in the grid model and turns clicks and drags on the grid into moves and removals.
 * Each change goes through PlaylistEditing's checks, is renumbered, shown and written at once, and
 * the current row is passed to the host so the song list follows it. m_loading stops re-entrant
 * loads and row changes while a playlist is being shown.
 */
#include "playlists/ui/PlaylistPanel.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "playlists/PlaylistEditing.h"
#include "playlists/PlaylistFileRenames.h"
#include "playlists/PlaylistHost.h"
#include "playlists/ui/PlaylistButtonDelegate.h"
#include "settings/LanguageTable.h"
#include "settings/NameCheck.h"
#include "settings/ProtectedIni.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

// The eight columns are the number, song name, artist, identity, the three button columns and the
// database.
constexpr int Columns = 8;
constexpr int DatabaseColumn = 7;

} // namespace

PlaylistPanel::PlaylistPanel(const PlaylistWidgets& widgets, PlaylistHost& host,
                             const QString& folder, QObject* parent)
    : QObject(parent), m_w(widgets), m_host(host), m_playlist(folder) {
    // The delegate is parented to the grid so it lives as long as the grid it paints.
    m_delegate = new PlaylistButtonDelegate(m_w.grid);
    m_w.grid->setItemDelegate(m_delegate);
    // Rows are moved by dragging, so a drag never extends the selection.
    m_w.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The viewport is kept so eventFilter can recognise it without asking the grid.
    m_viewport = m_w.grid->viewport();
    m_viewport->installEventFilter(this);
    // Without tracking, mouse moves reach the filter only while a button is held, which is all the
    // drag handling needs.
    m_w.grid->viewport()->setMouseTracking(false);
    // Playlist rows start at 1, so a row change to 0 leaves the song list alone.
    connect(m_w.grid, &StringGrid::rowChanging, this, [this](int row) {
        if (row > 0)
            ZmenitRadekPlaylist(row);
    });
    // activated fires only on the user's choice, not on the refill in SeznamPlayListu.
    connect(m_w.selector, &QComboBox::activated, this, [this] { NactiPlayListXML(false); });
    NactiPopisky();
}

PlaylistPanel::~PlaylistPanel() = default;

void PlaylistPanel::NactiPopisky() {
    m_delegate->setHints({NM(100092004), NM(100092005), NM(100092006)});
}

// --- The list of playlists -----------------------------------------------------------------

void PlaylistPanel::SeznamPlayListu(const QString& name) {
    // An empty name keeps the selected playlist while it still exists. A target that is not found
    // falls back to the first name, for example after a delete.
    const QString target = name.isEmpty() ? m_w.selector->currentText() : name;
    const QStringList names = m_playlist.names();
    {
        // The selector's signals are blocked while it is cleared and refilled, so the rebuild
        // reports no selection changes.
        const QSignalBlocker blocker(m_w.selector);
        m_w.selector->clear();
        m_w.selector->addItems(names);
        m_w.selector->setCurrentIndex(names.isEmpty() ? -1 : qMax(0, names.indexOf(target)));
    }
    if (names.isEmpty()) {
        // With no files at all, a default playlist is created; on success VytvorNovyPlayListXML
        // refills the list and loads it itself.
        VytvorNovyPlayListXML(NM(100001675));
        if (m_w.selector->count() == 0)
            NactiPlayListXML(false); // creating failed: nothing is open
        return;
    }
    NactiPlayListXML(false);
}

void PlaylistPanel::NactiPlayListXML(bool keepRow) {
    // A load is never re-entered, and ZmenitRadekPlaylist ignores row changes that arrive
    // meanwhile.
    if (m_loading)
        return;
    m_loading = true;
    QStringList messages;
    const QString name = m_w.selector->currentText();
    if (m_w.selector->count() == 0 || name.isEmpty()) {
        m_playlist.close();
    } else {
        const OpenPlaylist::LoadResult result = m_playlist.load(name);
        messages = PlaylistEditing::loadMessages(result, m_playlist.path());
    }
    const int rows = m_playlist.rowCount();
    // The host's row is kept within the new length: current row 7 with 5 rows gives 5, and an
    // empty playlist gives 1.
    const int row = keepRow ? qBound(1, m_host.currentPlaylistRow(), qMax(1, rows)) : 1;
    m_host.setCurrentPlaylistRow(row, false);
    showRows();
    m_loading = false;
    // Told once the grid shows what was read, so a box never meets a half-loaded list.
    for (const QString& message : messages)
        SMS(message);
    // A fresh selection shows the first row's song when the playlist is the active list.
    if (!keepRow && rows > 0 && m_host.playlistIsActiveList())
        ZmenitRadekPlaylistAuto(1);
    m_host.focusActiveList();
}

bool PlaylistPanel::UlozAktualniPlayListXML() {
    return PlaylistEditing::save(m_playlist);
}

void PlaylistPanel::VytvorNovyPlayListXML(const QString& name) {
    QString chosen = name;
    if (chosen.isEmpty()) {
        const std::optional<QString> typed =
            Dialogs::instance().inputBox(NM(100001660), NM(100001661), QString());
        if (!typed)
            return;
        chosen = *typed;
    }
    if (!KontrolaZadaniJmena(chosen)) {
        SMS(NM(100001205));
        return;
    }
    const QString path = m_playlist.pathOf(chosen);
    if (QFileInfo::exists(path)) {
        SMS(NM(100001658));
        return;
    }
    // The file is checked again after writing, so the refreshed list is sure to contain it.
    if (!m_playlist.createEmpty(chosen) || !QFileInfo::exists(path)) {
        ShowFileNotWritten(path);
        return;
    }
    SeznamPlayListu(chosen);
}

void PlaylistPanel::PrejmenovatPlayListXML() {
    const QString current = m_w.selector->currentText();
    if (m_w.selector->count() == 0 || current.isEmpty()) {
        SMS(NM(100001662));
        return;
    }
    const std::optional<QString> typed =
        Dialogs::instance().inputBox(NM(100001681), NM(100001661), current);
    if (!typed)
        return;
    if (!KontrolaZadaniJmena(*typed)) {
        SMS(NM(100001205));
        return;
    }
    const QString from = m_playlist.pathOf(current);
    const QString to = m_playlist.pathOf(*typed);
    // The rename is refused when the source is gone or the target exists, so no playlist file is
    // overwritten.
    if (!QFileInfo::exists(from) || QFileInfo::exists(to) || !QFile::rename(from, to)) {
        SMS(NM(100001680));
        return;
    }
    SeznamPlayListu(*typed);
}

void PlaylistPanel::OdstranitPlayListXML() {
    const QString current = m_w.selector->currentText();
    if (m_w.selector->count() == 0 || current.isEmpty()) {
        SMS(NM(100001662));
        return;
    }
    if (MujMessageDlg(NM(100001663), NM(100001664) + u' ' + current + u'?', MsgType::Error,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    const QString path = m_playlist.pathOf(current);
    // A file that is already gone counts as deleted. The refreshed list then selects the first
    // remaining playlist, or creates the default one when none is left.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        ShowFileNotWritten(path);
        return;
    }
    SeznamPlayListu();
}

// --- Changes of the open playlist ----------------------------------------------------------

bool PlaylistPanel::askChange(int title, const QString& text, std::optional<QPoint> at) {
    // When the host has confirmation switched off, every change goes ahead without a question.
    if (!m_host.confirmPlaylistChanges())
        return true;
    const MsgButtons buttons = MsgButton::Yes | MsgButton::No;
    const MsgResult answer =
        at ? MujMessageDlgPosition(NM(title), text, at->x(), at->y(), MsgType::Warning, buttons,
                                   MsgResult::Yes)
           : MujMessageDlg(NM(title), text, MsgType::Warning, buttons, MsgResult::Yes);
    return answer == MsgResult::Yes;
}

void PlaylistPanel::PresunPisneDoPlayListu() {
    // This is checked before the question, so a locked or closed playlist is refused without
    // asking first.
    if (!PlaylistEditing::mayChange(m_playlist))
        return;
    if (!askChange(100001666, NM(100001676) + u' ' + m_playlist.name() + u'?'))
        return;
    // The songs are taken only after the confirmation because this may give songs new identities
    // and mark the database unsaved.
    const QList<PlaylistXml::Entry> songs = m_host.selectedSongsForPlaylist();
    if (songs.isEmpty())
        return;
    const std::optional<int> added = PlaylistEditing::addSongs(m_playlist, songs);
    // The rows are redrawn even when nothing was returned, since they may have been appended
    // before a failed write.
    showRows();
    if (added)
        m_host.showPlaylistNotice(NM(100001677));
}

void PlaylistPanel::PosunRadekPlayListNahoru(int row) {
    if (!PlaylistEditing::mayChange(m_playlist) || !m_playlist.moveUp(row))
        return;
    // The current row follows the moved entry, and renumbering before showing makes column 0 read
    // 1..N.
    m_host.setCurrentPlaylistRow(row - 1, false);
    m_playlist.renumber();
    showRows();
    // The result is not used because PlaylistEditing::save reports its own failure.
    PlaylistEditing::save(m_playlist);
}

void PlaylistPanel::PosunRadekPlayListDolu(int row) {
    if (!PlaylistEditing::mayChange(m_playlist) || !m_playlist.moveDown(row))
        return;
    m_host.setCurrentPlaylistRow(row + 1, false);
    m_playlist.renumber();
    showRows();
    PlaylistEditing::save(m_playlist);
}

void PlaylistPanel::removeRow(int row, std::optional<QPoint> questionAt) {
    // Rows out of range are refused before mayChange, so no notice is shown for them.
    if (row < 1 || row > m_playlist.rowCount() || !PlaylistEditing::mayChange(m_playlist))
        return;
    const PlaylistXml::Entry entry = m_playlist.entry(row);
    if (!askChange(100001666, NM(100001667) + u' ' + entry.songName + u' ' + NM(100001674) + u'?',
                   questionAt))
        return;
    m_playlist.remove(row);
    // The current row keeps its song; when that was the removed one, the next takes its place.
    int current = m_host.currentPlaylistRow();
    const bool currentRemoved = current == row;
    // Example with five rows and current row 4: removing row 2 gives 3, the same song; removing
    // row 4 keeps 4, now the next song; removing row 5 while the current row is 5 is bounded to 4.
    if (row < current)
        --current;
    current = qBound(1, current, qMax(1, m_playlist.rowCount()));
    m_host.setCurrentPlaylistRow(current, false);
    m_playlist.renumber();
    showRows();
    PlaylistEditing::save(m_playlist);
    // Only a removed current row needs its song shown again, and only when the playlist is the
    // active list.
    if (currentRemoved && m_playlist.rowCount() > 0 && m_host.playlistIsActiveList())
        ZmenitRadekPlaylist(current);
}

void PlaylistPanel::dropRow(int from, int to) {
    if (!PlaylistEditing::mayChange(m_playlist))
        return;
    // The identity is read before the move so the entry's new row can be found afterwards; if the
    // same song appears twice, the first of them is taken.
    const QString id = m_playlist.entry(from).id;
    if (!m_playlist.moveRow(from, to))
        return;
    // qMax falls back to row 1 when the identity is not found.
    m_host.setCurrentPlaylistRow(qMax(1, m_playlist.GetPositionIDPlayList(id)), false);
    m_playlist.renumber();
    showRows();
    PlaylistEditing::save(m_playlist);
}

bool PlaylistPanel::apply(const QString& databaseName, const QList<SongRename>& renames,
                          QString* error) {
    // Every playlist file, the open one included, is rewritten first. The open playlist is then
    // updated only in memory, so a later save does not write the old names back.
    const bool filesDone =
        PlaylistFileRenames(m_playlist.folder()).apply(databaseName, renames, error);
    int changed = 0;
    for (const SongRename& rename : renames)
        if (!rename.playlistId.isEmpty())
            changed +=
                m_playlist.renameSong(databaseName, rename.playlistId, rename.name, rename.artist);
    if (changed > 0)
        showRows();
    // Only the result of the files is returned; the rows in memory are updated either way.
    return filesDone;
}

// --- Rows ----------------------------------------------------------------------------------

void PlaylistPanel::ZmenitRadekPlaylist(int row) {
    // Ignored during a load, so selection changes caused by showing the rows do not move the song
    // list.
    if (m_loading || row < 1 || row > m_playlist.rowCount())
        return;
    const PlaylistXml::Entry entry = m_playlist.entry(row);
    switch (m_host.selectSongById(entry.database, entry.id)) {
    case PlaylistHost::SongSelection::Selected:
        // The row is recorded with songShown only when the host actually selected the song.
        m_host.setCurrentPlaylistRow(row, true);
        break;
    case PlaylistHost::SongSelection::NotFound:
        // A row without an identity fails without a message.
        if (!entry.id.isEmpty())
            SMS(NM(100001669));
        break;
    case PlaylistHost::SongSelection::Cancelled:
        break;
    }
}

void PlaylistPanel::ZmenitRadekPlaylistAuto(int row) {
    if (row < 1 || row > m_playlist.rowCount())
        return;
    // Selecting the row that is already current raises no row change, so the song is shown
    // directly.
    if (m_w.grid->currentGridRow() == row)
        ZmenitRadekPlaylist(row);
    else
        m_w.grid->selectGridRow(row, true); // its row change shows the song
}

void PlaylistPanel::PremalujObrazky() {
    m_w.grid->viewport()->update();
}

void PlaylistPanel::showRows() {
    StringTable table = m_w.model->table();
    // An empty model gets one row so that a row height can be read.
    if (table.rowCount() == 0)
        table.resize(Columns, 1);
    // Row 1's height is reused when it exists, otherwise row 0's, so every playlist row gets the
    // same height.
    const int height = table.rowHeight(table.rowCount() > 1 ? 1 : 0);
    const QList<OpenPlaylist::Row>& rows = m_playlist.rows();
    // Columns the model already has beyond eight are kept. The row count is one more than the
    // entries, which fill rows 1..N.
    table.resize(qMax(Columns, table.columnCount()), 1 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int r = i + 1;
        const PlaylistXml::Entry& entry = rows[i].entry;
        const QString cells[Columns] = {QString::number(rows[i].position),
                                        entry.songName,
                                        entry.artist,
                                        entry.id,
                                        {},
                                        {},
                                        {},
                                        entry.database};
        for (int c = 0; c < Columns; ++c)
            table.setCell(c, r, cells[c]);
        table.setRowHeight(r, height);
    }
    {
        // The grid's signals are blocked while the model is replaced, so no row change reaches
        // ZmenitRadekPlaylist.
        const QSignalBlocker blocker(m_w.grid);
        m_w.model->setTable(std::move(table));
    }
    // The host's current row is selected again without signals, so the song list does not move.
    selectSilently(m_host.currentPlaylistRow());
    PremalujObrazky();
    emit rowsShown();
}

void PlaylistPanel::selectSilently(int row) {
    if (row < 1 || row > m_playlist.rowCount())
        return;
    const QSignalBlocker blocker(m_w.grid);
    m_w.grid->selectGridRow(row, true);
}

int PlaylistPanel::gridRowAt(const QPoint& viewportPos) const {
    const QModelIndex index = m_w.grid->indexAt(viewportPos);
    return index.isValid() ? m_w.grid->shownGridRow(index.row() + 1) : -1;
}

bool PlaylistPanel::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the pointer kept at installation: while the grid is being destroyed its
    // viewport still sends events, and the grid may no longer be asked for it.
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Any left press in the grid makes the playlist the active list before the press is
        // handled.
        m_host.makePlaylistActiveList();
        const QPoint pos = mouse->position().toPoint();
        m_pressRow = gridRowAt(pos);
        // The press row, column and point are kept for the move and release that follow;
        // m_pressRow is below 1 when no row was hit.
        m_pressColumn = m_w.grid->columnAt(pos.x());
        m_pressPos = pos;
        m_dragging = false;
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || m_pressRow < 1)
            break;
        // A drag starts only beyond the platform's drag distance, so a slightly shaky click still
        // counts as a click.
        if (!m_dragging && (mouse->position().toPoint() - m_pressPos).manhattanLength() >=
                               QApplication::startDragDistance()) {
            m_dragging = true;
            m_w.grid->viewport()->setCursor(Qt::DragMoveCursor);
        }
        return true; // a drag moves a row and never changes the selection
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The press is cleared on every left release, so a later move without a new press is never
        // taken for a drag.
        const int pressRow = std::exchange(m_pressRow, -1);
        const QPoint pos = mouse->position().toPoint();
        if (std::exchange(m_dragging, false)) {
            m_w.grid->viewport()->unsetCursor();
            int to = gridRowAt(pos);
            // Example with five rows: a release above the grid drops at row 1, and one below the
            // last row drops at row 5.
            if (to < 1) // above the first or below the last row
                to = pos.y() < 0 ? 1 : m_playlist.rowCount();
            if (pressRow > 0 && to != pressRow)
                dropRow(pressRow, to);
            break;
        }
        const int column = m_w.grid->columnAt(pos.x());
        // A button acts only when press and release fall in the same row and the same button
        // column.
        if (pressRow < 1 || gridRowAt(pos) != pressRow || column != m_pressColumn ||
            !PlaylistButtonDelegate::isButtonColumn(column))
            break;
        // The question box is placed 20 pixels right of the panel's left edge, level with the
        // click.
        const QPoint questionAt(m_w.panel->mapToGlobal(QPoint(0, 0)).x() + 20,
                                mouse->globalPosition().toPoint().y());
        // Run once the grid has finished with the click.
        QMetaObject::invokeMethod(
            this,
            [this, pressRow, column, questionAt] {
                // The action is queued so the grid finishes with this release before rows change
                // or a box opens; the remaining button column, 6, removes the row.
                if (column == PlaylistButtonDelegate::UpColumn)
                    PosunRadekPlayListNahoru(pressRow);
                else if (column == PlaylistButtonDelegate::DownColumn)
                    PosunRadekPlayListDolu(pressRow);
                else
                    removeRow(pressRow, questionAt);
            },
            Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    // Other events reach the grid unchanged; only moves during a left press on a row are consumed.
    return false;
}
