/*
 * Gives the command-line tools their output channels. printOut writes UTF-8 to stdout, and
 * printError writes a line to stderr and returns 1, so a command can return its result directly.
 * installCliDialogs sends the program's dialog messages to printError and counts them for
 * shownMessageCount. installCliLanguage installs the built-in language named by --language,
 * matched after upper-casing.
 */
#include "cli/CliCommand.h"

#include "platform/Dialogs.h"
#include "settings/LanguageTable.h"

#include <cstdio>

namespace {

// Prints every message to stderr without a caption and counts them.
class CliDialogs final : public HeadlessDialogs {
public:
    int count = 0;
    void message(const QString&, const QString& text, MsgType) override {
        ++count;
        printError(text);
    }
};

// This static instance's address is what Dialogs::install keeps, so it lives for the whole
// program.
CliDialogs dialogs;

} // namespace

void printOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// Turns CRLF line ends into LF before writing, so "a\r\nb" prints as "a\nb".
void printText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    printOut(text);
}

int printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return 1;
}

int shownMessageCount() {
    return dialogs.count;
}

void installCliDialogs() {
    Dialogs::install(&dialogs);
}

QCommandLineOption cliLanguageOption() {
    return {"language", "Language of the messages and texts: czech or english.", "NAME", "english"};
}

std::unique_ptr<LanguageTable> installCliLanguage(const QCommandLineParser& parser) {
    const QString language = parser.value("language").toUpper();
    std::unique_ptr<LanguageTable> table = installBuiltInLanguage(language);
    if (!table)
        printError("Unknown language: " + parser.value("language"));
    return table;
}
