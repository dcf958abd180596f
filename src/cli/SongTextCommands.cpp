// lyravox-cli transpose, key and check: the song text subsystem on files or standard input.
#include "cli/CliCommand.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "songtext/SongTextOperations.h"
#include "songtext/Transposer.h"

#include <QFile>

// The default "1" makes naming system 1 apply when --system is not given.
QCommandLineOption systemOption() {
    return {"system", "Naming system 0 to 4 (default 1).", "N", "1"};
}

// The settings a command's options describe; an error message when they are not valid.
std::optional<TranspositionSettings> settingsOf(const QCommandLineParser& parser) {
    TranspositionSettings settings;
    bool ok = false;
    // The value is parsed even without --system, from its default, so a non-number or a value
    // outside 0 to 4 fails here.
    settings.system = parser.value("system").toInt(&ok);
    if (!ok || settings.system < 0 || settings.system > 4) {
        printError("--system must be 0 to 4.");
        return std::nullopt;
    }
    // optionNames lists only the options given on the command line, so the name checks run only
    // when --names is given. In that case system 4 applies unless --system was given too.
    if (parser.optionNames().contains("names")) {
        if (!parser.isSet("system"))
            settings.system = 4;
        const QStringList names = parser.value("names").split(',');
        if (names.size() != 6) {
            printError("--names takes six names (for 1, 3, 6, 8, 10 and 11), separated by commas.");
            return std::nullopt;
        }
        for (int i = 0; i < 6; ++i) {
            // Each trimmed name must be one of the choices for its position, and its index is
            // kept. In "C#,Es,F#,As,B,H" the second name is looked up among the choices for 3.
            const int choice = int(ChordNames::ownChoiceNames(i).indexOf(names[i].trimmed()));
            if (choice < 0) {
                printError(QString("Name %1 must be one of: %2.")
                               .arg(i + 1)
                               .arg(ChordNames::ownChoiceNames(i).join(", ")));
                return std::nullopt;
            }
            settings.ownChoice[std::size_t(i)] = choice;
        }
        // Each position's list may allow "B" on its own, but "B" for both 10 and 11 would give two
        // notes the same name.
        if (names[4].trimmed() == "B" && names[5].trimmed() == "B") {
            printError("\"B\" cannot name both 10 and 11.");
            return std::nullopt;
        }
    }
    // Transpotony is on only when --tones is given.
    settings.transpotony = parser.optionNames().contains("tones");
    return settings;
}

namespace {

// Reads a song text from a file or, for "-", standard input; UTF-8, a byte-order mark dropped.
std::optional<QString> readSongText(const QString& name) {
    QFile file;
    bool opened = false;
    // "-" wraps standard input in the QFile, so reading and the error message work the same as for
    // a named file.
    if (name == "-")
        opened = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(name);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        printError("Cannot read " + name + ": " + file.errorString());
        return std::nullopt;
    }
    // The whole input is decoded as UTF-8, and a leading U+FEFF (the byte-order mark) is removed
    // as one character.
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// A song text with the chord naming the options describe.
struct NamedSongText {
    TranspositionSettings settings;
    QString text;
};

// The naming settings of the options (checked first) and the song text of `name`; nothing after
// printing what is wrong.
std::optional<NamedSongText> readNamedSongText(const QString& name,
                                               const QCommandLineParser& parser) {
    // The options are checked before the text is read, so a bad option fails before standard input
    // is consumed.
    const auto settings = settingsOf(parser);
    if (!settings)
        return std::nullopt;
    auto text = readSongText(name);
    if (!text)
        return std::nullopt;
    return NamedSongText{*settings, std::move(*text)};
}

int transpose(const QStringList& arguments, const QCommandLineParser& parser) {
    bool ok = false;
    // Without --steps the value is empty and toInt fails, so the option is required in practice.
    const int steps = parser.value("steps").toInt(&ok);
    if (!ok)
        return printError("--steps needs a whole number of semitones (negative: down).");
    const auto song = readNamedSongText(arguments[0], parser);
    if (!song)
        return 1;
    // The song text comes out with its own line breaks (CR LF stays CR LF).
    printOut(
        transposeSteps(song->text, steps, StepNames(song->settings), song->settings.transpotony));
    return 0;
}

int key(const QStringList& arguments, const QCommandLineParser& parser) {
    const auto song = readNamedSongText(arguments[0], parser);
    if (!song)
        return 1;
    // The key is taken from the song text. It is printed either as found or, with --number, as the
    // note number under the chosen naming, which is -1 when unknown.
    const QString found = Najdi1(song->text);
    if (parser.isSet("number"))
        printOut(QString::number(keyNumber(found, song->settings)) + "\n");
    else
        printOut(found + "\n");
    return 0;
}

int check(const QStringList& arguments, const QCommandLineParser&) {
    const auto text = readSongText(arguments[0]);
    if (!text)
        return 1;
    // Unbalanced brackets are printed first, under the code SongTextNotice::Brackets; then each
    // notice is printed as its code and text. The exit code is 0 whatever is found.
    const SongTextCheck result = checkSongText(*text);
    if (!result.bracketsBalanced)
        printOut(
            QString("%1 %2\n").arg(SongTextNotice::Brackets).arg(NM(SongTextNotice::Brackets)));
    for (int notice : result.notices)
        printOut(QString("%1 %2\n").arg(notice).arg(NM(notice)));
    return 0;
}

} // namespace

QList<CliCommand> songTextCommands() {
    // Each of the three commands takes exactly one file argument with this help.
    const QString file = "FILE: the song text (UTF-8), or - for standard input";
    return {
        {"transpose",
         "",
         "Transposes a song text by semitones as the song view does.",
         {file},
         {{"steps", "Semitones, negative for down.", "N"},
          systemOption(),
          {"names", "System 4: six names for 1, 3, 6, 8, 10, 11, e.g. C#,Es,F#,As,B,H.", "LIST"},
          {"tones", "Transpose tone tags <$ $> too (\"Transpotony\")."}},
         1,
         1,
         transpose},
        {"key",
         "",
         "Prints the key of a song text (the first chord).",
         {file},
         {systemOption(), {"number", "Print the key's note number (-1: unknown)."}},
         1,
         1,
         key},
        {"check",
         "",
         "Prints the notices of the checks made on a shown song (the last stays).",
         {file},
         {cliLanguageOption()},
         1,
         1,
         check},
    };
}
