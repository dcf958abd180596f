// The stage's set-up, texts and screen-saver request, and the left margin of full screen.
#include "app/ui/stage/StageController.h"

#include "app/ui/stage/QuickPanel.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>

namespace {

// Hints of the stage's buttons on the song page's strip and the full-screen bar.
struct ButtonHint {
    // The number of a stage button as the host's `stageButton` finds it, and the id of its hint
    // text for `NM`.
    int number;
    int hint;
};
constexpr ButtonHint buttonHints[] = {
    {43, 100040101},  {48, 100040102}, {75, 100000174}, {108, 100000173}, {93, 100000174},
    {110, 100000173}, {41, 100040106}, {80, 100040106}, {90, 100040105},
};

// The width of the left margin `Panel6`.
constexpr int MarginWidth = 9;

} // namespace

StageController::StageController(StageHost& host, const StageControls& controls,
                                 MainActions& actions, PlayerEngine& player,
                                 const ProgramSettings& settings,
                                 std::unique_ptr<ScreenSaverService> screenSaver, QObject* parent)
    : QObject(parent), m_host(host), m_c(controls), m_actions(actions), m_player(player),
      m_settings(settings), m_surface(*controls.page), m_scroll(m_surface, m_clock),
      m_awake(std::make_unique<ScreenAwake>(std::move(screenSaver))) {
    // `NactiPopisky` sets hints on `jumpTop`, `TrackBar2`, `Label2` and `Panel6`, which start null
    // and are created by the wire steps, so it comes last.
    wireScroll();
    wireFullScreen();
    wireQuickPanel();
    NactiPopisky();
}

StageController::~StageController() = default;

void StageController::NactiPopisky() {
    // Buttons the host does not know are skipped. 75 and 93 share a hint, as do 108 and 110.
    for (const ButtonHint& b : buttonHints)
        if (QToolButton* button = m_host.stageButton(b.number))
            button->setToolTip(NM(b.hint));
    jumpTop->setToolTip(NM(100040112));
    jumpBottom->setToolTip(NM(100040113));
    TrackBar2->setToolTip(NM(100040103));
    Label2->setToolTip(NM(100040103));
    Panel6->setToolTip(NM(100040105));
    updateQuickPanelButtons();
}

// --- Screen saver --------------------------------------------------------------------------

void StageController::setScreenSaverService(std::unique_ptr<ScreenSaverService> service) {
    // A new `ScreenAwake` replaces the old one, and `updateScreenAwake` gives it the current
    // wanted state at once.
    m_awake = std::make_unique<ScreenAwake>(std::move(service));
    updateScreenAwake();
}

void StageController::windowClosing() {
    // Set before `updateScreenAwake`, so the wanted state becomes false whatever the setting,
    // scrolling or full screen say.
    m_closing = true;
    StopAutoScroll();
    updateScreenAwake(); // the screen may sleep again
}

void StageController::updateScreenAwake() {
    const bool wanted =
        !m_closing && (m_settings.keepScreenAwake || m_scroll.running() || m_fullScreen);
    m_awake->setWanted(wanted, NM(100000001), NM(100040104));
}

// --- The left margin -----------------------------------------------------------------------

void StageController::placeLeftMargin() {
    // `Panel6` and the lists share a parent, so the lists' x and y put the 9-pixel strip on their
    // left edge at their full height. `raise` keeps it above them.
    const bool shown = m_fullScreen && m_c.leftPanel->isHidden();
    if (shown) {
        Panel6->setGeometry(m_c.lists->x(), m_c.lists->y(), MarginWidth, m_c.lists->height());
        Panel6->raise();
    }
    Panel6->setVisible(shown);
}

// Filters `Panel6`, the left panel and the lists. The base result is returned, so no event is
// swallowed.
bool StageController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel6) {
        // Moving the mouse over the margin in full screen brings the lists back.
        if (event->type() == QEvent::MouseMove && m_fullScreen && m_c.leftPanel->isHidden())
            m_host.showLeftPanel(true);
    } else if (watched == m_c.leftPanel) {
        // Showing or hiding the left panel, and moving or resizing the lists, place the margin
        // again.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            placeLeftMargin();
    } else if (watched == m_c.lists) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            placeLeftMargin();
    }
    return QObject::eventFilter(watched, event);
}
