// The MP3 pipeline: decoding, position, tempo and pitch, spectrum, equaliser and the encoders,
// checked on the sample recording and on generated sines. Results are read back by independent
// readers (the test's own WAV reader, the mpg123 program) and measured.
#include "audio/AudioEncoder.h"
#include "audio/Mp3Stream.h"
#include "audio/SilentSink.h"
#include "audio/SinkClock.h"
#include "audio/SpectrumBars.h"
#include "audio/WavFileSink.h"
#include "support/Growth.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int Rate = 44100;

QString sampleMp3() {
    return sourceDir() + QStringLiteral("/resources/audio/ExampleKobez.mp3");
}

// Writes a stereo sine MP3 (or WAV, by the name) of `hz` lasting `seconds`.
void writeSine(const QString& path, double hz, double seconds, double amplitude = 0.5) {
    auto encoder = encoderFor(path, 192);
    ASSERT_TRUE(encoder->open(path, AudioFormat{Rate, 2})) << encoder->error().toStdString();
    const int frames = int(Rate * seconds);
    QVector<qint16> samples(frames * 2);
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * i / Rate)));
    ASSERT_TRUE(encoder->write(samples.constData(), frames));
    ASSERT_TRUE(encoder->finish()) << encoder->error().toStdString();
}

// Decodes an MP3 with the mpg123 program into a WAV and measures it.
MeasuredWav decodeWithMpg123(const QString& mp3, const QString& wav) {
    QProcess p;
    p.start(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-w"), wav, mp3});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return readWavFile(wav);
}

// Pulls the whole stream through a WAV output and measures the written file.
MeasuredWav renderToWav(Mp3Stream& stream, const QString& path) {
    WavFileSink sink(path);
    EXPECT_TRUE(sink.start(&stream));
    while (sink.render(8192) == 8192) {
    }
    EXPECT_TRUE(sink.finish());
    return readWavFile(path);
}

double seconds(const MeasuredWav& w) {
    return w.sampleRate ? double(w.mono.size()) / w.sampleRate : 0;
}

double rmsDb(const QVector<double>& mono, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += mono[i] * mono[i];
    return 10 * std::log10(sum / (to - from));
}

class Mp3Pipeline : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Mp3Pipeline, SampleRecordingHasItsLengthTagAndSoundAsAnotherDecoderReadsIt) {
    const MeasuredWav reference = decodeWithMpg123(sampleMp3(), file("ref.wav"));
    ASSERT_GT(reference.mono.size(), 0);

    Mp3Stream stream;
    ASSERT_TRUE(stream.load(sampleMp3()));
    EXPECT_EQ(stream.lengthBytes(), qint64(reference.mono.size()) * 4);
    EXPECT_NEAR(stream.bytesToSeconds(stream.lengthBytes()), seconds(reference), 0.001);
    EXPECT_EQ(stream.rateRatio(), 1.0);
    EXPECT_EQ(stream.fileSize(), QFile(sampleMp3()).size());
    EXPECT_TRUE(stream.tag().present);
    EXPECT_EQ(stream.tag().title, "ExampleKobez");

    // Mono is played on both channels, sample for sample what the other decoder gives.
    const MeasuredWav ours = renderToWav(stream, file("ours.wav"));
    EXPECT_EQ(ours.channels, 2);
    ASSERT_EQ(ours.mono.size(), reference.mono.size());
    double worst = 0;
    for (qsizetype i = 0; i < ours.mono.size(); ++i)
        worst = std::max(worst, std::abs(ours.mono[i] - reference.mono[i]));
    EXPECT_LT(worst, 2.0 / 32768);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(stream.positionBytes(), stream.lengthBytes());
}

