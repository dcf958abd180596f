#pragma once
// Automatic scrolling of the song page (`Timer3` and its state): at a fixed speed, or timed so
// that the bottom of the song is reached when its recording ends. Headless: it moves a scroll
// surface, asks a clock for the time and the recording for its position, so tests run it on a
// hand-moved clock by calling `tick` instead of waiting for the timer.

#include <QObject>
#include <QString>
#include <QtGlobal>

class QTimer;

// The scrolled view: its vertical position from 0 to `maximum` (the scroll range minus the
// view's height).
class ScrollSurface {
public:
    virtual ~ScrollSurface() = default;
    virtual int position() const = 0;
    virtual int maximum() const = 0;
    virtual void setPosition(int position) = 0;
};

// Milliseconds since an arbitrary fixed start; never decreases.
class ScrollClock {
public:
    virtual ~ScrollClock() = default;
    virtual qint64 nowMs() const = 0;
};

// The recording as timed scrolling follows it. Positions and lengths are on the recording's own
// timeline; `playingLengthMs` is how long the whole recording takes at the current tempo.
struct RecordingTime {
    enum State { Stopped, Waiting, Playing, Paused };
    State state = Stopped; // Waiting: the delayed start still counts down
    double positionMs = 0;
    double lengthMs = 0;
    double playingLengthMs = 0;
};

class RecordingSource {
public:
    virtual ~RecordingSource() = default;
    virtual RecordingTime recordingTime() const = 0;
};

class AutoScroll : public QObject {
    Q_OBJECT
public:
    static constexpr int MinimumSpeed = 10;
    static constexpr int MaximumSpeed = 1000;
    static constexpr int DefaultSpeed = 100;
    // Below this interval the correction always runs in timed mode.
    static constexpr int CorrectionBelowMs = 100;
    // Below this interval the timer is a precise one.
    static constexpr int PreciseBelowMs = 20;

    AutoScroll(ScrollSurface& surface, const ScrollClock& clock, QObject* parent = nullptr);
    ~AutoScroll() override;

    // The speed: milliseconds per pixel (`TrackBar2`), kept within 10..1000.
    int speed() const { return m_speed; }
    // `TrackBar2Change`: timed mode off; the new interval applies at once, also while running.
    void setSpeed(int ms);
    // The record's "Tempo" cell as SongValues::tempo reads it, kept within 10..1000.
    static int speedOfTempo(const QString& tempo);

    // `RunScroll` without its page switching: scrolling at the set speed starts, or stops for
    // good when it runs. True when it started.
    bool toggleFixed();
    // Starts scrolling at the set speed (not a toggle).
    void startFixed();
    // `StopScroll`: pause, or resume a paused scroll (at the last interval, one pixel per
    // interval, without following the recording).
    void pauseOrResume();
    // `StopAutoScroll`: stops for good.
    void stop();
    // Scrolling timed to the recording: waits while the recording's delayed start counts
    // down, then keeps the view where the recording is (pause, seek, section and tempo
    // included). A song that fits the view does not scroll.
    void startTimed(const RecordingSource& recording);
    // "Vynutit vždy korekční funkci na automatický posun podle MP3".
    void setForceCorrection(bool on) { m_forceCorrection = on; }

    // The work of one timer tick; the timer calls it, tests call it after moving the clock.
    void tick();

    bool running() const { return m_running; }
    bool wanted() const { return m_wanted; }
    bool timed() const { return m_timed; }
    bool waitingForRecording() const { return m_timed && m_waiting; }
    // The timer's interval in milliseconds (at least 1).
    int intervalMs() const { return m_intervalMs; }
    // Pixels added by the last tick.
    int step() const { return m_step; }
    // The timed mode's ideal interval in milliseconds per pixel (not rounded).
    double timedPeriodMs() const { return m_periodMs; }
    QTimer* timer() const { return m_timer; }

signals:
    // Scrolling started, paused, resumed or stopped.
    void runningChanged(bool running);
    // The bottom was reached, or the recording timed scrolling followed stopped: scrolling by
    // the recording is over (the recording plays on).
    void finished();

private:
    void startTimer(int intervalMs);
    void setRunning(bool running);
    void anchorFixed();
    void fixedTick();
    void timedTick();
    void beginTimed(const RecordingTime& now);
    void setPeriod(double periodMs);
    // Moves by `step`; true when the bottom was reached (scrolling then ends).
    bool move(int step);

    ScrollSurface& m_surface;
    const ScrollClock& m_clock;
    const RecordingSource* m_recording = nullptr;
    QTimer* m_timer;
    int m_speed = DefaultSpeed;
    int m_intervalMs = DefaultSpeed;
    bool m_running = false;
    bool m_wanted = false;
    bool m_timed = false;
    bool m_waiting = false;
    bool m_forceCorrection = false;
    int m_step = 1;
    // Fixed speed: pixels due are counted from an anchor on the clock, so a late tick catches
    // up instead of slowing the scroll down.
    qint64 m_anchorMs = 0;
    qint64 m_moved = 0;
    // Timed mode.
    double m_periodMs = 0;
    double m_lastRecordingMs = 0;
    qint64 m_lastWallMs = 0;
};
