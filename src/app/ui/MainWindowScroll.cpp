// Automatic scrolling of the song page: the speed slider and the scroll buttons, the commands
// and keys, the rules that stop scrolling (render, zoom, resize, tab change), and the
// screen-saver request while scrolling.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowStage.h"
#include "app/ui/QuickPanel.h"
#include "audio/PlayerEngine.h"
#include "platform/Messages.h"
#include "print/ui/PageView.h"
#include "settings/LanguageTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

// The scroll buttons of the song page's strip and of the full-screen bar: number, picture,
// hint.
struct ScrollButton {
    // The key in m_speedButtons, part of the object name "SpeedButton<number>", and the number
    // looked up with speedButton().
    int number;
    // A file name under the ":/icons/" resource folder.
    const char* icon;
    // The language-table message id that NactiPopiskyScroll passes to NM for the tooltip.
    int hint;
};
// These are inserted left to right in this order: 43 starts or stops a fixed scroll, 48 pauses, 75
// scrolls by the recording, and 108 scrolls together with it.
constexpr ScrollButton stripButtons[] = {
    {43, "quick-scroll.svg", 100040101},
    {48, "quick-scroll-pause.svg", 100040102},
    {75, "quick-scroll-by-mp3.svg", 100000174},
    {108, "quick-scroll-with-mp3.svg", 100000173},
};
// These full-screen bar buttons are wired to the same slots as 75 and 108.
constexpr ScrollButton barButtons[] = {
    {93, "quick-scroll-by-mp3.svg", 100000174},
    {110, "quick-scroll-with-mp3.svg", 100000173},
};

// The button is parented, so the parent widget owns and deletes it.
QToolButton* scrollButton(QWidget* parent, const ScrollButton& spec, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(spec.number));
    button->setIcon(QIcon(QStringLiteral(":/icons/") + QLatin1String(spec.icon)));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    return button;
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

// Returns a default RecordingTime when the player holds another path or is stopped, and only a
// Waiting state during the countdown. A seek while playing counts as Paused. The playing length
// divides by the rate: a 180000 ms recording at rate 1.5 gives 120000 ms, and a rate of 0 or below
// gives 0.
RecordingTime PlayerRecording::recordingTime() const {
    RecordingTime time;
    if (m_player.currentPath() != m_path)
        return time; // another song's recording
    if (m_player.countdownRunning()) {
        time.state = RecordingTime::Waiting;
        return time;
    }
    switch (m_player.state()) {
    case PlayerState::Playing:
        time.state = m_player.seeking() ? RecordingTime::Paused : RecordingTime::Playing;
        break;
    case PlayerState::Paused:
        time.state = RecordingTime::Paused;
        break;
    case PlayerState::Stopped:
        return time;
    }
    auto& stream = const_cast<PlayerEngine&>(m_player).stream();
    const double rate = stream.rateRatio();
    time.positionMs = m_player.positionSeconds() * 1000;
    time.lengthMs = stream.bytesToSeconds(stream.lengthBytes()) * 1000;
    time.playingLengthMs = rate > 0 ? time.lengthMs / rate : 0;
    return time;
}

// --- Wiring --------------------------------------------------------------------------------

