// Automatic scrolling on a hand-moved clock: the fixed speeds, the timed scroll that follows a
// recording (its length, pause, seek, section and tempo), pause and resume, and the interval
// and correction rules.
#include "view/AutoScroll.h"

#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class TestSurface : public ScrollSurface {
public:
    explicit TestSurface(int maximum) : m_maximum(maximum) {}
    int position() const override { return m_position; }
    int maximum() const override { return m_maximum; }
    void setPosition(int p) override { m_position = qBound(0, p, m_maximum); }

private:
    int m_maximum;
    int m_position = 0;
};

class TestClock : public ScrollClock {
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 1000;
};

// A recording that plays on the test clock at a tempo, with pause, seek and a delayed start.
class TestRecording : public RecordingSource {
public:
    TestRecording(const TestClock& clock, double lengthMs) : m_clock(clock), m_length(lengthMs) {}
    RecordingTime recordingTime() const override {
        RecordingTime t;
        t.state = state;
        t.positionMs = position();
        t.lengthMs = m_length;
        t.playingLengthMs = m_length / rate;
        return t;
    }
    double position() const {
        if (state != RecordingTime::Playing)
            return m_at;
        return qMin(m_length, m_at + (m_clock.now - m_since) * rate);
    }
    void play() {
        m_since = m_clock.now;
        state = RecordingTime::Playing;
    }
    void pause() {
        m_at = position();
        state = RecordingTime::Paused;
    }
    void seek(double ms) {
        m_at = ms;
        m_since = m_clock.now;
    }
    void setRate(double r) {
        m_at = position();
        m_since = m_clock.now;
        rate = r;
    }
    RecordingTime::State state = RecordingTime::Stopped;
    double rate = 1.0;

private:
    const TestClock& m_clock;
    double m_length;
    double m_at = 0;
    qint64 m_since = 0;
};

struct Rig {
    explicit Rig(int maximum) : surface(maximum), scroll(surface, clock) {}
    // Lets the timer fire at its interval (plus `lateMs`) until `ms` have passed or scrolling
    // ended; returns the time it ended at (or the end of the run).
    qint64 run(qint64 ms, int lateMs = 0) {
        const qint64 end = clock.now + ms;
        while (clock.now < end && scroll.running()) {
            clock.now += scroll.intervalMs() + lateMs;
            scroll.tick();
        }
        return clock.now;
    }
    TestSurface surface;
    TestClock clock;
    AutoScroll scroll;
};

} // namespace

TEST(AutoScroll, FixedSpeedMovesOnePixelPerIntervalEvenWithLateTicks) {
    // speed (ms per pixel), how late each tick comes, pixels after 10 s
    struct Case {
        int speed, late, pixels;
    } cases[] = {{10, 0, 1000},  {10, 7, 1000}, {50, 0, 200}, {100, 0, 100},
                 {100, 33, 100}, {500, 0, 20},  {1000, 0, 10}};
    for (const Case& c : cases) {
        Rig rig(100000);
        rig.scroll.setSpeed(c.speed);
        ASSERT_TRUE(rig.scroll.toggleFixed());
        const qint64 start = rig.clock.now;
        while (rig.clock.now - start < 10000) {
            rig.clock.now = qMin(start + 10000, rig.clock.now + c.speed + c.late);
            rig.scroll.tick();
        }
        EXPECT_NEAR(rig.surface.position(), c.pixels, 1) << c.speed << " late " << c.late;
        EXPECT_EQ(rig.scroll.intervalMs(), c.speed);
    }
}

TEST(AutoScroll, TempoCellGivesTheSpeedAndSpeedsStayInRange) {
    EXPECT_EQ(AutoScroll::speedOfTempo("250"), 250);
    EXPECT_EQ(AutoScroll::speedOfTempo(""), 100);
    EXPECT_EQ(AutoScroll::speedOfTempo("fast"), 100);
    EXPECT_EQ(AutoScroll::speedOfTempo("12.5"), 100);
    // A cell that holds no tempo scrolls at 100, as the song dialog shows it; a tempo outside
    // the track bar's range is kept within it, so no stored value makes a 0 ms timer.
    EXPECT_EQ(AutoScroll::speedOfTempo("0"), 100);
    EXPECT_EQ(AutoScroll::speedOfTempo("-40"), 100);
    EXPECT_EQ(AutoScroll::speedOfTempo("99999999999999"), 100);
    EXPECT_EQ(AutoScroll::speedOfTempo("5"), 10);
    EXPECT_EQ(AutoScroll::speedOfTempo(" 5000 "), 1000);
    Rig rig(100);
    rig.scroll.setSpeed(0);
    EXPECT_EQ(rig.scroll.speed(), 10);
}

