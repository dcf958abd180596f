/*
 * Maps the stored MP3 and attached-file values of songs to paths on disk, and chosen files back to
 * stored values. resolve and exists read a value through SongValues::mediaFile, keep an absolute
 * value and put a relative one under the program's MP3 or FILE folder. relativePath and storedPath
 * go the other way: relative to that folder when the file lies inside it, otherwise the full
 * cleaned path. relativeInside is the shared prefix test; isInside and the fallback of
 * relativePath apply it to canonical paths so that symbolic links count.
 */
#include "database/SongFilePaths.h"

#include "database/SongValues.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// `path` relative to `folder` when it lies strictly inside it; nothing otherwise. Both are clean
// absolute paths.
std::optional<QString> relativeInside(const QString& path, const QString& folder) {
    // The added slash keeps a sibling out: for folder "/p/MP3", "/p/MP3/a.mp3" gives "a.mp3",
    // while "/p/MP3x/a.mp3" gives nothing. A path equal to the prefix has no name left, so the
    // folder itself is not inside.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return std::nullopt;
    return path.mid(prefix.size());
}

} // namespace

namespace SongFilePaths {

QString subFolder(Kind kind) {
    return kind == Kind::MP3 ? QStringLiteral("MP3") : QStringLiteral("FILE");
}

QString folder(Kind kind) {
    return ProgramFolder::path(subFolder(kind));
}

// Only separators change; trimming and other clean-up of stored values happen in
// SongValues::mediaFile.
QString normalized(const QString& stored) {
    QString value = stored;
    value.replace(u'\\', u'/');
    return value;
}

bool isAbsoluteValue(const QString& stored) {
    return QDir::isAbsolutePath(SongValues::mediaFile(stored));
}

QString resolve(Kind kind, const QString& stored) {
    const QString value = SongValues::mediaFile(stored);
    if (value.isEmpty())
        return {};
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // A relative value such as "sub/a.mp3" becomes the kind's folder + "/sub/a.mp3", with
    // cleanPath removing "." and ".." parts.
    return QDir::cleanPath(folder(kind) + u'/' + value);
}

bool exists(Kind kind, const QString& stored) {
    const QString path = resolve(kind, stored);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isInside(const QString& folder, const QString& path) {
    // canonicalFilePath is empty for a path that does not exist, which is what makes the result
    // false then.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    return relativeInside(canonicalPath, canonicalFolder).has_value();
}

std::optional<QString> relativePath(const QString& folder, const QString& chosenFile) {
    // First a plain textual test on cleaned absolute paths, which needs no file system access; the
    // canonical tests below run only when it fails.
    const QString file = QDir::cleanPath(QFileInfo(normalized(chosenFile)).absoluteFilePath());
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (std::optional<QString> relative = relativeInside(file, base))
        return relative;
    // The same folders reached through a symbolic link are still the folder. A file not written
    // yet is placed by its folder.
    const QFileInfo fileInfo(file);
    const QString canonicalFolder = QFileInfo(base).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return std::nullopt;
    // An existing file is compared by its own canonical path.
    if (fileInfo.exists())
        return relativeInside(fileInfo.canonicalFilePath(), canonicalFolder);
    // A file not written yet has no canonical path, so its parent folder is made canonical and the
    // file name appended.
    const QString canonicalParent = QFileInfo(fileInfo.absolutePath()).canonicalFilePath();
    if (canonicalParent.isEmpty())
        return std::nullopt;
    return relativeInside(canonicalParent + u'/' + fileInfo.fileName(), canonicalFolder);
}

// For example, a file chosen inside the MP3 folder as "a/b.mp3" is stored as "a/b.mp3", and a file
// elsewhere is stored as its cleaned absolute path.
QString storedPath(Kind kind, const QString& chosenFile) {
    return relativePath(folder(kind), chosenFile)
        .value_or(QDir::cleanPath(QFileInfo(normalized(chosenFile)).absoluteFilePath()));
}

} // namespace SongFilePaths
