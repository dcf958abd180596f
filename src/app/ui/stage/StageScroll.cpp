// Automatic scrolling of the song page: the speed slider and the scroll and jump buttons, the
// commands and keys, and the rules that stop scrolling (render, zoom, resize, tab change).
#include "app/ui/MainActions.h"
#include "app/ui/stage/QuickPanel.h"
#include "app/ui/stage/StageController.h"
#include "audio/PlayerEngine.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

// The scroll buttons of the song page's strip and of the full-screen bar: number, picture.
struct ScrollButton {
    // The number becomes the "SpeedButton<number>" name and the key that m_host.stageButton looks
    // it up by.
    int number;
    const char* icon;
};
// The song page strip's buttons, inserted in this order.
constexpr ScrollButton stripButtons[] = {
    {43, "quick-scroll.svg"},
    {48, "quick-scroll-pause.svg"},
    {75, "quick-scroll-by-mp3.svg"},
    {108, "quick-scroll-with-mp3.svg"},
};
// The full-screen bar's buttons; 93 and 110 run the same commands as 75 and 108.
constexpr ScrollButton barButtons[] = {
    {93, "quick-scroll-by-mp3.svg"},
    {110, "quick-scroll-with-mp3.svg"},
};

QToolButton* stripButton(QWidget* parent, const QString& name, const char* icon, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(programIcon(QLatin1String(icon)));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    return button;
}

// For example, 75 gives "SpeedButton75", the form the quick panel parses back into a number.
QString numbered(int number) {
    return QStringLiteral("SpeedButton%1").arg(number);
}

} // namespace

// --- Adapters ------------------------------------------------------------------------------

int PageScrollSurface::position() const {
    return m_view.verticalScrollBar()->value();
}

int PageScrollSurface::maximum() const {
    return m_view.verticalScrollBar()->maximum();
}

void PageScrollSurface::setPosition(int position) {
    m_view.verticalScrollBar()->setValue(position);
}

// A default RecordingTime stands for a stopped or foreign recording: it is returned as it is for
// another song or a stopped player.
RecordingTime PlayerRecording::recordingTime() const {
    RecordingTime time;
    if (m_player.currentPath() != m_path)
        return time; // another song's recording
    // During the delayed start, only the Waiting state is reported, without positions or lengths.
    if (m_player.countdownRunning()) {
        time.state = RecordingTime::Waiting;
        return time;
    }
    switch (m_player.state()) {
    case PlayerState::Playing:
        // While the player seeks, it reports Paused, so timed scrolling does not follow a position
        // in motion.
        time.state = m_player.seeking() ? RecordingTime::Paused : RecordingTime::Playing;
        break;
    case PlayerState::Paused:
        time.state = RecordingTime::Paused;
        break;
    case PlayerState::Stopped:
        return time;
    }
    // stream() is reached through a non-const player, because the player is held by const
    // reference.
    auto& stream = const_cast<PlayerEngine&>(m_player).stream();
    const double rate = stream.rateRatio();
    time.positionMs = m_player.positionSeconds() * 1000;
    time.lengthMs = stream.bytesToSeconds(stream.lengthBytes()) * 1000;
    // The length as heard at the current rate: a 180000 ms recording at rate 1.5 plays for 120000
    // ms. A rate of zero or below gives 0.
    time.playingLengthMs = rate > 0 ? time.lengthMs / rate : 0;
    return time;
}

// --- Wiring --------------------------------------------------------------------------------

