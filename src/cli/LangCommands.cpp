// lang dump|get: the built-in language tables.
#include "cli/CliCommand.h"
#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

namespace {

// DeCryptStream is given the language name. On failure this prints the error and returns the empty
// result unchanged.
std::optional<QString> tableText(const QString& language) {
    const auto text = DeCryptStream(Cipher::settingsPassword(), language);
    if (!text)
        printError("No built-in language table named " + language);
    return text;
}

int dump(const QStringList& args, const QCommandLineParser&) {
    const auto text = tableText(args[0]);
    if (!text)
        return 1;
    printText(*text);
    return 0;
}

int get(const QStringList& args, const QCommandLineParser& parser) {
    bool ok = false;
    // toInt fails on text that is not a number and on values that do not fit an int.
    const int number = args[0].toInt(&ok);
    if (!ok)
        return printError("Not a text number: " + args[0]);
    // Without --language the option's default "Czech" is used.
    const QString language = parser.value("language");
    const auto text = tableText(language);
    if (!text)
        return 1;
    const LanguageTable table(language, *text);
    // The value is not tested. A change in shownMessageCount across the call to NM means a message
    // box was shown, and that counts as failure.
    const int before = shownMessageCount();
    const QString value = table.NM(number);
    if (shownMessageCount() != before)
        return 1; // the table's own message was printed
    printOut(value + "\n");
    return 0;
}

} // namespace

QList<CliCommand> langCommands() {
    return {
        {"lang",
         "dump",
         "Prints a deciphered built-in language table.",
         {"LANGUAGE: Czech or English"},
         {},
         1,
         1,
         dump},
        {"lang",
         "get",
         "Prints the text of one text number.",
         {"NUMBER: the text number, for example 100000001"},
         {QCommandLineOption("language", "Language table to use (default Czech).", "L", "Czech")},
         1,
         1,
         get},
    };
}