void TForm1::wireScroll() {
    // m_stage is created first. scrollSongShown, StopAutoScroll, NactiPopiskyScroll and
    // updateScreenAwake check it, so they do nothing before this runs.
    m_stage = std::make_unique<StageState>(*PrintPreview1, desktopScreenSaver());
    AutoScroll& scroll = m_stage->scroll;
    scroll.setForceCorrection(m_programSettings.forceScrollCorrection);

    // The strip below the song page: the scroll buttons, then the speed and its value.
    auto* strip = qobject_cast<QBoxLayout*>(Panel4->layout());
    // Starting at count() appends after the strip's existing widgets, and `at` advancing keeps the
    // buttons, slider and label in order.
    int at = strip->count();
    for (const ScrollButton& spec : stripButtons) {
        QToolButton* button = scrollButton(Panel4, spec, 20);
        m_speedButtons.insert(spec.number, button);
        strip->insertWidget(at++, button);
    }
    TrackBar2 = new QSlider(Qt::Horizontal, Panel4);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setRange(AutoScroll::MinimumSpeed, AutoScroll::MaximumSpeed);
    TrackBar2->setValue(AutoScroll::DefaultSpeed);
    TrackBar2->setMinimumWidth(60);
    TrackBar2->setMaximumWidth(110);
    // Right is faster: the slider shows the interval inverted.
    TrackBar2->setInvertedAppearance(true);
    Label2 = new QLabel(QString::number(AutoScroll::DefaultSpeed), Panel4);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The label is wide enough for four digits, so the strip does not shift as the value changes.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    strip->insertWidget(at++, TrackBar2);
    strip->insertWidget(at++, Label2);
    auto* bar = qobject_cast<QBoxLayout*>(Panel18->layout());
    for (const ScrollButton& spec : barButtons) {
        QToolButton* button = scrollButton(Panel18, spec, 18);
        m_speedButtons.insert(spec.number, button);
        // Inserting at count() - 1 places each button before the bar's last item, which stays at
        // the end.
        bar->insertWidget(bar->count() - 1, button);
    }

    // Each slider change updates the label and the speed of AutoScroll.
    connect(TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
    connect(speedButton(43), &QToolButton::clicked, this, &TForm1::RunScroll);
    connect(speedButton(48), &QToolButton::clicked, this, &TForm1::StopScroll);
    for (int n : {75, 93})
        connect(speedButton(n), &QToolButton::clicked, this, &TForm1::RunAutoScroll);
    for (int n : {108, 110})
        connect(speedButton(n), &QToolButton::clicked, this, &TForm1::SpeedButton108Click);
    m_actions->connectCommand("Ovladani_AutoPosun", this, [this] { RunScroll(); });
    m_actions->connectCommand("Ovladani_Zastavit_Posun", this, [this] { StopScroll(); });
    m_actions->connectCommand("Ovladani_AutoPosunPodleMP3", this, [this] {
        // The keyboard commands follow the buttons' enabled state, so a command does nothing when
        // its button is disabled.
        if (speedButton(75)->isEnabled())
            RunAutoScroll();
    });
    m_actions->connectCommand("Ovladani_AutoPosunMP3", this, [this] {
        if (speedButton(108)->isEnabled())
            SpeedButton108Click();
    });

    // Scrolling with the recording is possible while the recording can play.
    const auto followPlayer = [this] {
        // Runs on every PlayerEngine::changed and once at wiring to set the starting state.
        const PlayerButtons b = m_mp3Player->buttons();
        for (int n : {75, 93, 108, 110})
            speedButton(n)->setEnabled(b.play || b.stop);
        // Scrolling together with the recording starts when its delayed start has run down.
        if (m_stage->fixedAfterCountdown && !m_mp3Player->countdownRunning()) {
            // The flag is cleared before the check, so one countdown is handled once. If the same
            // recording did not start, or a scroll is already running, the combined
            // scroll-with-recording mode is dropped.
            m_stage->fixedAfterCountdown = false;
            if (m_mp3Player->started() &&
                m_mp3Player->currentPath() == m_stage->countdownRecording &&
                !m_stage->scroll.running()) {
                showSongPageTop();
                m_stage->scroll.startFixed();
            } else {
                m_stage->scrollAndMp3 = false;
            }
        }
    };
    connect(m_mp3Player.get(), &PlayerEngine::changed, this, followPlayer);
    followPlayer();

    // When a scroll finishes on its own, it no longer follows the recording.
    connect(&scroll, &AutoScroll::finished, this, [this] { m_stage->mp3Follow = false; });
    // Pause has something to do only while scrolling runs or is paused.
    const auto scrollStateShown = [this] {
        // Whether the screen stays awake depends on scroll.running(), so it is re-evaluated on
        // each change of the scroll state.
        updateScreenAwake();
        const bool wanted = m_stage->scroll.wanted();
        action(QStringLiteral("Ovladani_Zastavit_Posun"))->setEnabled(wanted);
        speedButton(48)->setEnabled(wanted);
        Panel20->pictureButton(QuickPanelLayout::Command::PauseScroll)->setEnabled(wanted);
    };
    connect(&scroll, &AutoScroll::runningChanged, this, scrollStateShown);
    connect(&scroll, &AutoScroll::finished, this, scrollStateShown);
    scrollStateShown();
    // What stops scrolling for good: a zoom change, a new size of the page, a change of tab.
    connect(PrintPreview1, &PageView::zoomChanged, this, [this] { StopAutoScroll(); });
    // A new size also returns both scroll bars to the top-left.
    connect(PrintPreview1, &PageView::viewResized, this, [this] {
        StopAutoScroll();
        PrintPreview1->verticalScrollBar()->setValue(0);
        PrintPreview1->horizontalScrollBar()->setValue(0);
    });
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { StopAutoScroll(); });
    NactiPopiskyScroll();
}

