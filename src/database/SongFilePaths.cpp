#include "database/SongFilePaths.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace SongFilePaths {

QString subFolder(Kind kind) {
    return kind == Kind::MP3 ? QStringLiteral("MP3") : QStringLiteral("FILE");
}

QString normalized(const QString& stored) {
    QString value = stored;
    value.replace(u'\\', u'/');
    return value;
}

bool isAbsoluteValue(const QString& stored) {
    return QDir::isAbsolutePath(normalized(stored));
}

QString resolve(Kind kind, const QString& stored) {
    const QString value = normalized(stored);
    if (value.isEmpty())
        return {};
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(ProgramFolder::path(subFolder(kind), value));
}

bool exists(Kind kind, const QString& stored) {
    const QString path = resolve(kind, stored);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isInside(const QString& folder, const QString& path) {
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath.startsWith(canonicalFolder + u'/');
}

} // namespace SongFilePaths
