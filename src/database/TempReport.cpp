/*
 * Writes a text report into the program's TEMP folder and returns the path it went to.
 */
#include "database/TempReport.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QSaveFile>

namespace TempReport {

QString write(const QString& fileName, const QStringList& lines, QString* error) {
    QDir().mkpath(ProgramFolder::path(QStringLiteral("TEMP")));
    const QString path = ProgramFolder::path(QStringLiteral("TEMP"), fileName);
    QSaveFile file(path);
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += lines.join(QStringLiteral("\r\n")).toUtf8();
    bytes += "\r\n";
    // A short write also counts as failure; without commit, QSaveFile leaves any existing file
    // unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return path;
}

} // namespace TempReport