void StageController::wireScroll() {
    m_scroll.setForceCorrection(m_settings.forceScrollCorrection);

    // The strip below the song page: the jumps, the scroll buttons, then the speed and its
    // value.
    QWidget* strip = m_c.pageStrip;
    auto* stripLayout = qobject_cast<QBoxLayout*>(strip->layout());
    // Inserting at the layout's current count, then at each following index, appends the new
    // widgets after the strip's existing ones, in the order listed.
    int at = stripLayout->count();
    jumpTop = stripButton(strip, QStringLiteral("SkokNahoru"), "quick-jump-top.svg", 20);
    jumpBottom = stripButton(strip, QStringLiteral("SkokDolu"), "quick-jump-bottom.svg", 20);
    stripLayout->insertWidget(at++, jumpTop);
    stripLayout->insertWidget(at++, jumpBottom);
    for (const ScrollButton& spec : stripButtons) {
        QToolButton* button = stripButton(strip, numbered(spec.number), spec.icon, 20);
        // Registering the button lets the connections below, followPlayer and the quick panel find
        // it by number.
        m_host.addStageButton(spec.number, button);
        stripLayout->insertWidget(at++, button);
    }
    TrackBar2 = new QSlider(Qt::Horizontal, strip);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    // The speed range comes from AutoScroll, so the slider cannot give a speed it rejects.
    TrackBar2->setRange(AutoScroll::MinimumSpeed, AutoScroll::MaximumSpeed);
    TrackBar2->setValue(AutoScroll::DefaultSpeed);
    TrackBar2->setMinimumWidth(60);
    TrackBar2->setMaximumWidth(110);
    // Right is faster: the slider shows the interval inverted.
    TrackBar2->setInvertedAppearance(true);
    Label2 = new QLabel(QString::number(AutoScroll::DefaultSpeed), strip);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Wide enough for four digits, so the label keeps its width as the value changes.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    stripLayout->insertWidget(at++, TrackBar2);
    stripLayout->insertWidget(at++, Label2);
    auto* bar = qobject_cast<QBoxLayout*>(m_c.fullScreenBar->layout());
    for (const ScrollButton& spec : barButtons) {
        QToolButton* button = stripButton(m_c.fullScreenBar, numbered(spec.number), spec.icon, 18);
        m_host.addStageButton(spec.number, button);
        // Inserting before the bar's last item keeps that item at the end.
        bar->insertWidget(bar->count() - 1, button);
    }

    connect(TrackBar2, &QSlider::valueChanged, this, &StageController::TrackBar2Change);
    connect(jumpTop, &QToolButton::clicked, this, &StageController::SkokNahoru);
    connect(jumpBottom, &QToolButton::clicked, this, &StageController::SkokDolu);
    QScrollBar* pageBar = m_c.page->verticalScrollBar();
    connect(pageBar, &QScrollBar::valueChanged, this, &StageController::updateJumpButtons);
    connect(pageBar, &QScrollBar::rangeChanged, this, &StageController::updateJumpButtons);
    // The stage buttons must be registered above before they are looked up here.
    connect(m_host.stageButton(43), &QToolButton::clicked, this, &StageController::RunScroll);
    connect(m_host.stageButton(48), &QToolButton::clicked, this, &StageController::StopScroll);
    for (int n : {75, 93})
        connect(m_host.stageButton(n), &QToolButton::clicked, this,
                &StageController::RunAutoScroll);
    for (int n : {108, 110})
        connect(m_host.stageButton(n), &QToolButton::clicked, this,
                &StageController::SpeedButton108Click);
    m_actions.connectCommand("Ovladani_AutoPosun", this, [this] { RunScroll(); });
    m_actions.connectCommand("Ovladani_Zastavit_Posun", this, [this] { StopScroll(); });
    // A keyboard command is not blocked by a disabled button, so it checks the button itself
    // before scrolling with the recording.
    m_actions.connectCommand("Ovladani_AutoPosunPodleMP3", this, [this] {
        if (m_host.stageButton(75)->isEnabled())
            RunAutoScroll();
    });
    m_actions.connectCommand("Ovladani_AutoPosunMP3", this, [this] {
        if (m_host.stageButton(108)->isEnabled())
            SpeedButton108Click();
    });

    connect(&m_player, &PlayerEngine::changed, this, &StageController::followPlayer);
    // Called once at once, so the recording buttons match the player before its first change.
    followPlayer();
    // When scrolling finishes on its own, the next press of the follow button starts anew instead
    // of stopping.
    connect(&m_scroll, &AutoScroll::finished, this, [this] { m_mp3Follow = false; });
    connect(&m_scroll, &AutoScroll::runningChanged, this, &StageController::scrollStateShown);
    connect(&m_scroll, &AutoScroll::finished, this, &StageController::scrollStateShown);
    // Sets the pause and jump buttons for the state at start.
    scrollStateShown();
    // What stops scrolling for good: a zoom change, a new size of the page, a change of tab.
    connect(m_c.page, &PageView::zoomChanged, this, [this] { StopAutoScroll(); });
    // After a resize, the page goes back to its top-left corner, as well as stopping the scroll.
    connect(m_c.page, &PageView::viewResized, this, [this] {
        StopAutoScroll();
        m_c.page->verticalScrollBar()->setValue(0);
        m_c.page->horizontalScrollBar()->setValue(0);
    });
    connect(m_c.tabs, &QTabBar::currentChanged, this, [this] { StopAutoScroll(); });
}

