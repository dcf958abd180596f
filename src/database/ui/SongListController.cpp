/*
 * Connects the song grid, the playlist grid, the filter bar, the search bar and the row-scale box
 * to the settings file and to the host window. The constructor wires the widget signals. afterLoad
 * has to run after each table load so that the header texts, the filter values, the shown columns
 * and the widths match the new table. Search state lives in persistent model indices (the last hit
 * and the marked cell), so a sort leaves them on the same song, while a reset or a row removal
 * invalidates them and turns Next off. Grid row 0 holds the header texts, so song rows begin at 1.
 * Shown positions count only the rows the filter lets through, starting at 1.
 */
#include "database/ui/SongListController.h"

#include "database/PlaylistFilter.h"
#include "database/RatingStatistics.h"
#include "database/SongDatabase.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

constexpr char Section[] = "Nastaveni";
// Hits in this column are searched again inside the song text and are never marked in the grid.
constexpr int SongTextColumn = column(SongColumn::DB);
// The playlist filter compares its value against this column.
constexpr int GroupColumn = column(SongColumn::List);

} // namespace

// m_shown starts with every column shown until afterLoad or NactiComboBoxProHledani reads the
// settings.
SongListController::SongListController(const SongListWidgets& widgets, SongListHost& host,
                                       const QString& settingsFile, QObject* parent)
    : QObject(parent), m_w(widgets), m_host(host), m_settingsFile(settingsFile),
      m_shown(SongColumnCount, true) {
    // Each column gets the sort style SongList gives for it, so header-click sorting compares each
    // column in its own way.
    for (int c = 0; c < SongColumnCount; ++c)
        m_w.songModel->setColumnSortStyle(c, SongList::sortStyle(c));
    m_w.songGrid->setSortOnHeaderClick(true);
    connect(m_w.songModel, &StringTableModel::sortedByColumn, this, &SongListController::onSorted);
    // A reload or a removed hit row ends the search; sorting and inserting keep it, since the
    // last hit is held by identity.
    connect(m_w.songModel, &QAbstractItemModel::modelReset, this, &SongListController::disableNext);
    // A new table: the kept search texts would only hold the old texts' memory.
    connect(m_w.songModel, &QAbstractItemModel::modelReset, this,
            [this] { m_searchTexts.clear(); });
    connect(m_w.songModel, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_lastHitRow.isValid())
            disableNext();
    });

    connect(m_w.filterBox, &QComboBox::activated, this, &SongListController::filterChosen);

    connect(m_w.findButton, &QPushButton::clicked, this, &SongListController::BitBtn1Click);
    connect(m_w.nextButton, &QPushButton::clicked, this, &SongListController::BitBtn2Click);
    connect(m_w.closeButton, &QPushButton::clicked, this, &SongListController::closeSearchBar);
    connect(m_w.searchText, &QLineEdit::returnPressed, this, &SongListController::BitBtn1Click);
    // Editing the text or changing the field starts a different query, so Next must not continue
    // the old one.
    connect(m_w.searchText, &QLineEdit::textChanged, this, &SongListController::disableNext);
    connect(m_w.searchField, &QComboBox::currentIndexChanged, this,
            &SongListController::disableNext);
    // The event filter lets a double-click clear the search box.
    m_w.searchText->installEventFilter(this);
    m_w.nextButton->setEnabled(false);

    {
        // The box is refilled with its signals blocked, so no listener sees the cleared or partly
        // filled box.
        const QSignalBlocker blocker(m_w.rowScale);
        m_w.rowScale->clear();
        m_w.rowScale->addItems(SongList::rowScaleEntries());
        m_w.rowScale->setCurrentIndex(SongList::DefaultRowScaleIndex);
    }
    // activated fires only on a user's choice, so the programmatic resets in NulujZvetseni and
    // afterLoad do not come back here.
    connect(m_w.rowScale, &QComboBox::activated, this, [this](int index) {
        NastaveniVelikostiFontu(SongList::rowScaleStep(m_w.rowScale->itemText(index)));
    });
}

