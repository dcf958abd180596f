// theory scale|scales|chord|fretboard|fifths: the music content of the theory windows as text.
#include "cli/CliCommand.h"
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"
#include "theory/CircleOfFifths.h"
#include "theory/Fretboard.h"
#include "theory/Intervals.h"
#include "theory/ScaleType.h"
#include "theory/TheoryNotes.h"

namespace {

// The value is lowercased before it is compared, so "English" is accepted too.
const QCommandLineOption NamesOption("names",
                                     "czech (the program's names: H for B natural, Bb) or "
                                     "english (sharps, B for B natural).",
                                     "names", "czech");
const QCommandLineOption
    SettingsOption("settings",
                   "Read the scale types from this settings file instead of the built-in default.",
                   "file");
// The defaults of 6 strings and 16 frets apply when the options are not given.
const QCommandLineOption StringsOption("strings", "Number of strings: 6, 4 or 5.", "n", "6");
const QCommandLineOption TuningOption("tuning",
                                      "Open notes from string 1 (highest) down, e.g. "
                                      "E4,H3,G3,D3,A2,E2; default the standard tuning.",
                                      "notes");
const QCommandLineOption FretsOption("frets", "Frets to list, 1 to 16.", "n", "16");

// Chooses the note names that the theory commands use both for reading notes and for printing
// them. An unknown value prints an error and gives nothing.
std::optional<QStringList> namesOf(const QCommandLineParser& parser) {
    const QString names = parser.value(NamesOption).toLower();
    if (names == "czech")
        return TheoryNotes::defaultKeyNames();
    if (names == "english")
        return TheoryNotes::englishNames();
    printError("--names must be czech or english.");
    return std::nullopt;
}

std::optional<QStringList> scaleTypesOf(const QCommandLineParser& parser) {
    // A file given with --settings is read as it is; otherwise the built-in settings text is
    // obtained and parsed. Either way the scale types are read from the resulting document, and a
    // document that cannot be obtained stops the command.
    std::optional<IniDocument> ini;
    if (parser.isSet(SettingsOption)) {
        ini = ReadIniC(parser.value(SettingsOption));
        if (!ini) {
            printError("Cannot read the settings file " + parser.value(SettingsOption));
            return std::nullopt;
        }
    } else {
        const auto text = DeCryptStream(Cipher::settingsPassword(), "Settings");
        if (!text) {
            printError("No built-in default settings.");
            return std::nullopt;
        }
        ini = IniDocument::parse(*text);
    }
    return Scales::readTypes(*ini);
}

int scales(const QStringList&, const QCommandLineParser& parser) {
    const auto types = scaleTypesOf(parser);
    if (!types)
        return 1;
    QString out;
    // Each type is printed as its name, a tab and its steps joined by "-", leaving out steps that
    // are not positive: steps 2, 2, 1 give "2-2-1".
    for (const QString& type : *types) {
        QStringList steps;
        for (int step : Scales::readSteps(type))
            if (step > 0)
                steps += QString::number(step);
        out += Scales::nameOf(type) + '\t' + steps.join('-') + '\n';
    }
    printOut(out);
    return 0;
}

// A root name: "C", "C#", "Db", "Es", "Bb", "H"; "B" is read by the chosen names.
int rootOf(const QString& text, const QStringList& names) {
    // Looks up the text in this order: the chosen names exactly, then the spellings Es and As,
    // then "B" by the chosen names, then a fixed list with flats and H. The result is -1 when
    // nothing matches, which callers treat as unknown.
    const int index = names.indexOf(text);
    if (index >= 0)
        return index;
    // Index 0 is C and each step is one semitone, so "Eb" gives 3 and "Bb" gives 10.
    static const QStringList other{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "H"};
    if (text == "Es")
        return 3;
    if (text == "As")
        return 8;
    // When the chosen names call index 11 "B", "B" means that note, 11; otherwise it is 10, the
    // same index as "Bb".
    if (text == "B")
        return names[11] == "B" ? 11 : 10;
    return int(other.indexOf(text));
}

int scale(const QStringList& args, const QCommandLineParser& parser) {
    const auto names = namesOf(parser);
    // Both lists are made before either is checked, so a bad --names and a bad settings file each
    // print their own error.
    const auto types = scaleTypesOf(parser);
    if (!names || !types)
        return 1;
    const int root = rootOf(args[0], *names);
    if (root < 0)
        return printError("Unknown root note: " + args[0]);
    for (const QString& type : *types) {
        // The first scale type whose name equals the argument exactly is used. Its steps are
        // checked before anything is printed, then passed with the root and 4 to showScale.
        if (Scales::nameOf(type) != args[1])
            continue;
        Scales::StepError error = Scales::StepError::None;
        const auto steps = Scales::readSteps(type, &error);
        if (error != Scales::StepError::None)
            return printError("The scale type is malformed: " + type);
        printOut(Scales::showScale(root, steps, *names, 4).line + '\n');
        return 0;
    }
    return printError("No scale named " + args[1] + " (see: lyravox-cli theory scales).");
}

int chord(const QStringList& args, const QCommandLineParser& parser) {
    const auto names = namesOf(parser);
    if (!names)
        return 1;
    const auto parsed = Intervals::parseChord(args[0]);
    if (!parsed)
        return printError("Not a chord type of the intervals window: " + args[0] +
                          " (X, X2, X4, X6, X7, Xmaj7, X+, X-, X7/4, X7/5-, X7/5+, X9, X9-, X9+, "
                          "X13, Xdim; minor forms with \"mi\").");
    QStringList notes;
    // Each chord tone is an offset from the root, wrapped at 12: root 5 with offsets 0, 4 and 7
    // gives indices 5, 9 and 0.
    for (int tone : Intervals::chordTones(parsed->chord.type, parsed->chord.minor))
        notes += (*names)[(parsed->root + tone) % 12];
    printOut(notes.join(' ') + '\n');
    return 0;
}

std::optional<std::pair<int, int>> pitchOf(const QString& text, const QStringList& names) {
    // The last character must be a single digit, the octave, and the rest must be a root. "E4"
    // gives the root of "E" with octave 4, while "E" alone is refused, and so is "E10" because
    // "E1" is not a root.
    if (text.size() < 2 || !text.back().isDigit())
        return std::nullopt;
    const int note = rootOf(text.chopped(1), names);
    const int octave = text.back().digitValue();
    if (note < 0 || octave > Fretboard::MaxOctave)
        return std::nullopt;
    return std::pair{note, octave};
}

int fretboard(const QStringList&, const QCommandLineParser& parser) {
    const auto names = namesOf(parser);
    if (!names)
        return 1;
    bool ok = false;
    const int strings = parser.value(StringsOption).toInt(&ok);
    // 6, 4 and 5 strings select instruments 0, 1 and 2; any other number gives -1 and an error.
    const int instrument = strings == 6 ? 0 : strings == 4 ? 1 : strings == 5 ? 2 : -1;
    if (!ok || instrument < 0)
        return printError("--strings must be 6, 4 or 5.");
    const int frets = parser.value(FretsOption).toInt(&ok);
    if (!ok || frets < 1 || frets > Fretboard::Frets)
        return printError("--frets must be a whole number from 1 to 16.");
    const FretboardInstrument& standard = Fretboard::instrument(instrument);
    QList<std::pair<int, int>> tuning;
    if (parser.isSet(TuningOption)) {
        const QStringList items = parser.value(TuningOption).split(',');
        // There must be exactly one note per string, string 1 first; the first note that does not
        // parse stops the command.
        if (items.size() != strings)
            return printError(QString("--tuning must name %1 notes.").arg(strings));
        for (const QString& item : items) {
            const auto pitch = pitchOf(item.trimmed(), *names);
            if (!pitch)
                return printError("Not a string note (name and octave 0 to 7): " + item);
            tuning += *pitch;
        }
    } else {
        // Without --tuning, the open notes are the first `strings` entries of the instrument's
        // standard tuning.
        for (int s = 0; s < strings; ++s)
            tuning += {standard.notes[std::size_t(s)], standard.octaves[std::size_t(s)]};
    }
    const QStringList pitches = Fretboard::pitchList(*names);
    QString out;
    for (const auto& [note, octave] : tuning) {
        QStringList line{pitches[Fretboard::pitchIndex(note, octave)]};
        // Each line starts with the open note, followed by the first `frets` entries of
        // fretPitches. QList::value gives an empty name for an index outside the pitch list.
        const auto frets16 = Fretboard::fretPitches(note, octave);
        for (int k = 0; k < frets; ++k)
            line += pitches.value(frets16[std::size_t(k)]);
        out += line.join(' ') + '\n';
    }
    printOut(out);
    return 0;
}

int fifths(const QStringList&, const QCommandLineParser& parser) {
    const auto names = namesOf(parser);
    if (!names)
        return 1;
    QString out;
    // Prints one line per key in circle order: the key name, the relative minor name with "mi",
    // and the accidentals text, separated by tabs.
    for (int key : CircleOfFifths::circleOrder())
        out += (*names)[key] + '\t' + (*names)[CircleOfFifths::relativeMinor(key)] + "mi\t" +
               CircleOfFifths::accidentalText(key) + '\n';
    printOut(out);
    return 0;
}

} // namespace

// scales, fretboard and fifths take no arguments; scale takes a root and a name; chord takes one
// argument.
QList<CliCommand> theoryCommands() {
    return {
        {"theory",
         "scales",
         "Lists the scale types with their semitone steps.",
         {},
         {SettingsOption},
         0,
         0,
         scales},
        {"theory",
         "scale",
         "Prints the notes of a scale type on a root, e.g. theory scale D dur.",
         {"ROOT: the root note", "NAME: the scale type's name"},
         {NamesOption, SettingsOption},
         2,
         2,
         scale},
        {"theory",
         "chord",
         "Prints the notes of a chord type of the intervals window, e.g. theory chord F#7/5-.",
         {"NAME: root and chord type"},
         {NamesOption},
         1,
         1,
         chord},
        {"theory",
         "fretboard",
         "Prints the open note and the fret names of each string, string 1 first.",
         {},
         {StringsOption, TuningOption, FretsOption, NamesOption},
         0,
         0,
         fretboard},
        {"theory",
         "fifths",
         "Prints the circle of fifths from C: key, relative minor, accidentals.",
         {},
         {NamesOption},
         0,
         0,
         fifths},
    };
}