TEST(AutoScroll, ScrollStopsAtTheBottomAndTogglesOff) {
    Rig rig(30);
    rig.scroll.setSpeed(10);
    int finished = 0;
    QObject::connect(&rig.scroll, &AutoScroll::finished, [&] { ++finished; });
    rig.scroll.toggleFixed();
    rig.run(10000);
    EXPECT_EQ(rig.surface.position(), 30);
    EXPECT_FALSE(rig.scroll.running());
    EXPECT_FALSE(rig.scroll.wanted());
    EXPECT_EQ(finished, 1);

    // A second press stops for good; a song that fits stops at the first tick.
    Rig again(1000);
    EXPECT_TRUE(again.scroll.toggleFixed());
    EXPECT_FALSE(again.scroll.toggleFixed());
    EXPECT_FALSE(again.scroll.wanted());
    Rig fits(0);
    fits.scroll.toggleFixed();
    fits.run(1000);
    EXPECT_FALSE(fits.scroll.running());
}

TEST(AutoScroll, PauseKeepsTheWishAndResumeGoesOn) {
    Rig rig(1000);
    rig.scroll.setSpeed(100);
    rig.scroll.startFixed();
    rig.run(1000);
    EXPECT_EQ(rig.surface.position(), 10);
    rig.scroll.pauseOrResume();
    EXPECT_FALSE(rig.scroll.running());
    EXPECT_TRUE(rig.scroll.wanted());
    rig.clock.now += 5000; // paused time does not count
    rig.scroll.tick();
    EXPECT_EQ(rig.surface.position(), 10);
    rig.scroll.pauseOrResume();
    EXPECT_TRUE(rig.scroll.running());
    rig.run(1000);
    EXPECT_EQ(rig.surface.position(), 20);
    // After a stop for good, pause does not resume.
    rig.scroll.stop();
    rig.scroll.pauseOrResume();
    EXPECT_FALSE(rig.scroll.running());
}

TEST(AutoScroll, TimedScrollReachesTheBottomWhenTheRecordingEnds) {
    // From a long interval with correction forced to far more pixels than milliseconds, where
    // the rounded interval would be 0 and the timer runs at 1 ms with growing steps.
    for (int distance : {200, 900, 3000, 20000}) {
        Rig rig(distance);
        rig.scroll.setForceCorrection(true);
        TestRecording recording(rig.clock, 5430);
        recording.play();
        const qint64 start = rig.clock.now;
        rig.scroll.startTimed(recording);
        EXPECT_GE(rig.scroll.intervalMs(), 1);
        const qint64 end = rig.run(20000);
        EXPECT_EQ(rig.surface.position(), distance);
        EXPECT_NEAR(double(end - start), 5430.0, 5430 * 0.02) << distance;
    }
}

TEST(AutoScroll, TimedScrollFollowsPauseSeekAndTempo) {
    Rig rig(2000);
    TestRecording recording(rig.clock, 5430);
    recording.play();
    rig.scroll.startTimed(recording);
    rig.run(1000);
    const int atPause = rig.surface.position();
    EXPECT_NEAR(atPause, 2000 * 1000 / 5430.0, 15);

    recording.pause();
    rig.run(3000);
    EXPECT_EQ(rig.surface.position(), atPause);
    EXPECT_TRUE(rig.scroll.running());

    // A seek to the middle moves the view to the middle at once.
    recording.seek(2715);
    recording.play();
    rig.clock.now += rig.scroll.intervalMs();
    rig.scroll.tick();
    EXPECT_NEAR(rig.surface.position(), 1000, 5);
    // A seek back moves it back.
    recording.seek(500);
    rig.clock.now += rig.scroll.intervalMs();
    rig.scroll.tick();
    EXPECT_NEAR(rig.surface.position(), 2000 * 500 / 5430.0, 5);

    // Tempo 150 % from here: the rest takes two thirds of the time.
    recording.setRate(1.5);
    const qint64 from = rig.clock.now;
    const qint64 end = rig.run(20000);
    EXPECT_NEAR(double(end - from), (5430 - 500) / 1.5, 5430 * 0.02);
    EXPECT_EQ(rig.surface.position(), 2000);
}

