#pragma once
// The stage of the main window: automatic scrolling of the song page with its buttons, keys and
// the jumps to the top and the bottom, full screen with the state it restores and the left
// margin that brings the lists back, the quick panel's picture buttons, and the screen kept
// awake. The main window gives it the controls it works on and implements `StageHost` for the
// rest; its stage commands forward here.

#include "app/ui/stage/StageParts.h"
#include "view/QuickPanelLayout.h"

#include <QObject>
#include <functional>
#include <memory>

class MainActions;
class PageView;
class PlayerEngine;
class QMainWindow;
class QLabel;
class QSlider;
class QSplitter;
class QTabBar;
class QToolButton;
class QuickPanel;
struct ProgramSettings;

// What the stage needs of the main window besides its controls.
class StageHost {
public:
    virtual ~StageHost() = default;
    // The page shown and showing one without the effects of a tab change.
    static constexpr int SongPage = 1; // "Trénování"
    virtual int stagePage() const = 0;
    virtual void showStagePage(int page) = 0;
    // On the editor page: stores an edit into its song and shows the song again.
    virtual void storeEditorEdit() = 0;
    // The song page as a user's change of tab shows it.
    virtual void showTrainingPage() = 0;
    // `JakyPanelSeUkazuje`: the song list and playlist panel shown or hidden.
    virtual void showLeftPanel(bool shown) = 0;
    // `SpravnyFocus`: the keyboard focus back on the active list.
    virtual void restoreFocus() = 0;
    // The zoom of the current zoom mode applied again.
    virtual void applyZoom() = 0;
    virtual void clearStatus() = 0;
    // The quick panel: shown for the active list's current row, kept while used, hidden.
    virtual void showQuickPanel() = 0;
    virtual void keepQuickPanel() = 0;
    virtual void hideQuickPanel() = 0;
    // The player's commands as the toolbar runs them.
    virtual void playRecording() = 0;
    virtual void stopRecording() = 0;
    virtual void disableRecordingControls() = 0;
    // The window's numbered buttons (`SpeedButtonN`): the stage adds its own and finds others.
    virtual void addStageButton(int number, QToolButton* button) = 0;
    virtual QToolButton* stageButton(int number) const = 0;
};

// The main window's controls the stage works on.
struct StageControls {
    QMainWindow* window = nullptr;
    QWidget* menuBar = nullptr;         // ActionMainMenuBar1
    QWidget* toolbar = nullptr;         // Panel13
    QWidget* leftPanel = nullptr;       // Panel22
    QWidget* chordList = nullptr;       // ListBox1
    QWidget* statusBar = nullptr;       // StatusBar1
    QTabBar* tabs = nullptr;            // TabSet1
    QWidget* pageStrip = nullptr;       // Panel4, below the song page
    QWidget* fullScreenBar = nullptr;   // Panel18
    QWidget* rightStrip = nullptr;      // Panel15
    QSplitter* lists = nullptr;         // Splitter1: the lists and the pages
    QSplitter* chordSplitter = nullptr; // Splitter2
    PageView* page = nullptr;           // PrintPreview1
    QuickPanel* quickPanel = nullptr;   // Panel20
};

class StageController : public QObject {
    Q_OBJECT
public:
    StageController(StageHost& host, const StageControls& controls, MainActions& actions,
                    PlayerEngine& player, const ProgramSettings& settings,
                    std::unique_ptr<ScreenSaverService> screenSaver, QObject* parent = nullptr);
    ~StageController() override;

    // Automatic scrolling (StageScroll.cpp).
    void RunScroll();
    void StopScroll();
    void StopAutoScroll();
    void RunAutoScroll();
    void SpeedButton108Click();
    void TrackBar2Change(int value);
    // "Skok nahoru" and "Skok dolů": scrolling stops, the song page shows its top or bottom.
    void SkokNahoru();
    void SkokDolu();
    // A song was rendered: its "Tempo" cell sets the speed and scrolling stops.
    void songRendered(const QString& tempo);
    AutoScroll& autoScroll() { return m_scroll; }
    bool mp3FollowOn() const { return m_mp3Follow; }
    QSlider* TrackBar2 = nullptr; // scrolling speed, ms per pixel
    QLabel* Label2 = nullptr;
    QToolButton* jumpTop = nullptr;    // "Skok nahoru"
    QToolButton* jumpBottom = nullptr; // "Skok dolů"

    // Full screen (StageFullScreen.cpp), the lists button of full screen and the left margin
    // `Panel6` whose mouse-over shows the lists in full screen.
    void FullScreen();
    void FullScreenStart();
    void FullScreenStop();
    bool fullScreenOn() const { return m_fullScreen; }
    void SpeedButton90Click();
    QWidget* Panel6 = nullptr;

    // The quick panel's picture buttons (StageQuickPanel.cpp). The commands that are not the
    // stage's own are given by the window: what runs, whether it can run now, and the text that
    // says why not (0: none).
    void setPanelCommand(QuickPanelLayout::Command command, std::function<void()> run,
                         std::function<bool()> enabled = {}, int disabledReason = 0);
    void runPanelCommand(QuickPanelLayout::Command command);
    void updateQuickPanelButtons();
    // `UpravPanelObrazku`: the quick panel's place and strip for the song page's size.
    void UpravPanelObrazku();

    // The desktop's screen saver (tests install a double); the window closing releases it.
    void setScreenSaverService(std::unique_ptr<ScreenSaverService> service);
    bool screenSaverInhibited() const { return m_awake->inhibited(); }
    void windowClosing();

    // The texts of the stage's controls in the current language.
    void NactiPopisky();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireScroll();
    void wireFullScreen();
    void wireQuickPanel();
    void scrollStateShown();
    void followPlayer();
    // Shows the song page at its top-left, after storing a pending edit of the editor page.
    void showSongPageTop();
    void jumpTo(bool bottom);
    // A jump can do something while the page is not there yet or scrolling could be stopped.
    void updateJumpButtons();
    // Asks the desktop to keep the screen awake while scrolling, in full screen or when the
    // setting says so; releases it otherwise.
    void updateScreenAwake();
    // The left margin stands over the song page's left edge in full screen while the lists
    // are hidden.
    void placeLeftMargin();

    struct PanelCommand {
        std::function<void()> run;
        std::function<bool()> enabled;
        int disabledReason = 0;
    };

    StageHost& m_host;
    StageControls m_c;
    MainActions& m_actions;
    PlayerEngine& m_player;
    const ProgramSettings& m_settings;
    PageScrollSurface m_surface;
    WallScrollClock m_clock;
    AutoScroll m_scroll;
    std::unique_ptr<PlayerRecording> m_recording;
    bool m_mp3Follow = false;    // scrolling by the recording runs
    bool m_scrollAndMp3 = false; // scrolling together with the recording runs
    // Scrolling together with the recording starts once its delayed start has run down.
    bool m_fixedAfterCountdown = false;
    QString m_countdownRecording;
    bool m_fullScreen = false;
    FullScreenSnapshot m_was;
    std::unique_ptr<ScreenAwake> m_awake;
    bool m_closing = false;
    QHash<int, PanelCommand> m_panelCommands;
};