bool SongListController::eventFilter(QObject* watched, QEvent* event) {
    // The double-click is consumed. clear() emits textChanged, which also disables Next.
    if (watched == m_w.searchText && event->type() == QEvent::MouseButtonDblClick) {
        m_w.searchText->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- Load, header and columns -------------------------------------------------------------

void SongListController::afterLoad() {
    PopisTabulkyAdvGrid();
    m_w.songGrid->clearRowFilter();
    m_filterValue = PlaylistFilter::All;
    ReloadCombobox();
    // Shown columns are read before applyWidths, because its HideCol call uses m_shown.
    m_shown = SongList::shownColumns(m_settingsFile);
    m_layout = ReadIntegerC(m_settingsFile, Section, "RozvrzeniSloupcu", SongList::NoLayout);
    // Until a layout is chosen the list keeps the widths last dragged (the custom widths).
    applyWidths(m_layout >= SongList::Basic && m_layout <= SongList::Custom
                    ? SongList::Layout(m_layout)
                    : SongList::Custom);
    disableNext();
    // The scale comes from the box's current entry, so a scale the user chose survives a reload.
    applyRowScale(SongList::rowScaleStep(m_w.rowScale->currentText()));
}

void SongListController::PopisTabulkyAdvGrid() {
    const QStringList songHeader = SongList::songHeaderTexts();
    // Only the columns present in both the header list and the grid are written, so a shorter list
    // or a narrower grid is not overrun.
    for (int c = 0; c < qMin(int(songHeader.size()), m_w.songModel->gridColumnCount()); ++c)
        m_w.songModel->setCell(c, 0, songHeader[c]);
    const QStringList playlistHeader = SongList::playlistHeaderTexts();
    for (int c = 0; c < qMin(int(playlistHeader.size()), m_w.playlistModel->gridColumnCount()); ++c)
        m_w.playlistModel->setCell(c, 0, playlistHeader[c]);
}

bool SongListController::isColumnShown(int column) const {
    // A column outside m_shown counts as hidden.
    return m_shown.value(column, false);
}

void SongListController::HideCol() {
    for (int c = 0; c < m_w.songModel->gridColumnCount(); ++c)
        m_w.songGrid->setColumnHidden(c, !isColumnShown(c));
}

void SongListController::applyWidths(SongList::Layout layout) {
    const QFontMetrics metrics(m_w.songGrid->font());
    // Text and character widths are measured with the grid's current font, so the widths follow
    // the row scale's font size.
    const QVector<int> song = SongList::songWidths(
        layout, m_w.songModel->table(),
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }, m_settingsFile,
        [&metrics](QChar c) { return metrics.horizontalAdvance(c); });
    for (int c = 0; c < qMin(int(song.size()), m_w.songModel->gridColumnCount()); ++c)
        m_w.songModel->setColumnWidth(c, song[c]);
    // Playlist widths are derived from the song widths just computed.
    const QVector<int> playlist = SongList::playlistWidths(layout, song, m_settingsFile);
    for (int c = 0; c < qMin(int(playlist.size()), m_w.playlistModel->gridColumnCount()); ++c)
        m_w.playlistModel->setColumnWidth(c, playlist[c]);
    // Setting widths can reveal columns, so the hidden columns are applied again afterwards.
    HideCol();
}

void SongListController::chooseLayout(SongList::Layout layout) {
    m_layout = layout;
    // The choice is stored before it is applied, so the next afterLoad restores it.
    WriteIntegerC(m_settingsFile, Section, "RozvrzeniSloupcu", layout);
    applyWidths(layout);
}

// Outside Basic..Custom nothing happens, and m_layout and the settings stay as they were.
void SongListController::VyslednaVelikostSloupce(int layout) {
    if (layout >= SongList::Basic && layout <= SongList::Custom)
        applyWidths(SongList::Layout(layout));
}

void SongListController::DefaultSize() {
    applyWidths(SongList::Basic);
}

// --- Row scale ------------------------------------------------------------------------------

void SongListController::applyRowScale(int step) {
    // Song and playlist grids get separate scales for the same step.
    const SongList::RowScale song = SongList::songRowScale(step);
    const SongList::RowScale playlist = SongList::playlistRowScale(step);
    m_w.songModel->setRowHeights(song.rowHeight);
    m_w.songGrid->setFontPointSize(song.fontSize);
    m_w.playlistModel->setRowHeights(playlist.rowHeight);
    m_w.playlistGrid->setFontPointSize(playlist.fontSize);
    // 22 is the row height NulujZvetseni restores, so any other height counts as enlarged.
    m_enlarged = song.rowHeight != 22;
}

void SongListController::NastaveniVelikostiFontu(int step) {
    // Step 0 means the default scale, which NulujZvetseni restores along with the box and the
    // toolbar.
    if (step == 0) {
        NulujZvetseni();
    } else {
        const SongList::RowScale scale = SongList::songRowScale(step);
        ZmenitVelikostGrigu(scale.fontSize, scale.rowHeight);
        // Positive steps enlarge the toolbar font to 11 points; negative steps keep it at 8.
        m_host.setToolbarFontSize(step > 0 ? 11 : 8);
        m_enlarged = true;
    }
    m_host.focusActiveList();
}

void SongListController::ZmenitVelikostGrigu(int fontSize, int rowHeight) {
    // The current status text and its colour are saved, a message is shown while the grids resize,
    // and both are restored at the end.
    const QString status = m_host.songListStatus();
    const bool red = m_host.songListStatusRed();
    m_host.showSongListStatus(NM(100001326), true);
    m_w.songModel->setRowHeights(rowHeight);
    m_w.songGrid->setFontPointSize(fontSize);
    // The playlist never drops below 22 px rows or 8 pt text. For example, font 6 with rows of 18
    // gives the songs 6 pt and 18 px, but the playlist 8 pt and 22 px.
    m_w.playlistModel->setRowHeights(qMax(rowHeight, 22));
    m_w.playlistGrid->setFontPointSize(qMax(fontSize, 8));
    // Resizing can reveal hidden columns, so they are hidden again.
    HideCol();
    m_host.showSongListStatus(status, red);
}

void SongListController::NulujZvetseni() {
    ZmenitVelikostGrigu(8, 22);
    m_enlarged = false;
    {
        // The default entry is shown with the box's signals blocked.
        const QSignalBlocker blocker(m_w.rowScale);
        m_w.rowScale->setCurrentIndex(SongList::DefaultRowScaleIndex);
    }
    m_host.setToolbarFontSize(8);
}

// --- Sorting --------------------------------------------------------------------------------

void SongListController::onSorted() {
    // The view's current index follows its song through the sort (a persistent index), so the
    // song stays current even where IDs repeat.
    int row = ReadBoolC(m_settingsFile, Section, "TrideniPamatovatRadek", true)
                  ? m_w.songGrid->currentGridRow()
                  : -1;
    // A row below 1 covers both cases: the setting is off (-1) or there is no current song row.
    // Either way the first shown row is used.
    if (row < 1)
        row = m_w.songGrid->shownGridRow(1);
    // With no shown rows, nothing is selected and the host is not told.
    if (row >= 1) {
        m_w.songGrid->selectGridRow(row, true);
        m_host.songRowChanged(row);
    }
    // Only when the save keeps the list's order does a sort change the file.
    if (!ReadBoolC(m_settingsFile, Section, "UlozTrideni", true))
        m_host.songOrderChanged();
}

// --- Playlist filter ------------------------------------------------------------------------

void SongListController::ReloadCombobox() {
    // Signals are blocked so the clear and refill do not reach filterChosen's listeners.
    const QSignalBlocker blocker(m_w.filterBox);
    m_w.filterBox->clear();
    m_w.filterBox->addItems(PlaylistFilter::values(m_w.songModel->table()));
    // findText gives -1 when the list has no PlaylistFilter::All entry, which leaves the box with
    // no selection.
    m_w.filterBox->setCurrentIndex(VratIndexComboboxu());
}

int SongListController::VratIndexComboboxu() const {
    return m_w.filterBox->findText(PlaylistFilter::All, Qt::MatchExactly);
}

void SongListController::ZapniFiltr() {
    const QString value = m_w.filterBox->currentText();
    // PlaylistFilter::All applies no filter, so the list stays as VypniFiltr left it, unfiltered.
    if (value == PlaylistFilter::All)
        return;
    m_w.songGrid->setRowFilter(GroupColumn, value);
    // The old selection may lie on rows the filter hides, so it is cleared before the first shown
    // row is selected.
    m_w.songGrid->clearGridSelection();
    const int first = m_w.songGrid->shownGridRow(1);
    if (first >= 1)
        m_w.songGrid->selectGridRow(first, true);
    // m_filterValue changes only when a filter is actually applied.
    m_filterValue = value;
    m_host.refreshTitleAndCount();
}

void SongListController::VypniFiltr() {
    m_w.songGrid->clearRowFilter();
    // More than one grid row means at least one song besides the header row.
    if (m_w.songModel->gridRowCount() > 1)
        m_w.songGrid->selectGridRow(1, true);
    m_filterValue = PlaylistFilter::All;
    m_host.refreshTitleAndCount();
}

void SongListController::filterChosen() {
    // The search mark and the last hit may sit on rows the new filter hides, so both are dropped.
    if (m_w.searchBar->isVisible()) {
        Odbarvit();
        disableNext();
    }
    // Each choice starts from a cleared filter, so a new value filters the full list rather than
    // the previous subset.
    VypniFiltr();
    ZapniFiltr();
    // The host hears about whichever row is current after filtering, so the shown song matches the
    // selection.
    const int row = m_w.songGrid->currentGridRow();
    if (row >= 1)
        m_host.songRowChanged(row);
}

void SongListController::ZapniVypniFiltr() {
    m_w.filterBar->setVisible(!m_w.filterBar->isVisible());
}

// --- Search ---------------------------------------------------------------------------------

void SongListController::NactiComboBoxProHledani() {
    // Visibility is re-read so the field list matches the columns the settings show now.
    m_shown = SongList::shownColumns(m_settingsFile);
    m_fields = SongSearch::fieldEntries(m_shown);
    const QSignalBlocker blocker(m_w.searchField);
    m_w.searchField->clear();
    // Entries are added in m_fields order, so a box index is also an index into m_fields for
    // currentField.
    for (const SongSearch::FieldEntry& entry : m_fields)
        m_w.searchField->addItem(NM(entry.text));
    m_w.searchField->setCurrentIndex(0);
    disableNext();
}

SongSearch::Field SongListController::currentField() const {
    const int index = m_w.searchField->currentIndex();
    // An empty box (index -1) or a stale index gives a default Field.
    return index >= 0 && index < m_fields.size() ? m_fields[index].field : SongSearch::Field{};
}

void SongListController::Hledej() {
    // The search bar opens only while the song list panel is visible.
    if (!m_w.songListPanel->isVisible())
        return;
    if (!m_w.searchBar->isVisible()) {
        m_w.searchBar->show();
        m_w.searchSpacer->show();
    }
    m_w.searchText->setFocus();
}

QVector<int> SongListController::shownRows() const {
    QVector<int> rows;
    // Without a filter every song row counts, in grid order. For example, 5 grid rows give [1, 2,
    // 3, 4].
    if (!m_w.songGrid->isRowFilterActive()) {
        const int count = m_w.songModel->gridRowCount();
        rows.reserve(qMax(0, count - 1));
        for (int r = 1; r < count; ++r)
            rows.append(r);
        return rows;
    }
    const int shown = m_w.songGrid->shownRowCount();
    rows.reserve(shown);
    // With a filter, shown positions 1..shown are mapped back to grid rows in display order.
    for (int p = 1; p <= shown; ++p)
        rows.append(m_w.songGrid->shownGridRow(p));
    return rows;
}

void SongListController::BitBtn1Click() {
    // The status line is cleared even when the search text is empty.
    m_host.showSongListStatus(QString(), false);
    const QString needle = m_w.searchText->text();
    if (needle.isEmpty())
        return;
    // Text, field and song-text index are stored so that Next repeats this query even though the
    // box may change.
    m_textHitIndex = -1;
    m_searchedText = needle;
    m_searchedField = currentField();
    if (m_searchedField.kind == SongSearch::Field::Notebook) {
        notebookFind(false);
        return;
    }
    // m_searchTexts caches each song text's search form between calls.
    const SongSearch::Hit hit = SongSearch::find(m_w.songModel->table(), shownRows(), needle,
                                                 m_searchedField, 0, 0, &m_searchTexts);
    if (!hit.isValid()) {
        Odbarvit();
        SMS(NM(100001321));
        disableNext();
        return;
    }
    showHit(hit);
}

void SongListController::BitBtn2Click() {
    if (m_searchedField.kind == SongSearch::Field::Notebook) {
        notebookFind(true);
        return;
    }
    // The persistent index follows the song through sorts. Its model row is turned back into a
    // grid row, and then into a 0-based index in shownRows.
    const int row = m_lastHitRow.isValid() ? StringTableModel::gridRowOf(m_lastHitRow.row()) : -1;
    const int position = row >= 1 ? m_w.songGrid->shownPosition(row) - 1 : -1;
    // A removed hit row or one the filter now hides gives no position, so the search ends.
    if (position < 0) {
        disableNext();
        return;
    }
    // A song-text hit first looks for the next occurrence in the same text. After occurrence 2,
    // for example, the search resumes at 3.
    if (m_lastHitColumn == SongTextColumn && m_textHitIndex >= 0) {
        const SongSearch::TextHit again = SongSearch::findInSongText(
            m_w.songModel->cell(SongTextColumn, row), m_searchedText, m_textHitIndex + 1);
        if (again.isValid()) {
            m_textHitIndex = again.index;
            m_host.showSongTextHit(again.rawStart, again.rawEnd);
            return;
        }
    }
    // Only when the text has no further occurrence does the search move past the last hit's cell
    // in the shown rows.
    const SongSearch::Hit hit =
        SongSearch::findNext(m_w.songModel->table(), shownRows(), m_searchedText, m_searchedField,
                             {position, row, m_lastHitColumn}, &m_searchTexts);
    if (!hit.isValid()) {
        Odbarvit();
        SMS(NM(100001325));
        disableNext();
        return;
    }
    showHit(hit);
}

void SongListController::showHit(const SongSearch::Hit& hit) {
    // The previous hit's mark is cleared before the new one is set.
    Odbarvit();
    m_w.songGrid->selectGridRow(hit.gridRow, true);
    // The row is held as a persistent index so that later sorts or inserts keep Next on this song.
    m_lastHitRow = m_w.songModel->index(StringTableModel::modelRowOf(hit.gridRow), 0);
    m_lastHitColumn = hit.column;
    m_textHitIndex = -1;
    // A hit in a hidden column cannot be marked, so the status names the column by its header text
    // from grid row 0, in red.
    if (hit.column != SongTextColumn && !isColumnShown(hit.column)) {
        m_host.showSongListStatus(NM(100001322) + u' ' + m_w.songModel->cell(hit.column, 0) +
                                      QStringLiteral(", ") + NM(100001323),
                                  true);
    } else if (hit.column != SongTextColumn) {
        markCell(hit.column, hit.gridRow);
    }
    m_w.nextButton->setEnabled(true);
    if (hit.column == SongTextColumn) {
        // For a song-text hit, the editor shows the first occurrence, and its index seeds the next
        // Next.
        const SongSearch::TextHit text = SongSearch::findInSongText(
            m_w.songModel->cell(SongTextColumn, hit.gridRow), m_searchedText, 0);
        if (text.isValid()) {
            m_textHitIndex = text.index;
            m_host.showSongTextHit(text.rawStart, text.rawEnd);
        }
    }
}

void SongListController::markCell(int column, int gridRow) {
    StringTableModel::CellStyle style = m_w.songModel->cellStyle(column, gridRow);
    // Only the font flags change; the background (the rating colour) stays.
    style.font = StringTableModel::Bold | StringTableModel::Italic | StringTableModel::Underline;
    m_w.songModel->setCellStyle(column, gridRow, style);
    // The marked cell is remembered by persistent index so Odbarvit finds it after a sort.
    m_markedCell = m_w.songModel->index(StringTableModel::modelRowOf(gridRow), column);
    const int position = m_w.songGrid->shownPosition(gridRow);
    // A position below 1 means the row is not shown, so nothing is scrolled. The view's rows are
    // 0-based, hence position - 1.
    if (position >= 1)
        m_w.songGrid->scrollTo(m_w.songGrid->model()->index(position - 1, column));
}

void SongListController::Odbarvit() {
    // Only the search mark goes: colours (the rating colours) stay.
    if (m_markedCell.isValid()) {
        // The persistent index gives the cell's current model row, which is converted back to its
        // grid row.
        const int row = StringTableModel::gridRowOf(m_markedCell.row());
        StringTableModel::CellStyle style = m_w.songModel->cellStyle(m_markedCell.column(), row);
        style.font = {};
        m_w.songModel->setCellStyle(m_markedCell.column(), row, style);
    }
    m_markedCell = QPersistentModelIndex();
    // Restyling cells can reveal hidden columns, so they are hidden again.
    HideCol();
}

void SongListController::closeSearchBar() {
    m_w.searchBar->hide();
    m_w.searchSpacer->hide();
    Odbarvit();
}

void SongListController::disableNext() {
    // Clearing the last hit makes BitBtn2Click stop until a new search finds something.
    m_w.nextButton->setEnabled(false);
    m_lastHitRow = QPersistentModelIndex();
    m_textHitIndex = -1;
}

void SongListController::notebookFind(bool again) {
    m_host.showNotebookPage();
    QTextDocument* document = m_w.notebook->document();
    const QTextCursor current = m_w.notebook->textCursor();
    // A repeat search starts one character past the current match, so it is not found again. For
    // example, a selection at 10 means searching from 11.
    const int from = again ? current.selectionStart() + 1 : 0;
    const QTextCursor found = document->find(m_searchedText, from);
    if (!found.isNull()) {
        m_w.notebook->setTextCursor(found);
        m_w.nextButton->setEnabled(true);
        return;
    }
    SMS(NM(100001321));
    // When a repeat search fails, the selection collapses so the old match no longer looks
    // current.
    if (again) {
        QTextCursor empty = current;
        empty.clearSelection();
        m_w.notebook->setTextCursor(empty);
    }
    m_w.nextButton->setEnabled(false);
}

// --- Record checks ----------------------------------------------------------------------------

void SongListController::markMissing(int column, const QList<int>& gridRows, bool on) {
    const int rows = m_w.songModel->gridRowCount();
    // Every song row of the column is reset first, so rows missing from gridRows lose any earlier
    // mark.
    for (int row = 1; row < rows; ++row) {
        StringTableModel::CellStyle style = m_w.songModel->cellStyle(column, row);
        style.font = {};
        m_w.songModel->setCellStyle(column, row, style);
    }
    if (on) {
        for (int row : gridRows) {
            StringTableModel::CellStyle style = m_w.songModel->cellStyle(column, row);
            style.font = StringTableModel::Bold | StringTableModel::Italic;
            m_w.songModel->setCellStyle(column, row, style);
        }
    }
    // An invalid QColor gives the header back its normal background.
    m_w.songModel->setHeaderBackground(column, on ? QColor(255, 0, 0) : QColor());
}

void SongListController::scrollToColumn(int column) {
    // With no current row, row 1's position is used.
    const int position = m_w.songGrid->shownPosition(qMax(1, m_w.songGrid->currentGridRow()));
    if (position >= 1)
        m_w.songGrid->scrollTo(m_w.songGrid->model()->index(position - 1, column));
}

void SongListController::colourByRating(bool on) {
    const int rows = m_w.songModel->gridRowCount();
    const int columns = m_w.songModel->gridColumnCount();
    const int ratingColumn = column(SongColumn::Evaluation);
    for (int row = 1; row < rows; ++row) {
        // An invalid QColor removes the rating colour, giving the cell the grid's normal
        // background.
        const QColor colour =
            on ? Ratings::colour(m_w.songModel->cell(ratingColumn, row)) : QColor();
        for (int c = 0; c < columns; ++c) {
            StringTableModel::CellStyle style = m_w.songModel->cellStyle(c, row);
            style.background = colour;
            m_w.songModel->setCellStyle(c, row, style);
        }
    }
    m_w.songGrid->setSelectionMode(on ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
}

bool SongListController::selectSongRow(int row) {
    return m_w.songGrid->selectGridRow(row, true);
}
