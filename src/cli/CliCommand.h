#pragma once
// The command-line tool's commands: "<group> <verb> [arguments]", each with its own --help.
// A command returns 0 on success and 1 on a user error after printing a clear message.

#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class LanguageTable;
struct TranspositionSettings;

struct CliCommand {
    QString group;
    QString verb;
    QString description;
    QStringList arguments; // "NAME: description" pairs for the help text
    QList<QCommandLineOption> options;
    int minArguments = 0;
    int maxArguments = 0;
    std::function<int(const QStringList& arguments, const QCommandLineParser& parser)> run;
};

QList<CliCommand> chordCommands();
QList<CliCommand> dbCommands();
QList<CliCommand> iniCommands();
QList<CliCommand> langCommands();
// Single-word commands: group "transpose", "key", "check" with an empty verb.
QList<CliCommand> songTextCommands();
// "notes": note strings and tones into WAV files.
QList<CliCommand> notesCommands();
// "render": one song rendered to PDF, PNG, HTML or RTF.
QList<CliCommand> renderCommands();
// "audio": a recording through the player's pipeline into a WAV or MP3 file.
QList<CliCommand> audioCommands();
// "book": songs collected into a song book, written as PDF or RTF.
QList<CliCommand> bookCommands();
// "chordpro": ChordPro files imported into and exported from a song database.
QList<CliCommand> chordProCommands();
// "playlist": playlist files dumped and changed as the playlist panel changes them.
QList<CliCommand> playlistCommands();

// "xml", "text", "sheet": the program's XML song files, text exports and chord sheets.
QList<CliCommand> xmlCommands();
// "openlyrics": OpenLyrics files imported into and exported from a song database.
QList<CliCommand> openLyricsCommands();
// "theory": scales, chord types, fretboards and the circle of fifths as text.
QList<CliCommand> theoryCommands();
// "metronome": the metronome's click track into a WAV file.
QList<CliCommand> metronomeCommands();
// "karaoke": a song's lines with their karaoke times.
QList<CliCommand> karaokeCommands();

// The naming-system options of the commands that read chord names: --system N and --names LIST
// (system 4); nothing after printing an error when they are not valid.
QCommandLineOption systemOption();
std::optional<TranspositionSettings> settingsOf(const QCommandLineParser& parser);

// Prints to stdout/stderr as UTF-8.
void printOut(const QString& text);
// Prints a CR LF text with plain line feeds.
void printText(QString text);
int printError(const QString& text);

// --language NAME (czech or english, english by default): the language of the messages and of
// the program's texts in the output. The tool installs the language table a command's
// --language chooses before the command runs.
QCommandLineOption cliLanguageOption();
// Installs the language table chosen by --language; null after printing the error when the
// language is unknown.
std::unique_ptr<LanguageTable> installCliLanguage(const QCommandLineParser& parser);

// Counts the message boxes that operations show while the tool runs (printed to stderr).
int shownMessageCount();
void installCliDialogs();
