// The main window's side of the open song database: the song grid, the database selector and
// the widths the settings remember.
#include "app/ui/MainWindow.h"
#include "platform/Log.h"
#include "database/SongDatabase.h"
#include "database/ui/SongListController.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/WindowGeometry.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>

const StringTable& TForm1::songTable() const {
    return m_songModel->table();
}

void TForm1::setSongTable(StringTable table) {
    m_songModel->setTable(std::move(table));
}

void TForm1::prepareSongGridForLoad() {
    showAllSongListColumns();
    AdvStringGrid1->clearGridSelection();
}

void TForm1::songTableLoaded() {
    const int songs = qMax(0, songTable().rowCount() - 1);
    m_songList->afterLoad();
    HlavickaPopis();
    m_currentSongRow = 1;
    if (songs > 0)
        AdvStringGrid1->selectGridRow(1, true);
    Refresh();
}

void TForm1::HlavickaPopis() {
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(applicationTitle(), QString::fromLatin1(SongDatabase::ProgramVersion),
                            m_database->currentFile()));
    Label3->setText(QString::number(AdvStringGrid1->shownRowCount()));
}

void TForm1::resetSongListColumnWidths() {
    m_songList->DefaultSize();
    UlozNastaveniSloupcu(m_settingsPath, *this);
}

void TForm1::resetSongListZoom() {
    m_songList->NulujZvetseni();
}

void TForm1::reapplySongListZoom() {
    if (m_songList->isEnlarged())
        m_songList->NastaveniVelikostiFontu(SongList::rowScaleStep(ComboBox5->currentText()));
}

void TForm1::logLine(const QString& text) {
    Logovani(text);
}

void TForm1::showSavedState(bool saved) {
    const QString css = saved ? QStringLiteral("background: white;")
                              : QStringLiteral("background: #ff0000; color: white;");
    ComboBox6->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(css));
    QPalette framePalette = Panel16->palette();
    framePalette.setColor(QPalette::Window, saved ? m_programColour : QColor(255, 0, 0));
    Panel16->setPalette(framePalette);
    ComboBox6->setProperty("unsaved", !saved);
}

void TForm1::makeSongListActive() {
    setActiveList(ActiveList::SongList);
    JakyPanelSeUkazuje(true);
}

void TForm1::ListDatabazi() {
    m_selectorFilling = true;
    ComboBox6->clear();
    const QStringList names = DatabaseSession::selectorNames();
    ComboBox6->addItems(names);
    const int current = names.indexOf(QFileInfo(m_database->currentFile()).completeBaseName());
    if (names.isEmpty())
        ComboBox6->addItem(QStringLiteral("Not exists"));
    ComboBox6->setCurrentIndex(current >= 0 ? current : 0);
    m_selectorIndex = ComboBox6->currentIndex();
    m_selectorFilling = false;
    fitDatabaseSelector();
}

void TForm1::fitDatabaseSelector() {
    // Wide enough for the longest name within reason; the tooltip always gives the full name.
    int longest = 0;
    for (int i = 0; i < ComboBox6->count(); ++i)
        longest = qMax(longest, ComboBox6->fontMetrics().horizontalAdvance(ComboBox6->itemText(i)));
    const int width = qBound(116, longest + 48, 260);
    const bool folded = m_toolbarOneRow;
    if (folded)
        MenuDvaRadky();
    Panel16->setGeometry(Panel16->x(), Panel16->y(), width, Panel16->height());
    if (folded)
        MenuJedenRadek();
    ComboBox6->setToolTip(NM(100000031) + QStringLiteral(": ") + ComboBox6->currentText());
}

void TForm1::selectorChanged(int index) {
    if (m_selectorFilling || index < 0)
        return;
    const QString entry = ComboBox6->itemText(index);
    const QString fileName = entry + QStringLiteral(".db2");
    if (!QFileInfo(DatabaseSession::pathOf(fileName)).isFile()) {
        SMS(NM(100001141) + u' ' + fileName + u' ' + NM(100000826) + u'.');
        restoreDatabaseSelector();
        return;
    }
    Panel13->setEnabled(false);
    const bool opened = askToSaveBeforeLeaving() && m_database->OtevritDatabazi(true, entry);
    Panel13->setEnabled(true);
    if (!opened)
        restoreDatabaseSelector();
    m_selectorIndex = ComboBox6->currentIndex();
    fitDatabaseSelector();
}

bool TForm1::askToSaveBeforeLeaving() {
    return m_database->askToSave(100001148);
}

void TForm1::restoreDatabaseSelector() {
    m_selectorFilling = true;
    ComboBox6->setCurrentIndex(m_selectorIndex);
    m_selectorFilling = false;
}

// --- Widths remembered in the settings ------------------------------------------------------

int TForm1::panelWidth(Panel panel) const {
    switch (panel) {
    case LeftArea:
        return Panel22->width();
    case SongListPanel:
        return Panel5->width();
    case PlaylistPanel:
        return Panel21->width();
    }
    return 0;
}

void TForm1::setPanelWidth(Panel panel, int width) {
    if (panel == LeftArea) {
        const int total = Splitter1->width() > 0 ? Splitter1->width() : this->width();
        Splitter1->setSizes({width, qMax(0, total - width)});
    } else {
        QList<int> sizes = Splitter3->sizes();
        const int index = panel == SongListPanel ? 0 : 1;
        if (sizes.size() == 2) {
            const int total = sizes[0] + sizes[1];
            sizes[index] = width;
            sizes[1 - index] = qMax(0, total - width);
            Splitter3->setSizes(sizes);
        }
    }
}

int TForm1::songListColumnWidth(int column) const {
    return AdvStringGrid1->columnWidth(column);
}

int TForm1::playlistColumnWidth(int column) const {
    return AdvStringGrid2->columnWidth(column);
}

void TForm1::showAllSongListColumns() {
    for (int c = 0; c < AdvStringGrid1->model()->columnCount(); ++c)
        AdvStringGrid1->setColumnHidden(c, false);
}

void TForm1::hideChosenSongListColumns() {
    m_songList->HideCol();
}
