// What the generator and the sine tone sound like, rendered offline and measured.
#include "support/ScriptedDialogs.h"
#include "support/SoundMeasure.h"
#include "theory/FluidSynthOutput.h"
#include "theory/MidiGen.h"
#include "theory/SineTone.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int Rate = 44100;
constexpr int Flute = 73;
constexpr int Ocarina = 79;

// The synthesiser and a generator on it; sound is pulled by hand, as a sink would.
class SynthTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(FluidSynthOutput::defaultSoundFont()))
            << "the timgm6mb-soundfont package is not installed";
        ASSERT_TRUE(synth.available());
    }
    // Renders `seconds` more and returns them as mono.
    QVector<double> render(double seconds) {
        QVector<qint16> samples(qsizetype(seconds * Rate) * 2);
        // In small pulls, as a device would ask.
        for (qsizetype done = 0; done < samples.size() / 2; done += 512)
            synth.pull(samples.data() + done * 2,
                       std::min<qsizetype>(512, samples.size() / 2 - done));
        return toMono(samples, 2);
    }

    FluidSynthOutput synth;
    TMidiGen gen{&synth};
};

} // namespace

TEST_F(SynthTest, A4SoundsAt220Hertz) {
    // The soundfont's flute this low is strongest in its second harmonic, so its pitch is
    // measured as its lowest strong partial; the ocarina is nearly a pure tone.
    gen.SetInstrument(Flute);
    gen.SetDuration(100);
    ASSERT_TRUE(gen.PlayString("A4"));
    EXPECT_NEAR(fundamentalFrequency(render(1.0), Rate, 0.2, 0.8, 80, 1200), 220, 220 * 0.02);
    gen.SetInstrument(Ocarina);
    ASSERT_TRUE(gen.PlayString("A4"));
    EXPECT_NEAR(dominantFrequency(render(1.0), Rate, 0.2, 0.8, 80, 1200), 220, 220 * 0.02);
}

TEST_F(SynthTest, NotesSoundAtTheirTicks) {
    gen.SetInstrument(Flute);
    ASSERT_TRUE(gen.PlayString("0;C4;50,50;E4;50"));
    const QVector<double> sound = render(1.0);
    EXPECT_NEAR(fundamentalFrequency(sound, Rate, 0.1, 0.45, 80, 1200), 130.8, 130.8 * 0.02);
    EXPECT_NEAR(fundamentalFrequency(sound, Rate, 0.6, 0.95, 80, 1200), 164.8, 164.8 * 0.02);
}

TEST_F(SynthTest, ABendReachesItsFullRange) {
    gen.SetInstrument(Flute);
    gen.SetDuration(150);
    gen.SetPitchBend(120); // twelve semitones up at the end
    gen.SetPBDelay(0);
    gen.SetPBDuration(50);
    ASSERT_TRUE(gen.PlayNote(57));
    const QVector<double> sound = render(1.5);
    EXPECT_NEAR(fundamentalFrequency(sound, Rate, 0.9, 1.45, 80, 1200), 440, 440 * 0.02);
}

TEST_F(SynthTest, StopSilencesWithin200Milliseconds) {
    gen.SetInstrument(0);
    gen.SetReverb(100);
    gen.SetSustain(true);
    ASSERT_TRUE(gen.PlayString("0;C4;500,0;E4;500,0;G4;500"));
    const QVector<double> before = render(0.3);
    EXPECT_GT(peak(before, Rate, 0.1, 0.3), 0.05);
    gen.Stop();
    render(0.2);
    EXPECT_LT(peak(render(0.5), Rate, 0, 0.5), 0.001);
    EXPECT_FALSE(gen.isPlaying());
}

TEST_F(SynthTest, APlayEndsSilentAfterItsReleaseTail) {
    gen.SetInstrument(0);
    gen.SetSustain(true); // a held pedal would keep the note sounding for ever
    ASSERT_TRUE(gen.PlayString("0;C4;20"));
    render(0.2 + FluidSynthOutput::ReleaseTicks / 100.0 + 0.1);
    EXPECT_FALSE(gen.isPlaying());
    EXPECT_LT(peak(render(0.3), Rate, 0, 0.3), 0.001);
}

