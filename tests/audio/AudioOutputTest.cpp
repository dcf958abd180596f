// The audio output layer: the silent output's pace, the WAV file output, the mixer and the
// device list.
#include "audio/AudioDevices.h"
#include "audio/BufferSource.h"
#include "audio/MixerSource.h"
#include "audio/SilentSink.h"
#include "audio/SinkClock.h"
#include "audio/WavFileSink.h"
#include "audio/WavImage.h"
#include "support/SoundMeasure.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A source that counts the frames pulled from it and ends after `limit` frames (never when 0).
class CountingSource : public PullSource {
public:
    explicit CountingSource(qint64 limit = 0) : m_limit(limit) {}
    AudioFormat format() const override { return {}; }
    qint64 pull(qint16* samples, qint64 frames) override {
        // With a limit, n is whatever is left: a limit of 1000 and a request of 4410 give 1000,
        // and the next pull gives 0, which the sinks take as the end. With limit 0 every request
        // is filled in full.
        const qint64 n = m_limit ? qMin(frames, m_limit - pulled) : frames;
        // Two samples per frame, both 1000, so the mixer test can predict sums such as 1000 + 500.
        std::fill_n(samples, n * 2, qint16(1000));
        pulled += n;
        return n;
    }
    qint64 pulled = 0;

private:
    qint64 m_limit;
};

// A stereo sine of `hz` lasting `seconds`.
QVector<qint16> sine(double hz, double seconds, double amplitude = 0.5) {
    // The frame count is truncated at 44100 Hz: 0.5 s gives 22050 frames and 0.1 s gives 4410.
    const int frames = int(44100 * seconds);
    QVector<qint16> samples(frames * 2);
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * i / 44100)));
    return samples;
}

} // namespace

TEST(SilentSink, PullsExactlyWhatTheClockSaysHasPlayedAndNothingWhileSuspended) {
    ManualSinkClock clock;
    SilentSink sink(&clock);
    CountingSource source;
    ASSERT_TRUE(sink.start(&source));
    EXPECT_EQ(sink.state(), AudioSink::State::Playing);

    // 100 ms at 44100 Hz is 4410 frames, all pulled by one pump.
    clock.advanceMilliseconds(100);
    sink.pump();
    EXPECT_EQ(source.pulled, 4410);
    EXPECT_EQ(sink.framesPlayed(), 4410);

    sink.suspend();
    // Time that passes while suspended is not made up after resume; only the later 250 ms count.
    clock.advanceMilliseconds(500);
    sink.pump();
    EXPECT_EQ(source.pulled, 4410);

    sink.resume();
    clock.advanceMilliseconds(250);
    sink.pump();
    sink.pump(); // a second pump with no time passed pulls nothing more
    // 250 ms at 44100 Hz adds 11025 frames, for 15435 in all.
    EXPECT_EQ(sink.framesPlayed(), 4410 + 11025);
    EXPECT_EQ(source.pulled, sink.framesPlayed());

    sink.stop();
    clock.advanceMilliseconds(100);
    sink.pump();
    EXPECT_EQ(source.pulled, 4410 + 11025);
    EXPECT_EQ(sink.state(), AudioSink::State::Stopped);
}

TEST(SilentSink, BecomesIdleWhenTheSourceEnds) {
    ManualSinkClock clock;
    SilentSink sink(&clock);
    CountingSource source(1000);
    sink.start(&source);
    // One second would be 44100 frames, but the source stops at 1000, so the played count stops
    // there too.
    clock.advanceMilliseconds(1000);
    sink.pump();
    EXPECT_EQ(sink.framesPlayed(), 1000);
    EXPECT_EQ(sink.state(), AudioSink::State::Idle);
}

TEST(WavFileSink, WritesWhatWasPulledAtTheSinkVolume) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    BufferSource source(sine(440, 0.5), AudioFormat{});
    WavFileSink sink(path);
    // Volume 0.5 on a sine of amplitude 0.5 gives the measured peak of about 0.25 checked below.
    sink.setVolume(0.5);
    ASSERT_TRUE(sink.start(&source));
    EXPECT_EQ(sink.render(4410), 4410);
    // The sine has 22050 frames and 4410 are already written, so 17640 come back, fewer than
    // asked.
    EXPECT_EQ(sink.render(100000), 22050 - 4410); // the source ends
    EXPECT_EQ(sink.state(), AudioSink::State::Idle);
    ASSERT_TRUE(sink.finish());

    const MeasuredWav wav = readWavFile(path);
    ASSERT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.mono.size(), 22050);
    EXPECT_NEAR(dominantFrequency(wav.mono, 44100, 0, 0.5, 100, 2000), 440, 1);
    EXPECT_NEAR(peak(wav.mono, 44100, 0, 0.5), 0.25, 0.01);

    // Python's own reader agrees on the layout.
    QProcess python;
    // Python's wave module prints channels, sample width in bytes, rate and frame count, so 16-bit
    // stereo reads as "2 2 44100 22050".
    python.start("python3", {"-c",
                             "import wave,sys\n"
                             "w=wave.open(sys.argv[1])\n"
                             "print(w.getnchannels(),w.getsampwidth(),w.getframerate(),"
                             "w.getnframes())",
                             path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "2 2 44100 22050");
}

