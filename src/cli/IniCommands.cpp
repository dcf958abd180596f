// ini dump|get|set: protected INI files (settings, looks, settings backups).
#include "cli/CliCommand.h"
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"

#include <QFileInfo>

namespace {

// Returns printError's 1 or 0, which callers use as a truth value: nonzero means stop.
int requireFile(const QString& file) {
    if (!QFileInfo(file).isFile())
        return printError("No such file: " + file);
    return 0;
}

int dump(const QStringList& args, const QCommandLineParser&) {
    if (requireFile(args[0]))
        return 1;
    // DeCryptFile uses the settings password. On failure this command returns 1 without printing
    // anything of its own.
    const auto text = DeCryptFile(Cipher::settingsPassword(), args[0]);
    if (!text)
        return 1;
    printText(*text);
    return 0;
}

int get(const QStringList& args, const QCommandLineParser&) {
    if (requireFile(args[0]))
        return 1;
    const auto text = DeCryptFile(Cipher::settingsPassword(), args[0]);
    if (!text)
        return 1;
    // args[1] is the section and args[2] the key. A missing key gives nothing, which is kept apart
    // from a key with an empty value; the empty value prints a bare line break.
    const auto value = IniDocument::parse(*text).value(args[1], args[2]);
    if (!value)
        return printError(QString("No key %1 in section %2 of %3").arg(args[2], args[1], args[0]));
    printOut(*value + "\n");
    return 0;
}

int set(const QStringList& args, const QCommandLineParser&) {
    if (requireFile(args[0]))
        return 1;
    // canStore is tested before anything is written, so a refused value leaves the file as it was.
    if (!IniDocument::canStore(args[1], args[2], args[3]))
        return printError("Refused: a section, key or value holding a line break (CR or LF), or "
                          "a key that is empty, holds \"=\" or begins with \";\" or \"[\", "
                          "would not read back as written. Nothing was changed.");
    // The exit status comes straight from WriteStringC's success.
    return WriteStringC(args[0], args[1], args[2], args[3]) ? 0 : 1;
}

} // namespace

QList<CliCommand> iniCommands() {
    return {
        {"ini",
         "dump",
         "Prints the deciphered text of a protected INI file.",
         {"FILE: settings, look or settings backup file"},
         {},
         1,
         1,
         dump},
        {"ini",
         "get",
         "Prints one value of a protected INI file.",
         {"FILE: protected INI file", "SECTION: section name", "KEY: key name"},
         {},
         3,
         3,
         get},
        {"ini",
         "set",
         "Writes one value into a protected INI file.",
         {"FILE: protected INI file", "SECTION: section name", "KEY: key name",
          "VALUE: the text to store"},
         {},
         4,
         4,
         set},
    };
}