TEST_F(Mp3Pipeline, PositionFollowsTheClockAndSeeksAlignToFrames) {
    Mp3Stream stream;
    ASSERT_TRUE(stream.load(sampleMp3()));
    ManualSinkClock clock;
    SilentSink sink(&clock);
    ASSERT_TRUE(sink.start(&stream));
    clock.advanceMilliseconds(1500);
    sink.pump();
    EXPECT_EQ(stream.positionBytes(), qint64(Rate * 1.5) * 4);

    stream.setPositionBytes(10003); // not a whole frame
    EXPECT_EQ(stream.positionBytes(), 10000);
    stream.setPositionBytes(-5);
    EXPECT_EQ(stream.positionBytes(), 0);
    stream.setPositionBytes(stream.lengthBytes() * 2);
    EXPECT_EQ(stream.positionBytes(), stream.lengthBytes());

    // The rest plays out and the output goes idle by itself.
    stream.setPositionBytes(stream.lengthBytes() - 4 * 1000);
    clock.advanceMilliseconds(100);
    sink.pump();
    EXPECT_EQ(sink.state(), AudioSink::State::Idle);
    EXPECT_TRUE(stream.atEnd());
}

TEST_F(Mp3Pipeline, AHeaderClaimingBillionsOfFramesDecodesAsFastAsAnHonestOne) {
    // The same half second of 32 kHz ABR sound, once with its Info/Xing frame count patched to
    // 0xFFFFFFFF: the claim must not cost work up front, and the sound is all there.
    const QString folder = sourceDir() + "/tests/data/fuzz/mp3/";
    const auto decodeAll = [](const QString& path, qint64* frames, qint64* length) {
        Mp3Stream stream;
        ASSERT_TRUE(stream.load(path)) << path.toStdString();
        *length = stream.lengthBytes() / Mp3Stream::bytesPerFrame;
        qint16 buffer[2 * 4096];
        *frames = 0;
        for (qint64 got = 1; got > 0; *frames += got)
            got = stream.pull(buffer, 4096);
    };
    qint64 honestFrames = 0, honestLength = 0, hugeFrames = 0, hugeLength = 0;
    const qint64 honest = fastestRun(
        [&](int) { decodeAll(folder + "abr96-32khz.mp3", &honestFrames, &honestLength); }, 0);
    const qint64 huge = fastestRun(
        [&](int) {
            decodeAll(folder + "abr96-32khz-huge-frame-count.mp3", &hugeFrames, &hugeLength);
        },
        0);
    EXPECT_LT(double(huge) / double(honest), 10.0);
    // Half a second at the output rate, give or take the encoder's padding frame.
    EXPECT_NEAR(honestFrames, Mp3Decoder::rate / 2, 1200);
    // Without the header the encoder's delay and padding stay in: at most two frames more.
    EXPECT_NEAR(hugeFrames, honestFrames, 2 * 1152 * Mp3Decoder::rate / 32000);
    // The length shown is the file's, not the claim.
    EXPECT_LT(hugeLength, Mp3Decoder::rate * 2);
}

