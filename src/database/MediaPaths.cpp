#include "database/MediaPaths.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// `path` relative to `folder` when it lies inside it ("" when it is the folder itself);
// nothing when it lies outside. Both are clean absolute paths.
std::optional<QString> inside(const QString& path, const QString& folder) {
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!path.startsWith(prefix))
        return std::nullopt;
    return path.mid(prefix.size());
}

} // namespace

namespace MediaPaths {

QString mp3Folder() {
    return ProgramFolder::path(QStringLiteral("MP3"));
}

QString fileFolder() {
    return ProgramFolder::path(QStringLiteral("FILE"));
}

QString normalised(const QString& stored) {
    return QString(stored).replace(u'\\', u'/');
}

QString storedPath(const QString& chosenFile, const QString& mediaFolder) {
    const QString file = QDir::cleanPath(QFileInfo(normalised(chosenFile)).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(mediaFolder).absoluteFilePath());
    std::optional<QString> relative = inside(file, folder);
    if (!relative) {
        // The same folders reached through a symbolic link are still the media folder.
        const QString canonicalFile = QFileInfo(file).canonicalFilePath();
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        if (!canonicalFile.isEmpty() && !canonicalFolder.isEmpty())
            relative = inside(canonicalFile, canonicalFolder);
    }
    return relative && !relative->isEmpty() ? *relative : file;
}

QString resolved(const QString& stored, const QString& mediaFolder) {
    const QString path = normalised(stored);
    if (path.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(path))
        return path;
    return mediaFolder + u'/' + path;
}

bool exists(const QString& stored, const QString& mediaFolder) {
    const QString path = resolved(stored, mediaFolder);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace MediaPaths
