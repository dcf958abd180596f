// lyravox-cli metronome: renders the metronome's click track into a WAV file through the same
// source the running metronome plays, e.g. a click track to practise with or to check its timing.
#include "audio/AudioEncoder.h"
#include "audio/MetronomeSource.h"
#include "cli/CliCommand.h"

#include <QVector>
#include <optional>

namespace {

// An unset option returns `fallback` without any range check. A set option has to parse and lie in
// [low, high], both ends included.
std::optional<int> intOption(const QCommandLineParser& parser, const QString& name, int low,
                             int high, int fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        printError(QString("--%1 must be a whole number from %2 to %3, not \"%4\".")
                       .arg(name)
                       .arg(low)
                       .arg(high)
                       .arg(parser.value(name)));
        return std::nullopt;
    }
    return value;
}

int runMetronome(const QStringList&, const QCommandLineParser& parser) {
    const QString out = parser.value("out");
    if (out.isEmpty())
        return printError("--out FILE.wav is required.");
    // Every option is parsed before any result is tested, so each bad option prints its own error
    // in one run.
    const auto bpm =
        intOption(parser, "bpm", MetronomeSettings::minBpm, MetronomeSettings::maxBpm, 120);
    const auto beats = intOption(parser, "beats", 1, 32, 4);
    const auto measure = intOption(parser, "measure", 1, 32, 4);
    const auto volume = intOption(parser, "volume", 1, 127, 127);
    const auto seconds = intOption(parser, "seconds", 1, 3600, 10);
    if (!bpm || !beats || !measure || !volume || !seconds)
        return 1;
    // --measure passes the 1 to 32 range first and must then be a listed note value: 3 fails here,
    // while 8 gives index 3.
    const int noteIndex = QList<int>{1, 2, 4, 8, 16, 32}.indexOf(*measure);
    if (noteIndex < 0)
        return printError("--measure must be the beat's note value: 1, 2, 4, 8, 16 or 32.");
    MetronomeSettings settings;
    settings.bpm = *bpm;
    // beatsIndex counts from zero: --beats 4 stores 3.
    settings.beatsIndex = *beats - 1;
    settings.noteIndex = noteIndex;
    settings.amplitude = *volume;
    settings.accent = !parser.isSet("no-accent");
    MetronomeSource source(settings);
    WavEncoder encoder;
    if (!encoder.open(out, source.format()))
        return printError("Cannot write " + out + ": " + encoder.error());
    // The length in frames: 10 s at the source's sample rate of 44100 gives 441000 frames.
    qint64 left = qint64(*seconds) * MetronomeSource::sampleRate;
    // Room for 4096 frames of two samples each, matching the chunk size below.
    QVector<qint16> buffer(2 * 4096);
    while (left > 0) {
        // The last chunk is shorter: 441000 frames make 107 full chunks (438272) and one of 2728.
        const qint64 chunk = std::min<qint64>(left, 4096);
        source.pull(buffer.data(), chunk);
        if (!encoder.write(buffer.constData(), chunk))
            return printError("Cannot write " + out + ": " + encoder.error());
        left -= chunk;
    }
    // finish completes the file, and a failure here is reported like a failed write.
    if (!encoder.finish())
        return printError("Cannot write " + out + ": " + encoder.error());
    return 0;
}

} // namespace

QList<CliCommand> metronomeCommands() {
    CliCommand metronome;
    metronome.group = "metronome";
    metronome.description =
        "Renders the metronome's click track into a 44.1 kHz 16-bit stereo WAV file.";
    metronome.options = {
        {"bpm", "Beats per minute, 30 to 300 (default 120).", "N"},
        {"beats", "Beats per bar, 1 to 32 (default 4); the first is accented.", "N"},
        {"measure", "The beat's note value: 1, 2, 4, 8, 16 or 32 (default 4).", "N"},
        {"volume", "Click amplitude, 1 to 127 (default 127).", "N"},
        {"no-accent", "Every beat gets the normal click."},
        {"seconds", "Length in seconds, 1 to 3600 (default 10).", "S"},
        {"out", "The WAV file to write.", "FILE"},
    };
    // The command takes no positional arguments; minArguments and maxArguments stay 0.
    metronome.run = runMetronome;
    return {metronome};
}
