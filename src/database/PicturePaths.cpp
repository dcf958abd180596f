#include "database/PicturePaths.h"

#include "database/SongFilePaths.h"

#include <QDir>
#include <QFileInfo>

namespace PicturePaths {

QString folder(const QString& programFolder) {
    return programFolder + QStringLiteral("/IMAGE");
}

std::optional<QString> checkedPath(const QString& tagPath) {
    // Tags written on Windows separate folders with a backslash; blanks around the name are
    // typing slips.
    const QString path = SongFilePaths::normalized(tagPath.trimmed());
    if (path.isEmpty() || path.startsWith(u'/'))
        return std::nullopt;
    // "C:..." names a drive on Windows; here it would be read from the working directory.
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        return std::nullopt;
    for (const QStringView segment : QStringView(path).split(u'/')) {
        if (segment.isEmpty() || segment == u"..")
            return std::nullopt;
    }
    return path;
}

QString shownPath(const QString& programFolder, const QString& tagPath) {
    return folder(programFolder) + u'/' + SongFilePaths::normalized(tagPath.trimmed());
}

QString existingFile(const QString& programFolder, const QString& tagPath) {
    const std::optional<QString> path = checkedPath(tagPath);
    if (!path)
        return {};
    const QString file = folder(programFolder) + u'/' + *path;
    if (!QFileInfo(file).isFile() || !SongFilePaths::isInside(folder(programFolder), file))
        return {};
    return file;
}

bool canStandInTag(const QString& relative) {
    // A ">" would end the tag early and a line break split it; a "\" would be read as "/" and
    // blanks at the ends trimmed.
    return !relative.contains(u'>') && !relative.contains(u'\n') && !relative.contains(u'\r') &&
           checkedPath(relative) == relative;
}

TagPath tagPathOf(const QString& programFolder, const QString& file) {
    const std::optional<QString> relative =
        SongFilePaths::relativePath(folder(programFolder), file);
    if (!relative)
        return {};
    // A "\" in a name would be read back as a folder separator.
    if (file.contains(u'\\') || !canStandInTag(*relative))
        return {TagPath::Unwritable, QString()};
    // Written with "\" as tags always were: a "/" outside a chord is taken for a bass note by
    // transposition.
    QString path = *relative;
    path.replace(u'/', u'\\');
    return {TagPath::Ok, path};
}

QString tag(const QString& tagPath) {
    return QString::fromUtf16(TagOpening) + tagPath + QString::fromUtf16(TagClosing);
}

} // namespace PicturePaths
