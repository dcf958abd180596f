// lyravox-cli: inspects and builds song databases, protected INI files and language tables.
#include "cli/CliCommand.h"
#include "platform/RuntimeDirectory.h"
#include "settings/LanguageTable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>

namespace {

QList<CliCommand> allCommands() {
    return dbCommands() + iniCommands() + langCommands() + songTextCommands() + chordCommands() +
           notesCommands() + renderCommands() + audioCommands() + bookCommands() +
           chordProCommands() + xmlCommands() + openLyricsCommands() + playlistCommands() +
           theoryCommands() + metronomeCommands() + karaokeCommands();
}

QString overview() {
    QString text = "Usage: lyravox-cli <group> <command> [arguments]\n\nCommands:\n";
    // A long description's first line stands for it; --help shows it whole.
    for (const CliCommand& c : allCommands())
        text += QString("  %1 %2").arg(c.group, c.verb).leftJustified(18) +
                c.description.section(u'\n', 0, 0) + "\n";
    text += "\nEvery command takes --help.\n";
    return text;
}

// A command that takes --language speaks and writes its texts in the language it names.
bool offersLanguage(const CliCommand& command) {
    return std::any_of(command.options.cbegin(), command.options.cend(),
                       [](const QCommandLineOption& o) { return o.names().contains("language"); });
}

int runCommand(const CliCommand& command, const QStringList& rest) {
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    parser.addHelpOption();
    parser.addOptions(command.options);
    for (const QString& argument : command.arguments) {
        const qsizetype colon = argument.indexOf(':');
        parser.addPositionalArgument(argument.left(colon), argument.mid(colon + 1).trimmed());
    }
    // The parser sees "lyravox-cli <group> <verb>" as its program name.
    QStringList args{QString("lyravox-cli %1 %2").arg(command.group, command.verb).trimmed()};
    args += rest;
    if (!parser.parse(args))
        return printError(parser.errorText() + "\n\n" + parser.helpText());
    if (parser.isSet("help")) {
        printOut(parser.helpText());
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < command.minArguments || positional.size() > command.maxArguments)
        return printError("Wrong number of arguments.\n\n" + parser.helpText());
    // The language stays installed while the command runs.
    std::unique_ptr<LanguageTable> language;
    if (offersLanguage(command)) {
        language = installCliLanguage(parser);
        if (!language)
            return 1;
    }
    return command.run(positional, parser);
}

} // namespace

int main(int argc, char** argv) {
    // Chord diagrams and song rendering paint text with fonts, which needs a GUI application;
    // it runs offscreen.
    const bool paints =
        argc > 1 && (qstrcmp(argv[1], "chords") == 0 || qstrcmp(argv[1], "render") == 0 ||
                     qstrcmp(argv[1], "book") == 0 || qstrcmp(argv[1], "karaoke") == 0);
    provideRuntimeDirectory();
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(paints ? new QGuiApplication(argc, argv)
                                                       : new QCoreApplication(argc, argv));
    installCliDialogs();
    const QStringList args = app->arguments();
    if (args.size() < 2 || args[1] == "--help" || args[1] == "-h") {
        printOut(overview());
        return args.size() < 2 ? 1 : 0;
    }
    for (const CliCommand& command : allCommands()) {
        if (args.size() >= 3 && command.group == args[1] && command.verb == args[2])
            return runCommand(command, args.mid(3));
        // A command with an empty verb is the group word alone.
        if (command.verb.isEmpty() && command.group == args[1])
            return runCommand(command, args.mid(2));
    }
    return printError("Unknown command: " + args.mid(1, 2).join(' ') + "\n\n" + overview());
}