TEST_F(SynthTest, LoopsReplayTheStream) {
    gen.SetInstrument(Ocarina);
    // A4 sounds for 30 ticks of a 60-tick pass (its second note off ends the pass).
    ASSERT_TRUE(gen.PlayString("0;A4;30,0;A4;60"));
    const QVector<double> once = render(1.0);
    gen.SetLoops(2);
    ASSERT_TRUE(gen.PlayString("0;A4;30,0;A4;60"));
    const QVector<double> twice = render(1.0);
    // The second pass starts at tick 60.
    EXPECT_LT(peak(once, Rate, 0.65, 0.85), 0.01);
    EXPECT_GT(peak(twice, Rate, 0.65, 0.85), 0.05);
    EXPECT_NEAR(dominantFrequency(twice, Rate, 0.65, 0.85, 80, 1200), 220, 220 * 0.02);

    // Loops 0 repeats until stopped.
    gen.SetLoops(0);
    ASSERT_TRUE(gen.PlayString("0;A4;30,0;A4;60"));
    EXPECT_GT(peak(render(3.0), Rate, 2.4, 2.55), 0.05);
    EXPECT_TRUE(gen.isPlaying());
    gen.Stop();
    EXPECT_LT(peak(render(0.5), Rate, 0, 0.5), 0.001);
}

TEST_F(SynthTest, AnEmptyStringPlaysNothing) {
    EXPECT_FALSE(gen.PlayString(""));
    EXPECT_FALSE(gen.PlayString("H4"));
    EXPECT_LT(peak(render(0.3), Rate, 0, 0.3), 0.001);
}

TEST(Synth, ASoundFontLoadsWhenFirstNeededAndAMissingOrDamagedOneIsUnavailable) {
    // A missing or damaged soundfont means the output is not available and plays nothing,
    // whether it is played or asked first.
    QTemporaryDir folder;
    QFile damaged(folder.filePath("damaged.sf2"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RIFF not really a soundfont");
    damaged.close();
    for (const QString& path : {folder.filePath("missing.sf2"), damaged.fileName()}) {
        FluidSynthOutput synth(path);
        EXPECT_FALSE(synth.play({MidiMessage{0, 0x90, 60, 100}}, 1)) << path.toStdString();
        EXPECT_FALSE(synth.available()) << path.toStdString();
        EXPECT_FALSE(synth.isPlaying());
    }
    // The installed one is loaded by the first play.
    FluidSynthOutput installed;
    EXPECT_TRUE(installed.play({MidiMessage{0, 0x90, 60, 100}}, 1));
    EXPECT_TRUE(installed.isPlaying());
    EXPECT_TRUE(installed.available());
}

TEST(SineTone, OneSecondIs44100SamplesAfterA46ByteHeader) {
    const QByteArray image = MakeSoundMetronom(440, 1000, 127);
    ASSERT_EQ(image.size(), 46 + 44100);
    EXPECT_EQ(image.mid(38, 4), "data");
    const MeasuredWav wav = readWavBytes(image);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 8);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_NEAR(dominantFrequency(wav.mono, 44100, 0, 1, 100, 2000), 440, 1);
    // Amplitude 127 swings the bytes around 127; at 11,025 Hz every fourth sample is a crest.
    const QByteArray quarter = MakeSoundMetronom(11025, 1, 127).mid(46);
    EXPECT_EQ(quarter.left(4), QByteArray("\x7f\xfe\x7f\x00", 4));
}

TEST(SineTone, LengthAndAmplitudeAreClampedAndTooHighAFrequencyIsRefused) {
    EXPECT_EQ(MakeSoundMetronom(440, 3600000, 127).size(), 46 + 60 * 44100);
    EXPECT_EQ(MakeSoundMetronom(440, -5, 127).size(), 46);
    EXPECT_EQ(MakeSoundMetronom(440, 100, 1000), MakeSoundMetronom(440, 100, 127));
    EXPECT_EQ(MakeSoundMetronom(440, 100, -5), MakeSoundMetronom(440, 100, 0));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(MakeSoundMetronom(26461, 100, 127).isEmpty());
    EXPECT_EQ(dialogs.lastText(), "Sample rate of 44100 is too Low to play a tone of 26461Hz");
    EXPECT_FALSE(MakeSoundMetronom(26460, 100, 127).isEmpty());
}
