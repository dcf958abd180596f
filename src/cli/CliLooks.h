#pragma once
// Where the rendering commands find their look and their program folder.

#include "settings/Look.h"

#include <QString>
#include <optional>

class QCommandLineParser;

// The look of --look: a built-in look ZP1 to ZP6 (ZP1 without the option), a look file, or a
// look in the program folder's LYRAVOX folder (with or without ".zp"). Nothing, with the reason
// in `error`, when no such look exists or the file found is damaged.
std::optional<Look> cliLookOf(const QCommandLineParser& parser, const QString& programFolder,
                              QString* error);

// The program folder of a database kept in its DATABASE folder, otherwise the database's folder.
QString programFolderOf(const QString& database);

// The program folder of --program-folder (whose IMAGE pictures, LYRAVOX looks and FILE files
// are used), or of the database without it; nothing when the given folder does not exist.
std::optional<QString> cliProgramFolder(const QCommandLineParser& parser, const QString& database);
// What every rendering command reads from its options: the program folder and the look.
struct CliRenderSetup {
    QString programFolder;
    Look look;
};
// The setup of --program-folder and --look; nothing with the reason in `error` when the folder
// does not exist or the look cannot be used.
std::optional<CliRenderSetup> cliRenderSetup(const QCommandLineParser& parser,
                                             const QString& database, QString* error);

// The --program-folder option of the rendering commands.
inline constexpr char ProgramFolderHelp[] =
    "The program folder whose IMAGE pictures, LYRAVOX looks and FILE files are used (default: "
    "the folder above the database's DATABASE folder, otherwise the database's own folder).";
