// The metronome: its settings' ranges, the click track's exact beat grid and accents measured
// from a rendered file, a tempo change from the next beat, and the flash that follows the
// output's played position on a test clock.
#include "audio/MetronomeController.h"
#include "audio/MetronomeSource.h"
#include "audio/SilentSink.h"
#include "audio/SinkClock.h"
#include "audio/SinkProvider.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ProgramRun.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Where clicks start: the first sample above a tenth of full scale after at least 5 ms of
// silence. Found in the measured samples only, never from the code's own schedule.
QVector<qint64> onsets(const QVector<double>& mono, int rate) {
    QVector<qint64> found;
    const qint64 quiet = rate / 200;
    qint64 silent = quiet;
    for (qint64 i = 0; i < mono.size(); ++i) {
        if (std::abs(mono[i]) > 0.1) {
            if (silent >= quiet)
                found.append(i);
            silent = 0;
        } else {
            ++silent;
        }
    }
    return found;
}

class OneSink : public SinkProvider {
public:
    explicit OneSink(ManualSinkClock& clock) : m_clock(clock) {}
    QStringList names() const override { return {"Speakers"}; }
    bool available(int) const override { return true; }
    std::unique_ptr<AudioSink> create(int) override {
        auto sink = std::make_unique<SilentSink>(&m_clock);
        last = sink.get();
        return sink;
    }
    SilentSink* last = nullptr;

private:
    ManualSinkClock& m_clock;
};

QVector<double> render(MetronomeSource& source, qint64 frames) {
    QVector<qint16> samples(frames * 2);
    // Odd request sizes, as an output asks: the grid must not depend on them.
    for (qint64 done = 0; done < frames;) {
        const qint64 chunk = std::min<qint64>(frames - done, 1 + (done * 7919) % 3001);
        EXPECT_EQ(source.pull(samples.data() + 2 * done, chunk), chunk);
        done += chunk;
    }
    return toMono(samples, 2);
}

} // namespace

TEST(MetronomeSettings, ValuesOutsideTheirRangesAreClampedAndIntervalsFollowTheNoteValue) {
    struct Case {
        int bpm, amplitude, beats, note;
        int wantBpm, wantAmplitude, wantBeats, wantNote, wantMs;
    } cases[] = {
        {120, 127, 3, 2, 120, 127, 3, 2, 500},  // 4/4 at 120: 500 ms
        {120, 127, 3, 3, 120, 127, 3, 3, 250},  // eighths
        {120, 127, 3, 0, 120, 127, 3, 0, 2000}, // whole notes
        {300, 127, 3, 5, 300, 127, 3, 5, 25},   // the fastest
        {0, 300, -4, 9, 30, 127, 0, 5, 250},    // tempo 0, a note value past the list
        {7, -3, 40, -1, 30, 1, 31, 0, 8000},    // 7 BPM cannot be set
    };
    for (const Case& c : cases) {
        MetronomeSettings s;
        s.bpm = c.bpm;
        s.amplitude = c.amplitude;
        s.beatsIndex = c.beats;
        s.noteIndex = c.note;
        const MetronomeSettings k = s.clamped();
        EXPECT_EQ(k.bpm, c.wantBpm);
        EXPECT_EQ(k.amplitude, c.wantAmplitude);
        EXPECT_EQ(k.beatsIndex, c.wantBeats);
        EXPECT_EQ(k.noteIndex, c.wantNote);
        EXPECT_EQ(BPMtoMS(s), c.wantMs) << c.bpm << " " << c.note;
    }
}

TEST(MetronomeSettings, DamagedStoredValuesAreReadClamped) {
    TempProgramFolder folder;
    const QString ini = SettingsFile::path();
    ASSERT_TRUE(VytvorNovyINIFile(ini));
    saveMetronomeSettings(ini, MetronomeSettings{96, 64, 2, 3, false});
    EXPECT_EQ(loadMetronomeSettings(ini), (MetronomeSettings{96, 64, 2, 3, false}));
    WriteIntegerC(ini, "Nastaveni", "MSP1", 0);
    WriteIntegerC(ini, "Nastaveni", "MSP2", 500);
    WriteIntegerC(ini, "Nastaveni", "CO3", 17);
    const MetronomeSettings read = loadMetronomeSettings(ini);
    EXPECT_EQ(read.bpm, 30);
    EXPECT_EQ(read.amplitude, 127);
    EXPECT_EQ(read.noteIndex, 5);
}

