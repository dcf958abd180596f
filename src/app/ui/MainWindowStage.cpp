// The main window's side of the stage: the controls and window commands it gives the stage
// controller, what the controller asks of the window, and the stage commands other parts of
// the window call.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongChordList.h"
#include "app/ui/SongPage.h"
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "audio/ui/MetronomeStrip.h"
#include "editor/ui/EditorPageController.h"
#include "karaoke/ui/KaraokeTab.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using QuickPanelLayout::Command;

// Passes the stage controller's requests on to the main window it holds by reference. The window
// owns it through m_stageHost, so the reference stays valid for as long as the host exists.
class MainWindowStageHost : public StageHost {
public:
    explicit MainWindowStageHost(TForm1& window) : w(window) {}

    int stagePage() const override { return w.currentPage(); }
    void showStagePage(int page) override { w.showPage(page); }
    // Only an edit on the editor page is stored. The window is refreshed only when flushEditor
    // reports that something was written; on any other page nothing happens.
    void storeEditorEdit() override {
        if (w.currentPage() == TForm1::Editace && w.editor().flushEditor())
            w.Refresh();
    }
    void showTrainingPage() override { w.TabSet_Trenovani(); }
    void showLeftPanel(bool shown) override { w.JakyPanelSeUkazuje(shown); }
    void restoreFocus() override { w.SpravnyFocus(); }
    void applyZoom() override { w.songPage().pageLayout().applyLastZoomMode(); }
    void clearStatus() override { w.showStatusText(QString(), DatabaseView::StatusColor::Black); }
    // The quick panel opens on the current row of whichever list is active: the playlist's row
    // when the playlist is active, otherwise the song list's row, together with that list.
    void showQuickPanel() override {
        const bool playlist = w.activeList() == TForm1::ActiveList::Playlist;
        w.ZapniRychlyPanel(playlist ? w.currentPlaylistRow() : w.currentSongRow(), w.activeList());
    }
    void keepQuickPanel() override { w.RefreshViditelnostiPanelu(); }
    void hideQuickPanel() override { w.VypniRychlyPanel(); }
    void playRecording() override { w.PlayPrehravaniMP3(); }
    void stopRecording() override { w.StopPrehravaniMP3(); }
    void disableRecordingControls() override { w.VypniVsechnyTlacitkaMP3(); }
    // Stage buttons go into the window's speed-button numbering, the same numbering stageButton
    // reads through speedButton.
    void addStageButton(int number, QToolButton* button) override {
        w.addSpeedButton(number, button);
    }
    QToolButton* stageButton(int number) const override { return w.speedButton(number); }

private:
    TForm1& w;
};