// Scrolling with the recording is possible while the recording can play.
void StageController::followPlayer() {
    const PlayerButtons b = m_player.buttons();
    // The four recording buttons are usable while the player can either play or stop.
    for (int n : {75, 93, 108, 110})
        m_host.stageButton(n)->setEnabled(b.play || b.stop);
    // Scrolling together with the recording starts when its delayed start has run down.
    if (m_fixedAfterCountdown && !m_player.countdownRunning()) {
        m_fixedAfterCountdown = false;
        if (m_player.started() && m_player.currentPath() == m_countdownRecording &&
            !m_scroll.running()) {
            showSongPageTop();
            m_scroll.startFixed();
        } else {
            m_scrollAndMp3 = false;
        }
    }
}

// Pause has something to do only while scrolling runs or is paused.
void StageController::scrollStateShown() {
    // Whether the screen is kept awake depends on the scroll state, so it is refreshed with each
    // change.
    updateScreenAwake();
    const bool wanted = m_scroll.wanted();
    m_actions.action(QStringLiteral("Ovladani_Zastavit_Posun"))->setEnabled(wanted);
    m_host.stageButton(48)->setEnabled(wanted);
    m_c.quickPanel->pictureButton(QuickPanelLayout::Command::PauseScroll)->setEnabled(wanted);
    updateJumpButtons();
}

// While scrolling runs or is paused, both jump buttons stay enabled, even at the page's ends,
// because a jump also stops scrolling. With no scroll at position 0, only the bottom jump is
// usable, or neither if the maximum is also 0.
void StageController::updateJumpButtons() {
    const QScrollBar* bar = m_c.page->verticalScrollBar();
    const bool wanted = m_scroll.wanted();
    jumpTop->setEnabled(wanted || bar->value() > 0);
    jumpBottom->setEnabled(wanted || bar->value() < bar->maximum());
}

// --- Commands ------------------------------------------------------------------------------

void StageController::songRendered(const QString& tempo) {
    // The speed comes from the new song's tempo; setting the slider also updates the label and the
    // scroll's speed through TrackBar2Change.
    TrackBar2->setValue(AutoScroll::speedOfTempo(tempo));
    StopAutoScroll();
    updateScreenAwake();
}

void StageController::TrackBar2Change(int value) {
    // Moving the slider changes the speed of a running scroll at once.
    Label2->setText(QString::number(value));
    m_scroll.setSpeed(value);
}

void StageController::showSongPageTop() {
    // An edit of the editor page is stored and shown before the song scrolls.
    m_host.storeEditorEdit();
    m_host.showTrainingPage();
    m_c.page->verticalScrollBar()->setValue(0);
    m_c.page->horizontalScrollBar()->setValue(0);
}

void StageController::SkokNahoru() {
    jumpTo(false);
}

void StageController::SkokDolu() {
    jumpTo(true);
}