TEST(MetronomeSource, ClicksLieOnTheExactGridWithAccentsWhereTheMeasurePutsThem) {
    struct Case {
        int bpm, beatsIndex, noteIndex;
        bool accent;
    } cases[] = {{120, 3, 2, true}, {97, 2, 3, true}, {200, 3, 2, false}};
    for (const Case& c : cases) {
        MetronomeSettings s;
        s.bpm = c.bpm;
        s.beatsIndex = c.beatsIndex;
        s.noteIndex = c.noteIndex;
        s.accent = c.accent;
        MetronomeSource source(s);
        const QVector<double> mono = render(source, 44100 * 20);
        const QVector<qint64> found = onsets(mono, 44100);
        const double period = 44100.0 * 240 / (c.bpm * s.noteValue());
        ASSERT_EQ(found.size(), qint64(std::ceil(44100 * 20 / period)));
        for (qint64 k = 0; k < found.size(); ++k) {
            EXPECT_NEAR(double(found[k]), k * period, 1.0) << "beat " << k;
            if (k < 9) {
                const double hz = dominantFrequency(mono, 44100, found[k] / 44100.0,
                                                    found[k] / 44100.0 + 0.02, 300, 900);
                const bool accented = c.accent && k % (c.beatsIndex + 1) == 0;
                EXPECT_NEAR(hz, accented ? 500 : 600, 30) << "beat " << k;
            }
        }
    }
}

TEST(MetronomeSource, ATempoChangePlaysFromTheNextBeatOnwards) {
    MetronomeSource source; // 120 BPM: a beat every 22,050 frames
    QVector<double> mono = render(source, 30000);
    MetronomeSettings slower;
    slower.bpm = 60;
    source.setSettings(slower);
    mono += render(source, 200000);
    const QVector<qint64> found = onsets(mono, 44100);
    ASSERT_GE(found.size(), 5);
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 22050);
    // The beat after the change comes one new interval after the last one.
    EXPECT_EQ(found[2], 22050 + 44100);
    EXPECT_EQ(found[3], 22050 + 2 * 44100);
    // A faster tempo whose next beat is already due plays it at once, then keeps its grid.
    MetronomeSource fast(slower);
    QVector<double> f = render(fast, 30000);
    MetronomeSettings quick;
    quick.bpm = 300; // 8,820 frames
    fast.setSettings(quick);
    f += render(fast, 30000);
    const QVector<qint64> g = onsets(f, 44100);
    ASSERT_GE(g.size(), 4);
    EXPECT_EQ(g[1], 30000);
    EXPECT_EQ(g[2], 30000 + 8820);
}

TEST(MetronomeController, TheFlashFollowsTheBeatsTheOutputHasPlayed) {
    ManualSinkClock clock;
    auto provider = std::make_unique<OneSink>(clock);
    OneSink* sinks = provider.get();
    MetronomeController metronome(std::move(provider));
    QVector<bool> flashes;
    QObject::connect(&metronome, &MetronomeController::flashChanged,
                     [&](bool red) { flashes << red; });
    metronome.RunMetronom();
    ASSERT_TRUE(metronome.isRunning());
    auto at = [&](int ms) {
        clock.advanceMilliseconds(ms);
        sinks->last->pump();
        metronome.updateFlash();
        return metronome.flashRed();
    };
    EXPECT_TRUE(at(1));     // beat 1 has played
    EXPECT_TRUE(at(497));   // 498 ms
    EXPECT_FALSE(at(3));    // 501 ms: beat 2
    EXPECT_TRUE(at(500));   // beat 3
    metronome.setTempo(60); // from the next beat: beat 4 at 1,000 + 1,000 ms
    EXPECT_TRUE(at(990));   // 1,991 ms
    EXPECT_FALSE(at(10));   // 2,001 ms
    EXPECT_EQ(flashes, (QVector<bool>{true, false, true, false}));
    metronome.RunMetronom(); // stops
    EXPECT_FALSE(metronome.isRunning());
    EXPECT_FALSE(metronome.flashRed());
}

TEST(MetronomeCli, FiveMinutesAt120BpmStayOnTheGridWithinOneSample) {
    QTemporaryDir dir;
    const QString out = dir.filePath("click.wav");
    const ProgramRun run = cli({"metronome", "--bpm", "120", "--beats", "3", "--measure", "4",
                                "--seconds", "300", "--out", out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const MeasuredWav wav = readWavFile(out);
    ASSERT_EQ(wav.sampleRate, 44100);
    ASSERT_EQ(wav.bits, 16);
    ASSERT_EQ(wav.mono.size(), 300 * 44100);
    const QVector<qint64> found = onsets(wav.mono, 44100);
    ASSERT_EQ(found.size(), 600);
    for (qint64 k = 0; k < found.size(); ++k)
        ASSERT_NEAR(double(found[k]), k * 22050.0, 1.0) << "beat " << k;
    for (qint64 k : {0, 1, 2, 3, 597, 598, 599}) {
        const double from = found[k] / 44100.0;
        EXPECT_NEAR(dominantFrequency(wav.mono, 44100, from, from + 0.02, 300, 900),
                    k % 3 == 0 ? 500 : 600, 30)
            << "beat " << k;
    }
    // Bad values are refused with a message and no file.
    const ProgramRun bad = cli({"metronome", "--bpm", "0", "--out", out + "x"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains("--bpm"));
    EXPECT_FALSE(QFile::exists(out + "x"));
}