TEST(WavFileSink, AFailedWriteIsReportedAndLeavesNoFile) {
    QTemporaryDir dir;
    // The subfolder does not exist inside the temporary folder, so the file cannot be written and
    // finish must fail.
    const QString path = dir.filePath("missing/out.wav");
    BufferSource source(sine(440, 0.1), AudioFormat{});
    WavFileSink sink(path);
    sink.start(&source);
    sink.render(1000);
    EXPECT_FALSE(sink.finish());
    EXPECT_FALSE(sink.error().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WavImage, ReadsEightBitMonoAndRejectsBrokenImages) {
    // An 8-bit image built by hand: samples 128 (zero), 255 (top) and 0 (bottom).
    QByteArray image("RIFF");
    const auto put32 = [&](quint32 v) { image.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](quint16 v) { image.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after it: 4 for "WAVE", 8 + 16 for the fmt chunk and 8 + 3
    // for the data chunk, 39 in all.
    put32(39);
    image.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    // Byte rate is 44100 frames × 1 channel × 1 byte; the block align of 1 and 8 bits follow.
    put32(44100);
    put16(1);
    put16(8);
    image.append("data");
    put32(3);
    image.append(char(128)).append(char(255)).append(char(0));
    const auto pcm = readWavImage(image);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->format, (AudioFormat{44100, 1}));
    // Unsigned 8-bit samples centred on 128 become (s − 128) × 256: 255 gives 127 × 256 and 0
    // gives −128 × 256.
    EXPECT_EQ(pcm->samples, (QVector<qint16>{0, 127 * 256, -128 * 256}));

    // Cutting two bytes leaves one data byte of the three the data chunk announces.
    EXPECT_FALSE(readWavImage(image.left(image.size() - 2)).has_value()); // data cut short
    EXPECT_FALSE(readWavImage("RIFF....WAVE").has_value());
    EXPECT_FALSE(readWavImage(QByteArray()).has_value());
}

TEST(MixerSource, SumsSourcesSaturatesAndDropsEndedOnes) {
    MixerSource mixer;
    CountingSource endless;
    mixer.add(&endless);
    mixer.addOwned(
        std::make_unique<BufferSource>(QVector<qint16>{500, 32000}, AudioFormat{44100, 1}));
    QVector<qint16> out(8);
    EXPECT_EQ(mixer.pull(out.data(), 4), 4); // the mixer never ends
    // Frame 0: 1000 + 500 in both channels; frame 1: 1000 + 32000 saturates; then 1000 alone.
    EXPECT_EQ(out, (QVector<qint16>{1500, 1500, 32767, 32767, 1000, 1000, 1000, 1000}));
    // The two-frame source ended during that pull and was dropped, leaving only the counting
    // source.
    EXPECT_EQ(mixer.sourceCount(), 1);
    mixer.remove(&endless);
    mixer.pull(out.data(), 4);
    // With no sources left, the request is still filled, with zeros.
    EXPECT_EQ(out, QVector<qint16>(8, 0));
}

TEST(AudioDevices, WithoutADeviceTheListIsNoSoundDeviceAndTheSinkIsSilent) {
    const QStringList names = AudioDevices::names();
    ASSERT_FALSE(names.isEmpty());
    ManualSinkClock clock;
    std::unique_ptr<AudioSink> sink = AudioDevices::createSink(0, &clock);
    // The outcome depends on the machine: with real devices the list has no placeholder and the
    // sink is not silent.
    if (AudioDevices::haveDevices()) {
        EXPECT_FALSE(names.contains("No sound device"));
        EXPECT_EQ(dynamic_cast<SilentSink*>(sink.get()), nullptr);
        return;
    }
    EXPECT_EQ(names, QStringList{"No sound device"});
    auto* silent = dynamic_cast<SilentSink*>(sink.get());
    ASSERT_NE(silent, nullptr);
    CountingSource source;
    silent->start(&source);
    clock.advanceMilliseconds(10);
    silent->pump();
    // 10 ms at 44100 Hz is 441 frames.
    EXPECT_EQ(source.pulled, 441); // the silent sink runs on the given clock
}
