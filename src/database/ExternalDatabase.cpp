/*
 * Brings a database file from outside into the database folder. A ".db2" file already in the
 * folder is used by its name. Any other file is read whole and written under the first name that
 * is free, or the name of a byte-identical file is reused. Two extension tests sit beside it.
 */
#include "database/ExternalDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString extension = QStringLiteral(".db2");

std::optional<QByteArray> contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // If the write is short or the commit fails, the target is left as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

PlacedDatabase placeInDatabaseFolder(const QString& path, const QString& folder) {
    PlacedDatabase placed;
    const QFileInfo source(path);
    QString base = source.fileName();
    if (base.endsWith(extension, Qt::CaseInsensitive))
        base.chop(extension.size());
    // canonicalPath is empty for a folder that does not exist, so the non-empty test keeps two
    // missing folders from counting as the same.
    const QString sourceFolder = source.absoluteDir().canonicalPath();
    if (source.isFile() && !sourceFolder.isEmpty() &&
        sourceFolder == QDir(folder).canonicalPath() && source.fileName().endsWith(extension)) {
        placed.name = base;
        return placed;
    }
    // A missing path or a folder yields no bytes. That fails with failedPath set to the given
    // path.
    const auto bytes = source.isFile() ? contents(path) : std::nullopt;
    if (!bytes) {
        placed.failedPath = path;
        return placed;
    }
    // Example: "Songs.db2" exists with other bytes and "Songs (2).db2" does not. The copy is then
    // written as "Songs (2)" and copied is set.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        const QString target = QDir(folder).filePath(name + extension);
        if (QFileInfo::exists(target)) {
            // A target that cannot be read compares unequal, so that name is skipped. For an
            // identical file, copied stays false.
            if (contents(target) == bytes) {
                placed.name = name;
                return placed;
            }
            continue;
        }
        if (!writeFile(target, *bytes)) {
            placed.failedPath = target;
            return placed;
        }
        placed.name = name;
        placed.copied = true;
        return placed;
    }
}

bool isDatabaseFile(const QString& path) {
    return path.endsWith(extension, Qt::CaseInsensitive);
}

bool isChordProFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"cho" || suffix == u"chordpro" || suffix == u"chopro" || suffix == u"crd";
}
