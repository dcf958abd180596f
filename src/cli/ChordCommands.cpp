// chords export|diagram: the built-in chord banks and their diagrams.
#include "chords/ChordBank.h"
#include "chords/ChordInstrument.h"
#include "chords/ChordPictures.h"
#include "cli/CliCommand.h"
#include "settings/BuiltinResources.h"
#include "settings/ProtectedIni.h"

#include <QSaveFile>

namespace {

// The two chords subcommands share this option, and its default is guitar.
const QCommandLineOption InstrumentOption("instrument", "guitar, ukulele, mandolin or banjo.",
                                          "instrument", "guitar");
const QCommandLineOption OutOption("out", "The file to write.", "file");

// Looks up the instrument by its key. An unknown key prints the message and returns null, and
// callers then return 1.
const ChordInstrument* instrumentOf(const QCommandLineParser& parser) {
    const ChordInstrument* instrument = ChordInstrument::byKey(parser.value(InstrumentOption));
    if (!instrument)
        printError("Unknown instrument: " + parser.value(InstrumentOption) +
                   " (guitar, ukulele, mandolin or banjo)");
    return instrument;
}

// Writes the bytes of the instrument's built-in resource to --out unchanged.
int exportBank(const QStringList&, const QCommandLineParser& parser) {
    const ChordInstrument* instrument = instrumentOf(parser);
    if (!instrument)
        return 1;
    // The instrument is checked before --out, so an unknown instrument is reported first.
    if (parser.value(OutOption).isEmpty())
        return printError("--out is required.");
    const auto bytes = BuiltinResources::bytes(instrument->resource);
    if (!bytes)
        return printError("No built-in bank " + instrument->resource);
    if (!WriteWholeFile(parser.value(OutOption), *bytes))
        return printError("Cannot write " + parser.value(OutOption));
    return 0;
}

// Loads the built-in bank and paints the chord named in args[0] on a white background. The diagram
// is small unless --big is given.
int diagram(const QStringList& args, const QCommandLineParser& parser) {
    const ChordInstrument* instrument = instrumentOf(parser);
    if (!instrument)
        return 1;
    const QString out = parser.value(OutOption);
    if (out.isEmpty())
        return printError("--out is required.");
    ChordBank bank;
    if (!bank.loadBuiltin(*instrument))
        return printError("No built-in bank " + instrument->resource);
    const auto picture = ChordPictures(bank).picture(
        args[0], parser.isSet("big") ? DiagramSize::Big : DiagramSize::Small, Qt::white);
    if (!picture.found)
        return printError("No chord named " + args[0] + " in the " + instrument->key + " bank.");
    // QSaveFile replaces the target only on commit, so a failed PNG save leaves any existing file
    // unchanged.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || !picture.image.save(&file, "PNG") || !file.commit())
        return printError("Cannot write " + out);
    return 0;
}

} // namespace

// Both entries belong to the "chords" group. export takes no arguments and diagram takes exactly
// one NAME.
QList<CliCommand> chordCommands() {
    return {
        {"chords",
         "export",
         "Writes a built-in chord bank as its first use writes it.",
         {},
         {InstrumentOption, OutOption},
         0,
         0,
         exportBank},
        {"chords",
         "diagram",
         "Paints the diagram of a chord of a built-in bank as PNG.",
         {"NAME: the chord name (compared ignoring case)"},
         {InstrumentOption, QCommandLineOption("big", "The big diagram (200 x 300)."), OutOption},
         1,
         1,
         diagram},
    };
}