TEST_F(Mp3Pipeline, FilesThatCannotBeDecodedGiveNoStream) {
    QFile bad(file("bad.mp3"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(5000, 'x'));
    bad.close();
    for (const QString& path : {file("bad.mp3"), file("missing.mp3"), file("")}) {
        Mp3Stream stream;
        EXPECT_FALSE(stream.load(path)) << path.toStdString();
        EXPECT_FALSE(stream.isLoaded());
        EXPECT_EQ(stream.lengthBytes(), 0);
        EXPECT_EQ(stream.rateRatio(), 0.0);
        qint16 buffer[64];
        EXPECT_EQ(stream.pull(buffer, 16), 0);
    }
}

TEST_F(Mp3Pipeline, TempoChangesDurationNotPitchAndPitchChangesFrequencyNotDuration) {
    writeSine(file("a440.mp3"), 440, 4.0);
    struct Case {
        double tempo, semitones, expectedSeconds, expectedHz;
    };
    const Case cases[] = {
        {0, 0, 4.0, 440},
        {50, 0, 4.0 / 1.5, 440},
        {0, 2, 4.0, 440 * std::pow(2.0, 2.0 / 12)}, // +12.2 %
        {-25, -12, 4.0 / 0.75, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tempo " << c.tempo << " pitch " << c.semitones);
        Mp3Stream stream;
        ASSERT_TRUE(stream.load(file("a440.mp3")));
        stream.setTempoPercent(c.tempo);
        stream.setPitchSemitones(c.semitones);
        EXPECT_NEAR(stream.rateRatio(), 1 + c.tempo / 100, 1e-9);
        const MeasuredWav out = renderToWav(stream, file("out.wav"));
        EXPECT_NEAR(seconds(out), c.expectedSeconds, 0.05 * c.expectedSeconds);
        const double mid = seconds(out) / 2;
        EXPECT_NEAR(dominantFrequency(out.mono, Rate, mid - 0.5, mid + 0.5, 100, 1000),
                    c.expectedHz, 1.5);
        // The position counts the recording's timeline: the end is the end whatever the tempo.
        EXPECT_EQ(stream.positionBytes(), stream.lengthBytes());
    }
}

TEST_F(Mp3Pipeline, SpectrumShowsTheSineInItsBin) {
    writeSine(file("s.wav"), 1000, 1.0);
    writeSine(file("s1000.mp3"), 1000, 1.0);
    Mp3Stream stream;
    ASSERT_TRUE(stream.load(file("s1000.mp3")));
    QVector<qint16> buffer(2 * 8192);
    stream.pull(buffer.data(), 8192);
    const QVector<float> bins = stream.spectrum().magnitudes();
    ASSERT_EQ(bins.size(), 1024);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_EQ(peak, std::lround(1000.0 * 2048 / Rate)); // bin 46
    EXPECT_NEAR(bins[peak], 0.5, 0.15); // amplitude 0.5, spread over the window's main lobe
    EXPECT_LT(bins[200], 0.01);
}

TEST_F(Mp3Pipeline, EqualiserBandsRaiseAndLowerTheirFrequenciesByTheirGain) {
    struct Case {
        double sineHz, bandHz, gainDb, expectedDb, tolerance;
    };
    const Case cases[] = {
        {1000, 1000, 6, 6, 0.5},
        {8000, 8000, -9, -9, 0.7},
        {125, 8000, 10, 0, 0.3}, // far from the band: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sineHz << " Hz, band " << c.bandHz);
        writeSine(file("eq.mp3"), c.sineHz, 1.0, 0.2);
        Mp3Stream plain;
        ASSERT_TRUE(plain.load(file("eq.mp3")));
        const MeasuredWav flat = renderToWav(plain, file("flat.wav"));
        Mp3Stream shaped;
        ASSERT_TRUE(shaped.load(file("eq.mp3")));
        shaped.equalizer().addBand({c.bandHz, 2.5, c.gainDb});
        const MeasuredWav eq = renderToWav(shaped, file("eq.wav"));
        const int from = Rate / 4, to = Rate * 3 / 4;
        EXPECT_NEAR(rmsDb(eq.mono, from, to) - rmsDb(flat.mono, from, to), c.expectedDb,
                    c.tolerance);
    }
}

TEST_F(Mp3Pipeline, EncodedFilesReadBackWithAnotherReader) {
    // WAV: the test's own reader.
    writeSine(file("w.wav"), 660, 1.5);
    const MeasuredWav wav = readWavFile(file("w.wav"));
    EXPECT_EQ(wav.sampleRate, Rate);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.mono.size(), qint64(Rate * 1.5));
    EXPECT_NEAR(dominantFrequency(wav.mono, Rate, 0.2, 1.2, 100, 2000), 660, 0.5);

    // MP3: the mpg123 program; the Info header gives it the exact length back.
    writeSine(file("m.mp3"), 660, 1.5);
    const MeasuredWav mp3 = decodeWithMpg123(file("m.mp3"), file("m.wav"));
    EXPECT_EQ(mp3.sampleRate, Rate);
    EXPECT_EQ(mp3.channels, 2);
    EXPECT_NEAR(seconds(mp3), 1.5, 0.03);
    EXPECT_NEAR(dominantFrequency(mp3.mono, Rate, 0.2, 1.2, 100, 2000), 660, 0.5);
    EXPECT_NEAR(peak(mp3.mono, Rate, 0.2, 1.2), 0.5, 0.05);

    // A file that cannot be written reports it and leaves nothing behind.
    WavEncoder encoder;
    EXPECT_FALSE(encoder.open(file("no/such/folder/x.wav"), AudioFormat{}));
    EXPECT_FALSE(encoder.error().isEmpty());
}

TEST_F(Mp3Pipeline, SpectrumBarsPeakWhereTheSineIsAndNeverLeaveTheDisplay) {
    writeSine(file("s1000.mp3"), 1000, 1.0, 0.5);
    Mp3Stream stream;
    ASSERT_TRUE(stream.load(file("s1000.mp3")));
    QVector<qint16> buffer(2 * 8192);
    stream.pull(buffer.data(), 8192);
    const QVector<int> bars = SpectrumBars::heights(stream.spectrum().magnitudes());
    ASSERT_EQ(bars.size(), 28);
    // 1 kHz is bin 46; bar 15 sums bins 37..47 (2^(14·10/27) = 36.4, 2^(15·10/27) = 47.0).
    EXPECT_EQ(std::max_element(bars.begin(), bars.end()) - bars.begin(), 15);
    EXPECT_LT(bars[25], bars[15] / 4);
    // A full spectrum reaches the top row and stays in it.
    const QVector<int> full = SpectrumBars::heights(QVector<float>(1024, 1.0f));
    EXPECT_EQ(*std::max_element(full.begin(), full.end()), SpectrumBars::rows - 1);
    EXPECT_EQ(SpectrumBars::heights(QVector<float>(1024, 0.0f)), QVector<int>(28, -1));
}

TEST(Equaliser, BandsAtOrAboveNineTenthsOfNyquistAreLeftOutInsteadOfGivingNaN) {
    // A 16 kHz recording: the 8 kHz band sits at its Nyquist frequency.
    Equalizer eq(16000);
    eq.addBand({8000, 2.5, 10});
    eq.addBand({1000, 2.5, 0});
    QVector<float> stereo(2 * 1600);
    for (int i = 0; i < 1600; ++i)
        stereo[2 * i] = stereo[2 * i + 1] = float(0.5 * std::sin(2 * M_PI * 7000 * i / 16000.0));
    const QVector<float> before = stereo;
    eq.process(stereo.data(), 1600);
    EXPECT_EQ(stereo, before);
    eq.setGain(1, 6); // a band well below still works
    eq.process(stereo.data(), 1600);
    EXPECT_TRUE(
        std::all_of(stereo.begin(), stereo.end(), [](float v) { return std::isfinite(v); }));
}

TEST(Id3v1, OnlyAWholeTrailingBlockStartingWithTagCounts) {
    QTemporaryDir dir;
    // A 128-byte block: "TAG", title, artist, album, each 30 bytes padded with zeros.
    const auto block = [](const char* tag) {
        QByteArray b(128, '\0');
        b.replace(0, 3, tag);
        b.replace(3, 5, "Title");
        b.replace(33, 6, "Artist");
        b.replace(63, 5, "Album");
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool present;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"three bytes", QByteArray("TAG"), false},
        // Shorter than a block: never read, whatever it starts with.
        {"127 bytes", block("TAG").left(127), false},
        {"exactly a block", block("TAG"), true},
        {"lower case", block("tag"), true},
        {"audio before the block", QByteArray(1000, '\x55') + block("TAG"), true},
        {"no tag mark", QByteArray(1000, '\x55') + block("XYZ"), false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const Id3v1Tag tag = readId3v1(path);
        EXPECT_EQ(tag.present, c.present) << c.name;
        EXPECT_EQ(tag.title, c.present ? "Title" : "") << c.name;
        EXPECT_EQ(tag.artist, c.present ? "Artist" : "") << c.name;
        EXPECT_EQ(tag.album, c.present ? "Album" : "") << c.name;
    }
    // A tiny file is no recording: loading it fails and leaves no tag behind.
    Mp3Stream stream;
    EXPECT_FALSE(stream.load(dir.filePath("three bytes")));
    EXPECT_FALSE(stream.tag().present);
}
