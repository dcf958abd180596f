// Modes, panels, the quick panel, toolbar folding and stepping through songs.
#include "app/QuickPanelContent.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "database/SongDatabase.h"
#include "editor/ui/EditorPageController.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsBackup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The settings section where the quick panel choice is written.
constexpr char S[] = "Nastaveni";
// Marks the widgets that MenuJedenRadek moved, so MenuDvaRadky moves back exactly those.
constexpr int FoldTag = 5555;
// The toolbar folds into one row above this window width; the second row's controls then move
// right by the fold shift, just past the database selector (the width grows with the shift).
constexpr int FoldWidth = 1270;
constexpr int FoldShift = 700;
// The name of the dynamic property that carries the fold tag.
const char* const TagProperty = "tag";

} // namespace

void TForm1::wireActions() {
    // Each named action is enabled here before its triggered signal is connected.
    auto wire = [this](const char* name, auto slot) {
        QAction* a = action(QString::fromLatin1(name));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, slot);
    };
    wire("Program_Konec", [this] { close(); });
    wire("Program_Zaloha_Nastaveni",
         [this] { ZalohaNastaveni(m_settingsPath, *m_settingsBackup); });
    wire("Program_Obnova_Nastaveni",
         [this] { ObnovaNastaveni(m_settingsPath, *m_settingsBackup); });
    wire("Database_Ulozit",
         [this] { m_database->UlozitDatabazi(m_database->currentFile(), true); });
    wire("Ovladani_Editace", [this] { TabSet1->setCurrentIndex(Editace); });
    wire("PredchoziPisen_KEY", [this] { PredchoziPisen(false); });
    wire("DalsiPisen_KEY", [this] { DalsiPisen(false); });
    wire("Ovladani_Refresh", [this] { Refresh(); });

    // A toolbar button runs its action and is enabled exactly when the action is.
    for (auto it = m_speedButtonActions.cbegin(); it != m_speedButtonActions.cend(); ++it) {
        // Keys are button numbers and values are action names.
        QToolButton* button = speedButton(it.key());
        QAction* command = action(it.value());
        connect(button, &QToolButton::clicked, command, &QAction::trigger);
        connect(command, &QAction::changed, button,
                [button, command] { button->setEnabled(command->isEnabled()); });
        // QAction::changed fires only on later changes, so the button takes the action's present
        // state once here.
        button->setEnabled(command->isEnabled());
    }
    // Button 109 switches the quick panel for practice mode and stores the choice. Switching on
    // shows the panel at the current row of whichever list is active.
    connect(speedButton(109), &QToolButton::toggled, this, [this](bool on) {
        m_programSettings.quickPanelInPractice = on;
        WriteBoolC(m_settingsPath, S, "ZobrazovatPlovouciOkno", on);
        if (!on)
            VypniRychlyPanel();
        else
            ZapniRychlyPanel(m_activeList == ActiveList::Playlist ? m_currentPlaylistRow
                                                                  : m_currentSongRow,
                             m_activeList);
    });
    connect(speedButton(111), &QToolButton::clicked, this, &TForm1::SpeedButton111Click);
    connect(speedButton(116), &QToolButton::clicked, this, [this] {
        // Button 116 flips between one list and both lists, then lays the left panel out again.
        setBothPanelsShown(!m_bothPanels);
        JakyPanelSeUkazuje(true);
    });
    // Buttons 5 and 6 step the left panel by 10 px; widenLeftPanel applies the upper limit.
    connect(Button5, &QPushButton::clicked, this, [this] { widenLeftPanel(-10); });
    connect(Button6, &QPushButton::clicked, this, [this] { widenLeftPanel(10); });
    connect(AdvStringGrid1, &StringGrid::rowChanging, this, &TForm1::ZmenitRadek);
    // A sort moves rows; the edit is stored first so the song list shows what was typed.
    connect(m_songModel, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { m_editor->flushEditor(); });
    connect(AdvStringGrid1, &StringGrid::clicked, this,
            [this] { setActiveList(ActiveList::SongList); });
    connect(CheckBox1, &QCheckBox::toggled, AdvStringGrid1, &StringGrid::setSelectWithoutCtrl);
}

// --- Modes ---------------------------------------------------------------------------------

int TForm1::currentPage() const {
    return Notebook1->currentIndex();
}

void TForm1::showPage(int page) {
    // Switching by program has no further effect, so the tab's own handler stays quiet.
    const QSignalBlocker blocker(TabSet1);
    Notebook1->setCurrentIndex(page);
    TabSet1->setCurrentIndex(page);
    m_shownTab = page;
}

