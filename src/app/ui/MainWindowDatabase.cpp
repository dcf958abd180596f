// The main window's side of the open song database: the song grid, the database selector, the
// database view the session drives and the widths the settings remember.
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "database/SongDatabase.h"
#include "database/ui/SongListController.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/WindowGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

// The song table is owned by the database object; the window only forwards to it.
const StringTable& TForm1::songTable() const {
    return m_database->songTable();
}

void TForm1::setSongTable(StringTable table) {
    m_database->setSongTable(std::move(table));
}

DatabaseView& TForm1::databaseView() {
    return *m_databaseView;
}

// --- The database view ----------------------------------------------------------------------

void MainWindowDatabaseView::prepareSongGridForLoad() {
    // Before a load, every column is shown and the selection is cleared, so the new table starts
    // from a neutral grid.
    w.m_windowLayout->showAllSongListColumns();
    w.AdvStringGrid1->clearGridSelection();
}

void MainWindowDatabaseView::songTableLoaded() {
    // Row 0 is the header, so songs = rowCount - 1, clamped to 0 for an empty table. The current
    // row is set to 1 even when there are no songs.
    const int songs = qMax(0, w.songTable().rowCount() - 1);
    w.m_songList->afterLoad();
    w.HlavickaPopis();
    w.m_currentSongRow = 1;
    if (songs > 0) {
        // The row change renders nothing: the song is rendered once, below.
        const QScopedValueRollback suppress(w.m_refreshSuppressed, true);
        // Row 1 is selected with refreshes suppressed. The rollback restores the flag at the end
        // of the if block, so the Refresh below renders the song once.
        w.AdvStringGrid1->selectGridRow(1, true);
    }
    w.Refresh();
}

void TForm1::HlavickaPopis() {
    // The title is "title version - path". Label3 shows the grid's shown row count, which under a
    // filter can be smaller than the song count.
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(applicationTitle(), QString::fromLatin1(SongDatabase::ProgramVersion),
                            m_database->currentFile()));
    Label3->setText(QString::number(AdvStringGrid1->shownRowCount()));
}

void MainWindowDatabaseView::resetSongListColumnWidths() {
    // Widths are reset first, then written to the settings, so the saved widths are the default
    // ones.
    w.m_songList->DefaultSize();
    UlozNastaveniSloupcu(w.m_settingsPath, *w.m_windowLayout);
}

void MainWindowDatabaseView::resetSongListZoom() {
    w.m_songList->NulujZvetseni();
}

void MainWindowDatabaseView::reapplySongListZoom() {
    // The zoom is reapplied only while the list is enlarged; the step comes from ComboBox5's text.
    if (w.m_songList->isEnlarged())
        w.m_songList->NastaveniVelikostiFontu(SongList::rowScaleStep(w.ComboBox5->currentText()));
}

void MainWindowDatabaseView::logLine(const QString& text) {
    Logovani(text);
}

void MainWindowDatabaseView::showSavedState(bool saved) {
    // An unsaved database turns the selector red with white text and the frame red. A saved one
    // gets a white selector and the program colour; the "unsaved" property mirrors the state.
    const QString css = saved ? QStringLiteral("background: white;")
                              : QStringLiteral("background: #ff0000; color: white;");
    w.ComboBox6->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(css));
    QPalette framePalette = w.Panel16->palette();
    framePalette.setColor(QPalette::Window, saved ? w.m_programColour : QColor(255, 0, 0));
    w.Panel16->setPalette(framePalette);
    w.ComboBox6->setProperty("unsaved", !saved);
}

void MainWindowDatabaseView::makeSongListActive() {
    w.setActiveList(TForm1::ActiveList::SongList);
    w.JakyPanelSeUkazuje(true);
}

void MainWindowDatabaseView::refillDatabaseSelector() {
    w.ListDatabazi();
}

void MainWindowDatabaseView::showStatus(const QString& text, StatusColor color) {
    w.showStatusText(text, color);
}

void MainWindowDatabaseView::storeEditorText() {
    w.m_editor->flushEditor();
}

void MainWindowDatabaseView::restartAutomaticCopy() {
    // Stop then start restarts the full interval; nothing happens when automatic copy is off.
    if (w.m_programSettings.automaticCopy) {
        w.Timer4->stop();
        w.Timer4->start();
    }
}

std::optional<DatabaseView::PendingEdit> MainWindowDatabaseView::pendingEditorEdit() const {
    return w.m_editor->pendingEdit();
}

void MainWindowDatabaseView::currentFileChanged() {
    w.HlavickaPopis();
}

bool MainWindowDatabaseView::isTrainingMode() const {
    return w.currentPage() == TForm1::Trenovani;
}

// --- The database selector ------------------------------------------------------------------

void TForm1::ListDatabazi() {
    // While the flag is set, selectorChanged ignores the index changes that clear and addItems
    // emit.
    m_selectorFilling = true;
    ComboBox6->clear();
    const QStringList names = DatabaseSession::selectorNames();
    ComboBox6->addItems(names);
    // The index is looked up before any placeholder is added. With no databases, "Not exists" sits
    // at index 0; a name that is not found also selects 0.
    const int current = names.indexOf(QFileInfo(m_database->currentFile()).completeBaseName());
    if (names.isEmpty())
        ComboBox6->addItem(QStringLiteral("Not exists"));
    ComboBox6->setCurrentIndex(current >= 0 ? current : 0);
    // Remembered so that restoreDatabaseSelector can return to this entry after a failed switch.
    m_selectorIndex = ComboBox6->currentIndex();
    m_selectorFilling = false;
    fitDatabaseSelector();
}