void StageController::jumpTo(bool bottom) {
    // Scrolling is stopped first, so it does not carry the page away from the jump target.
    StopAutoScroll();
    QScrollBar* bar = m_c.page->verticalScrollBar();
    bar->setValue(bottom ? bar->maximum() : 0);
}

// The command toggles: a running scroll is stopped, otherwise fixed-speed scrolling starts. Either
// way, the page first goes to its top and the speed is taken from the slider.
void StageController::RunScroll() {
    // Nothing while the recording's delayed start counts down.
    if (m_player.countdownRunning())
        return;
    showSongPageTop();
    m_scroll.setSpeed(TrackBar2->value());
    if (m_scroll.running())
        StopAutoScroll();
    else
        m_scroll.startFixed();
}

void StageController::StopScroll() {
    if (m_player.countdownRunning())
        return;
    // Pausing and resuming share one command, which does nothing during the countdown.
    m_scroll.pauseOrResume();
}

void StageController::StopAutoScroll() {
    // Clearing m_fixedAfterCountdown cancels a scroll still waiting for the countdown to end.
    m_scroll.stop();
    m_fixedAfterCountdown = false;
    // A paused scroll stopped for good leaves pause nothing to do.
    scrollStateShown();
}

void StageController::RunAutoScroll() {
    if (m_player.countdownRunning())
        return;
    // A recording file that does not exist disables the recording controls and the four follow
    // buttons, and shows its path in a message.
    if (!m_player.currentExists()) {
        m_host.disableRecordingControls();
        for (int n : {75, 93, 108, 110})
            m_host.stageButton(n)->setEnabled(false);
        SMS(NM(100001187) + u' ' + m_player.currentPath());
    } else if (m_mp3Follow) {
        // The second press stops both.
        showSongPageTop();
        StopAutoScroll();
        // The recording is stopped only while its stop button is usable.
        if (m_host.stageButton(66)->isEnabled())
            m_host.stopRecording();
        m_mp3Follow = false;
        m_player.setFollow(false);
    } else {
        showSongPageTop();
        StopAutoScroll();
        m_host.playRecording();
        // Follow mode starts only when playback started, or will start after its countdown.
        if (m_player.started() || m_player.countdownRunning()) {
            m_mp3Follow = true;
            m_player.setFollow(true);
            // A song that fits the view plays without scrolling.
            if (m_c.page->verticalScrollBar()->maximum() > 0) {
                // A new source bound to the current path each time, so a change to another
                // recording reads as stopped and ends the timed scroll.
                m_recording = std::make_unique<PlayerRecording>(m_player);
                m_recording->follow(m_player.currentPath());
                m_scroll.setForceCorrection(m_settings.forceScrollCorrection);
                m_scroll.startTimed(*m_recording);
            }
        }
    }
    // In full screen, focus is left where it is.
    if (!m_fullScreen)
        m_host.restoreFocus();
}

void StageController::SpeedButton108Click() {
    if (m_player.countdownRunning())
        return;
    // The second press stops both the scroll and the recording, even if the button has since been
    // disabled.
    if (m_scrollAndMp3) {
        StopAutoScroll();
        m_host.stopRecording();
        m_scrollAndMp3 = false;
        return;
    }
    // Direct calls and the key command reach here too, so the button's enabled state is checked
    // again.
    if (!m_host.stageButton(108)->isEnabled())
        return;
    StopAutoScroll();
    showSongPageTop();
    m_host.playRecording();
    m_scrollAndMp3 = true;
    // With a countdown, the path is remembered, and followPlayer starts the scroll once the
    // countdown ends, if the same recording is playing.
    if (m_player.countdownRunning()) {
        // Scrolling starts with the music.
        m_fixedAfterCountdown = true;
        m_countdownRecording = m_player.currentPath();
    } else {
        // StopAutoScroll above left nothing running, so this starts fixed-speed scrolling from the
        // page's top.
        RunScroll();
    }
}