void TForm1::NactiPopiskyScroll() {
    // The buttons and slider exist only after wireScroll, and this may run again to re-set the
    // tooltips.
    if (!m_stage)
        return;
    for (const ScrollButton& spec : stripButtons)
        speedButton(spec.number)->setToolTip(NM(spec.hint));
    for (const ScrollButton& spec : barButtons)
        speedButton(spec.number)->setToolTip(NM(spec.hint));
    TrackBar2->setToolTip(NM(100040103));
    Label2->setToolTip(NM(100040103));
}

AutoScroll& TForm1::autoScroll() {
    return m_stage->scroll;
}

bool TForm1::mp3FollowOn() const {
    return m_stage && m_stage->mp3Follow;
}

// --- Commands ------------------------------------------------------------------------------

void TForm1::scrollSongShown(const QString& tempo) {
    if (!m_stage)
        return;
    // The slider's valueChanged carries the tempo's speed to the label and to AutoScroll through
    // TrackBar2Change. Qt emits it only when the value differs.
    TrackBar2->setValue(AutoScroll::speedOfTempo(tempo));
    StopAutoScroll();
    updateScreenAwake();
}

void TForm1::TrackBar2Change(int value) {
    Label2->setText(QString::number(value));
    m_stage->scroll.setSpeed(value);
}

void TForm1::showSongPageTop() {
    // An edit of the editor page is stored and shown before the song scrolls.
    if (currentPage() == Editace && flushEditor())
        Refresh();
    TabSet_Trenovani();
    PrintPreview1->verticalScrollBar()->setValue(0);
    PrintPreview1->horizontalScrollBar()->setValue(0);
}

void TForm1::RunScroll() {
    // Nothing while the recording's delayed start counts down.
    if (m_mp3Player && m_mp3Player->countdownRunning())
        return;
    showSongPageTop();
    // The speed is taken from the slider both when starting and when stopping, and the command
    // toggles between the two.
    m_stage->scroll.setSpeed(TrackBar2->value());
    if (m_stage->scroll.running())
        StopAutoScroll();
    else
        m_stage->scroll.startFixed();
}

void TForm1::StopScroll() {
    if (m_mp3Player && m_mp3Player->countdownRunning())
        return;
    m_stage->scroll.pauseOrResume();
}

void TForm1::StopAutoScroll() {
    if (!m_stage)
        return;
    // Clearing fixedAfterCountdown also drops a scroll that was waiting for the countdown to end.
    m_stage->scroll.stop();
    m_stage->fixedAfterCountdown = false;
    // A paused scroll stopped for good leaves pause nothing to do.
    action(QStringLiteral("Ovladani_Zastavit_Posun"))->setEnabled(false);
    speedButton(48)->setEnabled(false);
    Panel20->pictureButton(QuickPanelLayout::Command::PauseScroll)->setEnabled(false);
}