void TForm1::TabSet_Editace() {
    showPage(Editace);
}

void TForm1::TabSet_Trenovani() {
    showPage(Trenovani);
}

void TForm1::TabSet_Zapisnik() {
    showPage(Zapisnik);
}

void TForm1::TabSet_NahledTisk() {
    showPage(NahledTisku);
}

// When TabSet1Change returns false, the tab goes back to m_shownTab. It does so through showPage,
// whose blocker stops this handler from running again.
void TForm1::tabChanged(int index) {
    if (!TabSet1Change(index)) {
        showPage(m_shownTab);
        return;
    }
    m_shownTab = index;
    ZmenaTabSetu();
}

bool TForm1::TabSet1Change(int) {
    // Leaving the editor with changed text stores it and shows the song as edited.
    if (m_editor->ExitMemo1())
        Refresh();
    return true;
}

// The notebook follows the tab. In the editor, more than one selected row switches to practice
// mode with a message, one row puts the cursor at the start of the text, and none does nothing.
void TForm1::ZmenaTabSetu() {
    Notebook1->setCurrentIndex(TabSet1->currentIndex());
    m_shownTab = TabSet1->currentIndex();
    switch (currentPage()) {
    case Editace: {
        const QList<int> selected = AdvStringGrid1->selectedGridRows();
        if (selected.size() > 1) {
            TabSet_Trenovani();
            SMS(NM(100001300));
        } else if (selected.size() == 1) {
            Memo1->setFocus();
            Memo1->moveCursor(QTextCursor::Start);
        }
        break;
    }
    case Zapisnik:
        RxRichEdit2->setFocus();
        break;
    case NahledTisku:
        showPrintViewPage();
        break;
    default:
        break;
    }
}

// --- Panels --------------------------------------------------------------------------------

void TForm1::setActiveList(ActiveList list) {
    m_activeList = list;
    // The button's check state is kept in step with the active list. The same holds for button 116
    // in setBothPanelsShown.
    speedButton(111)->setChecked(list == ActiveList::Playlist);
}

void TForm1::setBothPanelsShown(bool both) {
    m_bothPanels = both;
    speedButton(116)->setChecked(both);
}

// false hides the whole left panel. In both-lists mode both lists and the splitter handle are
// shown. Otherwise only the active list is shown. The focus is fixed up afterwards in every case.
void TForm1::JakyPanelSeUkazuje(bool showLeftPanel) {
    if (!showLeftPanel) {
        Panel22->hide();
    } else if (m_bothPanels) {
        Panel22->show();
        Panel5->show();
        Panel21->show();
        Splitter3->handle(1)->show();
    } else {
        Panel22->show();
        const bool playlist = m_activeList == ActiveList::Playlist;
        Panel21->setVisible(playlist);
        Panel5->setVisible(!playlist);
    }
    SpravnyFocus();
}

void TForm1::SpravnyFocus() {
    // Nothing is focused until the first activation has happened.
    if (m_firstActivationPending)
        return;
    const bool songListShown = Panel5->isVisibleTo(this);
    const bool playlistShown = Panel21->isVisibleTo(this);
    // The song list takes the focus when it is shown and either the playlist is hidden or the song
    // list is active. Otherwise the playlist takes it, if shown.
    if (songListShown && (!playlistShown || m_activeList == ActiveList::SongList))
        AdvStringGrid1->setFocus();
    else if (playlistShown)
        AdvStringGrid2->setFocus();
}

void TForm1::widenLeftPanel(int delta) {
    // At least 250 px stay for the rest of the window, for example a 1200 px window allows at most
    // 950. This code sets no lower bound.
    const int maximum = width() - 250;
    m_windowLayout->setPanelWidth(
        WindowLayoutHost::LeftArea,
        qMin(m_windowLayout->panelWidth(WindowLayoutHost::LeftArea) + delta, maximum));
}

// --- Quick panel ---------------------------------------------------------------------------

void TForm1::ZapniRychlyPanel(int row, ActiveList grid) {
    // The panel is wanted only with the practice setting, or in full screen of kind 3. A table
    // with fewer than two rows, or row 0, returns early.
    const bool wanted = m_programSettings.quickPanelInPractice ||
                        (fullScreenOn() && m_programSettings.fullScreenKind == 3);
    const StringTable& table =
        grid == ActiveList::Playlist ? m_playlistModel->table() : m_songModel->table();
    if (!wanted || table.rowCount() < 2 || row < 1)
        return;
    // Stars belong to the song list's current song.
    const QuickPanelContent content = quickPanelContent(
        table, row, grid == ActiveList::SongList ? column(SongColumn::Evaluation) : -1);
    UpravPanelObrazku();
    Panel20->showContent(content, toQColor(m_programSettings.quickPanelColour),
                         m_programSettings.quickPanelMs());
}

