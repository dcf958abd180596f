#include "cli/CliLooks.h"

#include "view/RenderLooks.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

std::optional<Look> cliLookOf(const QCommandLineParser& parser, const QString& programFolder) {
    if (!parser.isSet("look"))
        return RenderLooks::builtin("ZP1");
    const QString name = parser.value("look");
    if (auto look = RenderLooks::builtin(name))
        return look;
    if (auto look = RenderLooks::fromFile(name))
        return look;
    const QString inFolder = programFolder + "/LYRAVOX/" + name;
    if (auto look = RenderLooks::fromFile(inFolder))
        return look;
    return RenderLooks::fromFile(inFolder + ".zp");
}

QString programFolderOf(const QString& database) {
    const QFileInfo info(database);
    QDir folder = info.absoluteDir();
    if (folder.dirName().compare("DATABASE", Qt::CaseInsensitive) == 0)
        folder.cdUp();
    return folder.absolutePath();
}

std::optional<QString> cliProgramFolder(const QCommandLineParser& parser, const QString& database) {
    if (!parser.isSet("program-folder"))
        return programFolderOf(database);
    const QFileInfo folder(parser.value("program-folder"));
    if (!folder.isDir())
        return std::nullopt;
    return QDir::cleanPath(folder.absoluteFilePath());
}
