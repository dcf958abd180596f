/*
 * Reads the pictures of "<Picture:" tags from the IMAGE folder. Oversized files are decoded at a
 * reduced size, and each picture comes with its own size and its JFIF density next to the decoded
 * image.
 */
#include "view/RenderSources.h"

#include "database/PicturePaths.h"
#include "view/JpegDensity.h"

#include <QImageReader>
#include <cmath>

QString ImageFolderPictures::fullPath(const QString& tagPath) const {
    return PicturePaths::shownPath(m_folder, tagPath);
}

std::optional<SongPicture> ImageFolderPictures::picture(const QString& tagPath) const {
    const QString path = PicturePaths::existingFile(m_folder, tagPath);
    if (path.isEmpty())
        return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize own = reader.size();
    // Scaling both sides by the square root of limit over area keeps the decoded area at or under
    // the limit. For example, 8000x4000 (32M) gives scale ≈ 0.707, which decodes at 5656x2828;
    // `qMax(1, …)` keeps a thin side from reaching 0.
    if (own.isValid() && qint64(own.width()) * own.height() > MaxDecodedPixels) {
        const double scale =
            std::sqrt(double(MaxDecodedPixels) / (double(own.width()) * own.height()));
        reader.setScaledSize(
            QSize(qMax(1, int(own.width() * scale)), qMax(1, int(own.height() * scale))));
    }
    SongPicture picture;
    picture.image = reader.read();
    if (picture.image.isNull())
        return std::nullopt;
    // `reader.size()` is taken before the orientation transform, so a 90-degree turn swaps it to
    // match the upright image. When the size was unknown beforehand, no scaling was set and the
    // decoded size is the own size.
    if (!own.isValid())
        own = picture.image.size();
    else if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        own.transpose(); // turned upright by its orientation tag
    picture.pixels = own;
    const JpegDensity density = GetDPIFromJPG(path);
    picture.density = QSizeF(density.x, density.y);
    return picture;
}
