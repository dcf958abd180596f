#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString overriddenRoot;

// A folder with SETTINGS/ beside the executable is a self-contained program folder (the build
// folder, an unpacked copy). An installed executable (/usr/bin) keeps the data in the user's
// own data folder instead, which is the program folder then.
QString executablesFolder() {
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own + QStringLiteral("/SETTINGS")).isDir())
        return own;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return own;
    const QString folder = data + QStringLiteral("/kobez-lyravox");
    // SETTINGS/ comes with a program folder; the rest is made at the first start.
    QDir().mkpath(folder + QStringLiteral("/SETTINGS"));
    return folder;
}
} // namespace

QString ProgramFolder::root() {
    if (!overriddenRoot.isEmpty())
        return overriddenRoot;
    if (!QCoreApplication::instance())
        return QStringLiteral(".");
    static const QString folder = executablesFolder();
    return folder;
}

void ProgramFolder::setRoot(const QString& folder) {
    overriddenRoot = folder;
    while (overriddenRoot.size() > 1 && overriddenRoot.endsWith(u'/'))
        overriddenRoot.chop(1);
}

QString ProgramFolder::path(const QString& subFolder, const QString& fileName) {
    QString result = root() + u'/' + subFolder;
    if (!fileName.isEmpty())
        result += u'/' + fileName;
    return result;
}
