/*
 * Settles the program folder and the look that the rendering commands share. cliRenderSetup first
 * finds the folder, either from --program-folder or from the database path through
 * programFolderOf. It then resolves --look against that folder, so the folder has to be known
 * before the look. Errors come back through `error` rather than being printed, and the caller
 * prints them.
 */
#include "cli/CliLooks.h"

#include "settings/LookKeys.h"
#include "view/RenderLooks.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

std::optional<Look> cliLookOf(const QCommandLineParser& parser, const QString& programFolder,
                              QString* error) {
    if (!parser.isSet("look"))
        return RenderLooks::builtin("ZP1");
    const QString name = parser.value("look");
    // Built-in names come first, so a file named ZP2 in the working folder is never read for
    // --look ZP2.
    if (auto look = RenderLooks::builtin(name))
        return look;
    const QString inFolder = programFolder + "/LYRAVOX/" + name;
    // For --look Mine the order is "Mine" (relative to the working folder), then
    // "<folder>/LYRAVOX/Mine", then "<folder>/LYRAVOX/Mine.zp".
    for (const QString& path : {name, inFolder, inFolder + ".zp"}) {
        if (!QFileInfo(path).isFile())
            continue;
        if (auto look = RenderLooks::fromFile(path))
            return look;
        // The first file found is the one meant: a damaged look is not replaced by another.
        *error = "The look file " + QDir::toNativeSeparators(path) +
                 " is damaged or no look file: it holds no look section [" +
                 QString::fromLatin1(LookKeys::Section) + "] (a protected INI file).";
        return std::nullopt;
    }
    *error = "Look not found: " + name +
             " (a built-in look ZP1 to ZP6, a look file, or a look in LYRAVOX).";
    return std::nullopt;
}

QString programFolderOf(const QString& database) {
    const QFileInfo info(database);
    QDir folder = info.absoluteDir();
    // /x/DATABASE/songs.db2 gives /x, and the case-insensitive test also matches "database".
    // /x/songs.db2 gives /x.
    if (folder.dirName().compare("DATABASE", Qt::CaseInsensitive) == 0)
        folder.cdUp();
    return folder.absolutePath();
}

std::optional<QString> cliProgramFolder(const QCommandLineParser& parser, const QString& database) {
    if (!parser.isSet("program-folder"))
        return programFolderOf(database);
    const QFileInfo folder(parser.value("program-folder"));
    // Both a missing path and a path to a file fail here, and the caller builds the message.
    if (!folder.isDir())
        return std::nullopt;
    // cleanPath removes "." and ".." parts, so the folder reads the same however it was given.
    return QDir::cleanPath(folder.absoluteFilePath());
}

std::optional<CliRenderSetup> cliRenderSetup(const QCommandLineParser& parser,
                                             const QString& database, QString* error) {
    const std::optional<QString> folder = cliProgramFolder(parser, database);
    if (!folder) {
        *error = "Program folder not found: " + parser.value("program-folder");
        return std::nullopt;
    }
    std::optional<Look> look = cliLookOf(parser, *folder, error);
    if (!look)
        return std::nullopt;
    return CliRenderSetup{*folder, std::move(*look)};
}
