/*
 * Turns a song's cell value into a file path. An absolute name is taken as it is, a relative one
 * only inside the cleaned data folder, and the result says whether a regular file is there.
 */
#include "audio/MediaPath.h"

#include "database/SongValues.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

MediaPath resolveMediaPath(const QString& value, const QString& dataFolder) {
    MediaPath result;
    result.path = value;
    const QString name = SongValues::mediaFile(value);
    // An empty name leaves exists false and the path as given.
    if (name.isEmpty())
        return result;
    if (QDir::isAbsolutePath(name)) {
        const QFileInfo info(name);
        result.exists = info.isFile();
        if (result.exists)
            result.path = info.absoluteFilePath();
        return result;
    }
    const QString folder = QDir::cleanPath(ProgramFolder::path(dataFolder));
    const QString candidate = QDir::cleanPath(folder + u'/' + name);
    if (!candidate.startsWith(folder + u'/'))
        return result; // ".." leads out of the data folder
    if (QFileInfo(candidate).isFile()) {
        result.path = candidate;
        result.exists = true;
    }
    return result;
}