TEST(AutoScroll, TempoFromTheStartFinishesInTwoThirdsOfTheTime) {
    Rig rig(1500);
    TestRecording recording(rig.clock, 5430);
    recording.rate = 1.5;
    recording.play();
    const qint64 start = rig.clock.now;
    rig.scroll.startTimed(recording);
    EXPECT_EQ(rig.scroll.intervalMs(), 2); // 3620 ms over 1500 pixels
    const qint64 end = rig.run(20000);
    EXPECT_NEAR(double(end - start), 5430 / 1.5, 5430 * 0.02);
}

TEST(AutoScroll, TimedScrollWaitsForTheDelayedStartAndGivesUpWhenItIsCalledOff) {
    Rig rig(1000);
    TestRecording recording(rig.clock, 10000);
    recording.state = RecordingTime::Waiting;
    int finished = 0;
    QObject::connect(&rig.scroll, &AutoScroll::finished, [&] { ++finished; });
    rig.scroll.startTimed(recording);
    EXPECT_TRUE(rig.scroll.waitingForRecording());
    rig.run(3000);
    EXPECT_EQ(rig.surface.position(), 0);
    recording.play();
    const qint64 start = rig.clock.now;
    const qint64 end = rig.run(20000);
    EXPECT_NEAR(double(end - start), 10000, 200);
    EXPECT_EQ(finished, 1);

    Rig off(1000);
    TestRecording cancelled(off.clock, 10000);
    cancelled.state = RecordingTime::Waiting;
    off.scroll.startTimed(cancelled);
    off.run(500);
    cancelled.state = RecordingTime::Stopped;
    off.run(500);
    EXPECT_FALSE(off.scroll.running());
    EXPECT_FALSE(off.scroll.wanted());
    EXPECT_EQ(off.surface.position(), 0);
}

TEST(AutoScroll, SectionStartsLowerInTheSongAndStoppedRecordingEndsTheScroll) {
    Rig rig(1000);
    TestRecording recording(rig.clock, 10000);
    recording.seek(4000); // section from 40 %
    recording.play();
    rig.scroll.startTimed(recording);
    EXPECT_EQ(rig.surface.position(), 400);
    rig.run(1000);
    EXPECT_NEAR(rig.surface.position(), 500, 5);
    recording.state = RecordingTime::Stopped; // section end or the stop button
    rig.run(200);
    EXPECT_FALSE(rig.scroll.running());
}

TEST(AutoScroll, CorrectionRunsBelow100MsOrWhenForced) {
    // A 3-minute recording over 900 pixels: 200 ms per pixel, no correction unless forced.
    for (bool forced : {false, true}) {
        Rig rig(900);
        rig.scroll.setForceCorrection(forced);
        TestRecording recording(rig.clock, 180000);
        recording.play();
        rig.scroll.startTimed(recording);
        EXPECT_EQ(rig.scroll.intervalMs(), 200);
        // Every tick comes 20 ms late: without correction the view falls behind.
        rig.run(60000, 20);
        const double ideal = 900 * recording.position() / 180000;
        if (forced)
            EXPECT_NEAR(rig.surface.position(), ideal, 2);
        else
            EXPECT_LT(rig.surface.position(), ideal - 20);
    }

    // At 50 ms per pixel the step grows while behind and falls to 0 while ahead.
    Rig rig(3600);
    TestRecording recording(rig.clock, 180000);
    recording.play();
    rig.scroll.startTimed(recording);
    EXPECT_EQ(rig.scroll.intervalMs(), 50);
    rig.clock.now += 240; // a late tick: 4 pixels behind
    rig.scroll.tick();
    EXPECT_EQ(rig.scroll.step(), 2);
    rig.clock.now += 50;
    rig.scroll.tick();
    EXPECT_EQ(rig.scroll.step(), 3);
    rig.surface.setPosition(rig.surface.position() + 40); // scrolled ahead by hand
    for (int i = 0; i < 3; ++i) {
        rig.clock.now += 50;
        rig.scroll.tick();
    }
    EXPECT_EQ(rig.scroll.step(), 0);
}

TEST(AutoScroll, ShortIntervalsUseAPreciseTimerAndNeverZero) {
    Rig rig(20000);
    TestRecording recording(rig.clock, 5430);
    recording.play();
    rig.scroll.startTimed(recording);
    EXPECT_EQ(rig.scroll.intervalMs(), 1);
    EXPECT_EQ(rig.scroll.timer()->timerType(), Qt::PreciseTimer);
    rig.scroll.setSpeed(250);
    EXPECT_FALSE(rig.scroll.timed());
    EXPECT_EQ(rig.scroll.timer()->interval(), 250);
    EXPECT_EQ(rig.scroll.timer()->timerType(), Qt::CoarseTimer);
}
