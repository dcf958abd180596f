// lyravox-cli notes: renders a note string through the note generator and the synthesiser, or
// the generated sine tone, into a WAV file.
#include "audio/WavFileSink.h"
#include "cli/CliCommand.h"
#include "theory/FluidSynthOutput.h"
#include "theory/MidiGen.h"
#include "theory/SineTone.h"

#include <QSaveFile>
#include <algorithm>

namespace {

// The longest render the tool makes, in seconds.
constexpr int MaxSeconds = 600;

// There is no fallback: an unset option without a default reads as "", which fails toInt. Callers
// therefore test isSet first for "instrument" and "seconds", while "ms" and "volume" rely on their
// defaults.
std::optional<int> intOption(const QCommandLineParser& parser, const QString& name, int low,
                             int high) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        printError(
            QString("--%1 must be a whole number from %2 to %3.").arg(name).arg(low).arg(high));
        return std::nullopt;
    }
    return value;
}

int writeTone(const QCommandLineParser& parser, const QString& out) {
    const auto hz = intOption(parser, "tone", 1, 1000000);
    const auto ms = intOption(parser, "ms", 0, MaxToneMilliseconds);
    const auto volume = intOption(parser, "volume", 0, 127);
    if (!hz || !ms || !volume)
        return 1;
    const QByteArray image = MakeSoundMetronom(*hz, *ms, *volume);
    if (image.isEmpty())
        return 1; // the message was printed
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        return printError("Cannot write " + out + ": " + file.errorString());
    return 0;
}

int renderNotes(const QString& text, const QCommandLineParser& parser, const QString& out) {
    FluidSynthOutput synth;
    // The synthesiser is checked before the generator or the sink is made from it.
    if (!synth.available())
        return printError("No MIDI device: the soundfont " + FluidSynthOutput::defaultSoundFont() +
                          " cannot be loaded.");
    TMidiGen generator(&synth);
    if (parser.isSet("instrument")) {
        const auto instrument = intOption(parser, "instrument", 0, 174);
        if (!instrument)
            return 1;
        generator.SetInstrument(*instrument);
    }
    std::optional<int> seconds;
    // `seconds` is filled only when the option is given and valid; an invalid value returns at
    // once.
    if (parser.isSet("seconds") && !(seconds = intOption(parser, "seconds", 1, MaxSeconds)))
        return 1;

    WavFileSink sink(out);
    // The sink is started on the synthesiser before PlayString begins the play.
    sink.start(&synth);
    if (!generator.PlayString(text))
        return printError("The note string holds no note to play.");
    const int rate = synth.format().sampleRate;
    // The cap holds even without --seconds: 600 s at 44100 Hz is 26460000 frames.
    const qint64 limit = qint64(seconds.value_or(MaxSeconds)) * rate;
    // Without --seconds the render ends when the play and its release tail have sounded.
    while (sink.framesPlayed() < limit && (seconds || generator.isPlaying()))
        sink.render(std::min<qint64>(rate / 100, limit - sink.framesPlayed()));
    if (!sink.finish())
        return printError("Cannot write " + out + ": " + sink.error());
    return 0;
}

int notes(const QStringList& args, const QCommandLineParser& parser) {
    const QString out = parser.value("out");
    if (out.isEmpty())
        return printError("--out FILE.wav is required.");
    // --tone takes precedence, and a note string given with it is ignored.
    if (parser.isSet("tone"))
        return writeTone(parser, out);
    // The command allows zero arguments, so a missing note string is caught here.
    if (args.isEmpty())
        return printError("Give a note string, or --tone.");
    return renderNotes(args.first(), parser, out);
}

} // namespace

// The empty verb makes this the single-word command "notes", taking zero or one argument.
QList<CliCommand> notesCommands() {
    return {
        {"notes",
         "",
         "Renders a note string (e.g. \"0;C4;50,50;E4;50\") into a 44.1 kHz WAV file, or with "
         "--tone the generated sine tone (8-bit mono).",
         {"NOTES: the note string"},
         {{"instrument", "Instrument 0-127 (General MIDI) or 128-174 (percussion).", "N"},
          {"seconds", "Length of the render; default: the play and its release tail.", "S"},
          {"out", "The WAV file to write.", "FILE"},
          {"tone", "Write a sine tone of this frequency instead.", "HZ"},
          {"ms", "Length of the tone in milliseconds.", "N", "1000"},
          {"volume", "Amplitude of the tone, 0-127.", "V", "127"}},
         0,
         1,
         notes},
    };
}
