#include "view/RenderSources.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QString ImageFolderPictures::fullPath(const QString& tagPath) const {
    return m_folder + "/IMAGE/" + tagPath;
}

std::optional<QImage> ImageFolderPictures::picture(const QString& tagPath) const {
    // Tags written on Windows separate folders with a backslash.
    QString relative = tagPath.trimmed();
    relative.replace(u'\\', u'/');
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return std::nullopt;
    const QString folder = QDir::cleanPath(m_folder + "/IMAGE");
    const QString path = QDir::cleanPath(folder + "/" + relative);
    if (!path.startsWith(folder + "/"))
        return std::nullopt;
    // Links inside the folder must not lead out of it either.
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (!info.isFile() || canonicalFolder.isEmpty() ||
        !info.canonicalFilePath().startsWith(canonicalFolder + "/"))
        return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}