void TForm1::fitDatabaseSelector() {
    // Wide enough for the longest name within reason; the tooltip always gives the full name.
    int longest = 0;
    for (int i = 0; i < ComboBox6->count(); ++i)
        longest = qMax(longest, ComboBox6->fontMetrics().horizontalAdvance(ComboBox6->itemText(i)));
    // Example: longest 150 gives 198; 50 gives 98, raised to 116; 300 gives 348, cut to 260.
    const int width = qBound(116, longest + 48, 260);
    // A one-row toolbar is switched to two rows while Panel16 is resized, then back to one row.
    const bool folded = m_toolbarOneRow;
    if (folded)
        MenuDvaRadky();
    Panel16->setGeometry(Panel16->x(), Panel16->y(), width, Panel16->height());
    if (folded)
        MenuJedenRadek();
    ComboBox6->setToolTip(NM(100000031) + QStringLiteral(": ") + ComboBox6->currentText());
}

void TForm1::selectorChanged(int index) {
    // Index -1 comes from an emptied combo box.
    if (m_selectorFilling || index < 0)
        return;
    const QString entry = ComboBox6->itemText(index);
    const QString fileName = entry + QStringLiteral(".db2");
    // An entry whose .db2 file no longer exists is reported, and the selector returns to the
    // previous entry.
    if (!QFileInfo(DatabaseSession::pathOf(fileName)).isFile()) {
        SMS(NM(100001141) + u' ' + fileName + u' ' + NM(100000826) + u'.');
        restoreDatabaseSelector();
        return;
    }
    Panel13->setEnabled(false);
    // The database is opened only if the save question lets the user leave. Either refusal or a
    // failed open restores the previous entry, and Panel13 stays disabled meanwhile.
    const bool opened = askToSaveBeforeLeaving() && m_database->OtevritDatabazi(true, entry);
    Panel13->setEnabled(true);
    if (!opened)
        restoreDatabaseSelector();
    // Updated on both paths, so after a failure it keeps the restored index.
    m_selectorIndex = ComboBox6->currentIndex();
    fitDatabaseSelector();
}

bool TForm1::askToSaveBeforeLeaving() {
    return m_database->askToSave(100001148);
}

void TForm1::restoreDatabaseSelector() {
    // Guarded so that restoring the index does not start another switch.
    m_selectorFilling = true;
    ComboBox6->setCurrentIndex(m_selectorIndex);
    m_selectorFilling = false;
}

// --- Widths remembered in the settings ------------------------------------------------------

bool MainWindowLayoutHost::isMaximized() const {
    return w.isMaximized();
}

void MainWindowLayoutHost::maximize() {
    w.showMaximized();
}

QRect MainWindowLayoutHost::windowRect() const {
    return w.geometry();
}

void MainWindowLayoutHost::setWindowRect(const QRect& rect) {
    w.setGeometry(rect);
}

QSize MainWindowLayoutHost::screenSize() const {
    const QScreen* s = w.screen() ? w.screen() : QApplication::primaryScreen();
    // Falls back to the primary screen, and to 1920x1080 when no screen is available.
    return s ? s->size() : QSize(1920, 1080);
}

int MainWindowLayoutHost::panelWidth(Panel panel) const {
    switch (panel) {
    case LeftArea:
        return w.Panel22->width();
    case SongListPanel:
        return w.Panel5->width();
    case PlaylistPanel:
        return w.Panel21->width();
    }
    // Reached only for a value outside the three panels.
    return 0;
}

void MainWindowLayoutHost::setPanelWidth(Panel panel, int width) {
    if (panel == LeftArea) {
        // Before the splitter has a width, the window width is used. Example: total 1200 and width
        // 300 give {300, 900}.
        const int total = w.Splitter1->width() > 0 ? w.Splitter1->width() : w.width();
        w.Splitter1->setSizes({width, qMax(0, total - width)});
    } else {
        QList<int> sizes = w.Splitter3->sizes();
        const int index = panel == SongListPanel ? 0 : 1;
        // Splitter3 is changed only with exactly two panes; the other pane gets the rest of the
        // current total. Example: {400, 600} with PlaylistPanel 250 gives {750, 250}.
        if (sizes.size() == 2) {
            const int total = sizes[0] + sizes[1];
            sizes[index] = width;
            sizes[1 - index] = qMax(0, total - width);
            w.Splitter3->setSizes(sizes);
        }
    }
}

int MainWindowLayoutHost::songListColumnWidth(int column) const {
    return w.AdvStringGrid1->columnWidth(column);
}

int MainWindowLayoutHost::playlistColumnWidth(int column) const {
    return w.AdvStringGrid2->columnWidth(column);
}

void MainWindowLayoutHost::showAllSongListColumns() {
    // Unhides every column; hideChosenSongListColumns below hides the chosen ones again.
    for (int c = 0; c < w.AdvStringGrid1->model()->columnCount(); ++c)
        w.AdvStringGrid1->setColumnHidden(c, false);
}

void MainWindowLayoutHost::hideChosenSongListColumns() {
    w.m_songList->HideCol();
}