void TForm1::VypniRychlyPanel() {
    Panel20->clear();
}

void TForm1::RefreshViditelnostiPanelu() {
    Panel20->restartTimer();
}

// --- Toolbar folding -----------------------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The threshold is FoldWidth plus the extra shift beyond FoldShift. For example, Panel16
    // ending at 795 gives a shift of 800 and a threshold of 1370.
    if (width() > FoldWidth + foldShift() - FoldShift)
        MenuJedenRadek();
    else
        MenuDvaRadky();
}

int TForm1::foldShift() const {
    // Never less than FoldShift, and otherwise 5 px past Panel16's right edge.
    return qMax(FoldShift, Panel16->geometry().right() + 5);
}

// A second call does nothing. Direct children below y 10 (the second row) that are tool buttons,
// combo boxes or sliders are tagged and moved right into the first row, to y 8 for combo boxes and
// y 3 for the rest. The panel then loses 32 px of height.
void TForm1::MenuJedenRadek() {
    if (m_toolbarOneRow)
        return;
    for (QWidget* w : Panel13->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool movable = qobject_cast<QToolButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QSlider*>(w);
        if (!movable || w->y() <= 10)
            continue;
        w->setProperty(TagProperty, FoldTag);
        w->move(w->x() + foldShift(), qobject_cast<QComboBox*>(w) ? 8 : 3);
    }
    Panel13->setFixedHeight(Panel13->height() - 32);
    // The shift used is kept so unfolding moves widgets back by the same amount, even if Panel16
    // has since moved.
    m_appliedFoldShift = foldShift();
    m_toolbarOneRow = true;
}

void TForm1::MenuDvaRadky() {
    if (!m_toolbarOneRow)
        return;
    // The height grows back by 32 before the tagged widgets return to the second row: y 42 for
    // combo boxes, y 37 for the rest. Their tag is cleared.
    Panel13->setFixedHeight(Panel13->height() + 32);
    for (QWidget* w : Panel13->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->property(TagProperty).toInt() != FoldTag)
            continue;
        w->setProperty(TagProperty, 0);
        w->move(w->x() - m_appliedFoldShift, qobject_cast<QComboBox*>(w) ? 42 : 37);
    }
    m_toolbarOneRow = false;
}

// --- Songs ---------------------------------------------------------------------------------

void TForm1::PredchoziPisen(bool showQuickPanel) {
    if (m_activeList == ActiveList::Playlist) {
        // Row 1 is the first row that can be stepped to, so stepping back stops there. The
        // playlist updates its own row number. For the song list only the grid selection is
        // changed here.
        if (m_currentPlaylistRow >= 2) {
            --m_currentPlaylistRow;
            AdvStringGrid2->selectGridRow(m_currentPlaylistRow, true);
        }
    } else if (m_currentSongRow >= 2) {
        AdvStringGrid1->selectGridRow(m_currentSongRow - 1, true);
    }
    if (showQuickPanel)
        ZapniRychlyPanel(m_activeList == ActiveList::Playlist ? m_currentPlaylistRow
                                                              : m_currentSongRow,
                         m_activeList);
}

void TForm1::DalsiPisen(bool showQuickPanel) {
    if (m_activeList == ActiveList::Playlist) {
        // Stepping forward stops at the last row, rowCount() - 1.
        if (m_currentPlaylistRow + 1 < m_playlistModel->table().rowCount()) {
            ++m_currentPlaylistRow;
            AdvStringGrid2->selectGridRow(m_currentPlaylistRow, true);
        }
    } else if (m_currentSongRow + 1 < m_songModel->table().rowCount()) {
        AdvStringGrid1->selectGridRow(m_currentSongRow + 1, true);
    }
    if (showQuickPanel)
        ZapniRychlyPanel(m_activeList == ActiveList::Playlist ? m_currentPlaylistRow
                                                              : m_currentSongRow,
                         m_activeList);
}

void TForm1::ZmenitRadek(int newRow) {
    // The editor is flushed before the row changes, so typed text is stored with the song it was
    // typed for.
    m_editor->flushEditor();
    m_currentSongRow = newRow;
    transposition().rowChanged();
    if (!m_refreshSuppressed)
        Refresh();
}

void TForm1::Refresh() {
    // The editor is flushed first, so the render shows the text as it was typed.
    m_editor->flushEditor();
    m_songPage->render();
}
