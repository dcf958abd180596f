// lyravox-cli audio: runs a recording through the player's pipeline offline (tempo, pitch,
// equaliser) and writes the result as WAV or MP3, e.g. a practice track at another tempo or key.
#include "audio/AudioEncoder.h"
#include "audio/Mp3Stream.h"
#include "cli/CliCommand.h"

#include <QFileInfo>
#include <QVector>
#include <optional>

namespace {

// Parses text as a double and accepts it only inside [low, high], both ends included. A non-number
// fails too, because ok stays false. For example, "5" for --tempo with range 10 to 400 prints the
// message and gives nullopt.
std::optional<double> numberOption(const QString& text, const QString& what, double low,
                                   double high) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < low || value > high) {
        printError(QString("%1 must be a number from %2 to %3, not \"%4\".")
                       .arg(what)
                       .arg(low)
                       .arg(high)
                       .arg(text));
        return std::nullopt;
    }
    return value;
}

// "HZ:OCTAVES:DB" as one equaliser band.
std::optional<Equalizer::Band> bandOption(const QString& text) {
    // Expects exactly three colon-separated parts. "1000:2.5:6" splits into centre 1000, width 2.5
    // and gain 6, while "1000:2.5" is refused here.
    const QStringList parts = text.split(u':');
    if (parts.size() != 3) {
        printError("--eq takes HZ:OCTAVES:DB, for example 1000:2.5:6, not \"" + text + "\".");
        return std::nullopt;
    }
    // All three parts are parsed before any is tested, so each bad part prints its own message.
    const auto hz = numberOption(parts[0], "The band's centre (Hz)", 20, 20000);
    const auto octaves = numberOption(parts[1], "The band's width (octaves)", 0.1, 8);
    const auto db = numberOption(parts[2], "The band's gain (dB)", -30, 30);
    if (!hz || !octaves || !db)
        return std::nullopt;
    return Equalizer::Band{*hz, *octaves, *db};
}

int runAudio(const QStringList& args, const QCommandLineParser& parser) {
    const QString input = args.value(0);
    const QString out = parser.value("out");
    if (out.isEmpty())
        return printError("--out FILE.wav or --out FILE.mp3 is required.");
    // Absolute paths are compared, so "./song.mp3" and "song.mp3" count as the same file and the
    // input is never overwritten while it is read.
    if (QFileInfo(out).absoluteFilePath() == QFileInfo(input).absoluteFilePath())
        return printError("The output must not replace the input.");
    Mp3Stream stream;
    if (!stream.load(input))
        return printError("Cannot decode " + input + ": " + stream.error());
    if (parser.isSet("tempo")) {
        const auto tempo = numberOption(parser.value("tempo"), "--tempo", 10, 400);
        if (!tempo)
            return 1;
        // The option is a percentage of the original, but the stream takes a change: 150 becomes
        // +50 and 100 becomes 0.
        stream.setTempoPercent(*tempo - 100);
    }
    if (parser.isSet("pitch")) {
        const auto pitch = numberOption(parser.value("pitch"), "--pitch", -24, 24);
        if (!pitch)
            return 1;
        stream.setPitchSemitones(*pitch);
    }
    // Bands are added in the order the --eq options were given, and the first invalid one ends the
    // command with 1.
    for (const QString& text : parser.values("eq")) {
        const auto band = bandOption(text);
        if (!band)
            return 1;
        stream.equalizer().addBand(*band);
    }
    int kbps = 160;
    if (parser.isSet("kbps")) {
        const auto value = numberOption(parser.value("kbps"), "--kbps", 32, 320);
        if (!value)
            return 1;
        // The value is truncated toward zero, so "128.9" gives 128 kbps.
        kbps = int(*value);
    }
    auto encoder = encoderFor(out, kbps);
    if (!encoder->open(out, stream.format()))
        return printError("Cannot write " + out + ": " + encoder->error());
    // The buffer holds two qint16 values for each of the 8192 units that pull is asked for.
    QVector<qint16> buffer(2 * 8192);
    for (;;) {
        const qint64 got = stream.pull(buffer.data(), 8192);
        if (got > 0 && !encoder->write(buffer.constData(), got))
            return printError("Cannot write " + out + ": " + encoder->error());
        // A short read ends the loop. A read of exactly 8192 loops again, and a following 0 writes
        // nothing.
        if (got < 8192)
            break;
    }
    // The output counts as written only after finish succeeds.
    if (!encoder->finish())
        return printError("Cannot write " + out + ": " + encoder->error());
    return 0;
}

} // namespace

QList<CliCommand> audioCommands() {
    CliCommand audio;
    audio.group = "audio";
    audio.description = "Plays INPUT.mp3 through the player's pipeline into a WAV or MP3 file.";
    audio.arguments = {"INPUT: the MP3 recording"};
    audio.options = {
        {"tempo", "Tempo in percent of the original (100 = unchanged).", "PERCENT"},
        {"pitch", "Pitch change in semitones (-24 to 24).", "SEMITONES"},
        {"eq", "An equaliser band, e.g. 1000:2.5:6 (repeatable).", "HZ:OCTAVES:DB"},
        {"out", "The file to write: .mp3 is encoded as MP3, anything else as WAV.", "FILE"},
        {"kbps", "MP3 bit rate (default 160).", "N"},
    };
    audio.minArguments = 1;
    // With minimum and maximum both 1, exactly one INPUT is required.
    audio.maxArguments = 1;
    audio.run = runAudio;
    return {audio};
}