void TForm1::RunAutoScroll() {
    if (!m_mp3Player || m_mp3Player->countdownRunning())
        return;
    // If the recording file is missing, all player buttons and the four scroll-with-recording
    // buttons are disabled, and the missing path is shown.
    if (!m_mp3Player->currentExists()) {
        VypniVsechnyTlacitkaMP3();
        for (int n : {75, 93, 108, 110})
            speedButton(n)->setEnabled(false);
        SMS(NM(100001187) + u' ' + m_mp3Player->currentPath());
    } else if (m_stage->mp3Follow) {
        // The second press stops both.
        showSongPageTop();
        StopAutoScroll();
        // The player is stopped only while button 66 is enabled.
        if (speedButton(66)->isEnabled())
            StopPrehravaniMP3();
        m_stage->mp3Follow = false;
        m_mp3Player->setFollow(false);
    } else {
        showSongPageTop();
        StopAutoScroll();
        PlayPrehravaniMP3();
        // If playback neither started nor began its countdown, follow mode is not switched on.
        const bool starting = m_mp3Player->started() || m_mp3Player->countdownRunning();
        if (starting) {
            m_stage->mp3Follow = true;
            m_mp3Player->setFollow(true);
            // A song that fits the view plays without scrolling.
            if (PrintPreview1->verticalScrollBar()->maximum() > 0) {
                // A new PlayerRecording replaces the previous one and follows the current path;
                // recordingTime reports nothing for any other path.
                m_stage->recording = std::make_unique<PlayerRecording>(*m_mp3Player);
                m_stage->recording->follow(m_mp3Player->currentPath());
                m_stage->scroll.setForceCorrection(m_programSettings.forceScrollCorrection);
                m_stage->scroll.startTimed(*m_stage->recording);
            }
        }
    }
    if (!m_fullScreen)
        SpravnyFocus();
}

// Toggles a fixed scroll together with playback: the first branch switches both off, and the rest
// switches them on.
void TForm1::SpeedButton108Click() {
    if (!m_mp3Player || m_mp3Player->countdownRunning())
        return;
    if (m_stage->scrollAndMp3) {
        StopAutoScroll();
        StopPrehravaniMP3();
        m_stage->scrollAndMp3 = false;
        return;
    }
    // This check comes after the switch-off branch, so switching off works even while the button
    // is disabled.
    if (!speedButton(108)->isEnabled())
        return;
    StopAutoScroll();
    showSongPageTop();
    PlayPrehravaniMP3();
    m_stage->scrollAndMp3 = true;
    // During the countdown the start is deferred: followPlayer starts the scroll once the
    // countdown ends with this same recording.
    if (m_mp3Player->countdownRunning()) {
        // Scrolling starts with the music.
        m_stage->fixedAfterCountdown = true;
        m_stage->countdownRecording = m_mp3Player->currentPath();
    } else {
        // StopAutoScroll just ran and no countdown is running, so RunScroll starts a fixed scroll
        // rather than stopping one.
        RunScroll();
    }
}

// --- Screen saver --------------------------------------------------------------------------

void TForm1::setScreenSaverService(std::unique_ptr<ScreenSaverService> service) {
    // m_stage is dereferenced here, so this must be called after wireScroll. Any earlier
    // ScreenAwake is replaced.
    m_stage->awake = std::make_unique<ScreenAwake>(std::move(service));
    updateScreenAwake();
}

bool TForm1::screenSaverInhibited() const {
    return m_stage && m_stage->awake->inhibited();
}

void TForm1::updateScreenAwake() {
    if (!m_stage)
        return;
    // For example, scrolling in a window with keepScreenAwake off wants the screen awake, while
    // any state during closing does not.
    const bool wanted = !m_closing && (m_programSettings.keepScreenAwake ||
                                       m_stage->scroll.running() || m_fullScreen);
    m_stage->awake->setWanted(wanted, NM(100000001), NM(100040104));
}