// The host is built before the controller, because the controller is given it by reference. Most
// controls are the window's own widgets, but the chord list, the chord splitter and the page view
// come from the song page.
void TForm1::wireStage() {
    m_stageHost = std::make_unique<MainWindowStageHost>(*this);
    StageControls controls;
    controls.window = this;
    controls.menuBar = ActionMainMenuBar1;
    controls.toolbar = Panel13;
    controls.leftPanel = Panel22;
    controls.chordList = m_songPage->chordList().list();
    controls.statusBar = StatusBar1;
    controls.tabs = TabSet1;
    controls.pageStrip = Panel4;
    controls.fullScreenBar = Panel18;
    controls.rightStrip = Panel15;
    controls.lists = Splitter1;
    controls.chordSplitter = m_songPage->pageWidget();
    controls.page = m_songPage->pageView();
    controls.quickPanel = Panel20;
    m_stage = std::make_unique<StageController>(*m_stageHost, controls, *m_actions, player(),
                                                m_programSettings, desktopScreenSaver());

    // The quick panel's buttons for the window's other commands.
    StageController& stage = *m_stage;
    // These commands run window methods the controller does not own: the list switch, the
    // recording player and the song page's column and zoom layouts. ZoomOut and ZoomIn differ only
    // in the step passed, -1 or 1.
    stage.setPanelCommand(Command::SwitchList, [this] { SpeedButton111Click(); });
    stage.setPanelCommand(Command::StartMp3, [this] { PlayPrehravaniMP3(); });
    stage.setPanelCommand(Command::PauseMp3, [this] { PausePrehravaniMP3(); });
    stage.setPanelCommand(Command::StopMp3, [this] { StopPrehravaniMP3(); });
    stage.setPanelCommand(Command::OneColumn,
                          [this] { m_songPage->pageLayout().UdelejJedenSloupec(); });
    stage.setPanelCommand(Command::TwoColumns,
                          [this] { m_songPage->pageLayout().UdelejDvaSloupce(); });
    stage.setPanelCommand(Command::TwoColumnsAlways,
                          [this] { m_songPage->pageLayout().UdelejDvaSloupceVzdy(); });
    stage.setPanelCommand(Command::Zoom100, [this] { m_songPage->pageLayout().Zoom100(); });
    stage.setPanelCommand(Command::ZoomPage, [this] { m_songPage->pageLayout().ZoomStranka(); });
    stage.setPanelCommand(Command::ZoomOut, [this] { m_songPage->pageLayout().ZoomPlusMinus(-1); });
    stage.setPanelCommand(Command::ZoomIn, [this] { m_songPage->pageLayout().ZoomPlusMinus(1); });
    stage.setPanelCommand(Command::EffectsPlayer, [this] { OpenEfektMP3(); });
    // The metronome action may be missing, so its enabled check treats a null action as disabled.
    QAction* metronome = action(QStringLiteral("Ovladani_StartStop_Metronom"));
    stage.setPanelCommand(
        Command::Metronome, [this] { m_metronome->RunMetronom(); },
        [metronome] { return metronome && metronome->isEnabled(); }, 100040110);
    // QAction::changed also fires when the action is enabled or disabled, so the panel's metronome
    // button follows the action's state. The connection is made only when the action exists.
    if (metronome)
        connect(metronome, &QAction::changed, m_stage.get(),
                &StageController::updateQuickPanelButtons);
    // Karaoke plays on the song page the panel sits on, as the page strip's start button does;
    // the buttons can do what the karaoke page's own buttons can.
    stage.setPanelCommand(
        Command::KaraokeStart, [this] { StartKaraoke(); },
        [this] { return karaokeButton(true) && karaokeButton(true)->isEnabled(); }, 100040109);
    // Each karaoke predicate asks karaokeButton twice. Both calls return null before the karaoke
    // tab exists, so the panel button counts as disabled until then.
    stage.setPanelCommand(
        Command::KaraokeStop, [this] { StopKaraoke(true); },
        [this] { return karaokeButton(false) && karaokeButton(false)->isEnabled(); }, 100040109);
    // The key index chosen on the quick panel is handed straight to the transposition controller.
    connect(Panel20, &QuickPanel::keyChosen, this,
            [this](int index) { transposition().TranspoziceZPaneluClick(index); });
}

// The karaoke page's start or stop button, whose state the quick panel's karaoke buttons share.
QAbstractButton* TForm1::karaokeButton(bool start) const {
    // There is no button to share before the karaoke tab exists; the quick panel's predicates read
    // null as disabled.
    if (!m_karaoke)
        return nullptr;
    return start ? static_cast<QAbstractButton*>(m_karaoke->SpeedButton104)
                 : static_cast<QAbstractButton*>(m_karaoke->SpeedButton112);
}

// This does nothing before wireStage has created the stage, unlike FullScreen, FullScreenStart and
// FullScreenStop, which require it.
void TForm1::StopAutoScroll() {
    if (m_stage)
        m_stage->StopAutoScroll();
}

void TForm1::FullScreen() {
    m_stage->FullScreen();
}

void TForm1::FullScreenStart() {
    m_stage->FullScreenStart();
}

void TForm1::FullScreenStop() {
    m_stage->FullScreenStop();
}

// Reports false while no stage exists yet.
bool TForm1::fullScreenOn() const {
    return m_stage && m_stage->fullScreenOn();
}

void TForm1::UpravPanelObrazku() {
    if (m_stage)
        m_stage->UpravPanelObrazku();
}
