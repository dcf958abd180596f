/*
 * Edits of the picture window's image and two file writes. loadFitted decodes a file at a size
 * fitted within MaxSide; the other edits take an image and return a new one in Format_RGB32 where
 * they touch pixels. afterLeaving works on the size fields alone, and saveJpeg and copyFile write
 * through QSaveFile, so a failed write leaves the target file as it was.
 */
#include "editor/PictureEdits.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QTransform>

namespace PictureEdits {

bool isEditable(const QImage& image) {
    // A null image, or one only 1 pixel wide or high, is refused.
    return image.width() > 1 && image.height() > 1;
}

QSize fittedSize(QSize size) {
    const int w = size.width(), h = size.height();
    // A very thin picture keeps at least one pixel across.
    if (w > h)
        return w > MaxSide ? QSize(MaxSide, qMax(1, h * MaxSide / w)) : size;
    if (h > w)
        return h > MaxSide ? QSize(qMax(1, w * MaxSide / h), MaxSide) : size;
    // A square of 900 × 900 becomes 600 × 600; a smaller square keeps its size.
    return w > MaxSide ? QSize(MaxSide, MaxSide) : size;
}

QImage loadFitted(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size as stored in the file, before the automatic turn is applied.
    const QSize own = reader.size();
    QSize target;
    if (own.isValid()) {
        // When the file's orientation turns the picture by a quarter, the shown width and height
        // are the stored ones exchanged, so the fit is computed on the exchanged size and the
        // decoder is given its scaled size in stored orientation.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        target = fittedSize(turned ? own.transposed() : own);
        // Decoding straight at the shown size keeps a large photo within memory limits.
        if (target != (turned ? own.transposed() : own))
            reader.setScaledSize(turned ? target.transposed() : target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (!target.isValid())
        target = fittedSize(image.size());
    // A fit with no width or height ends in a null image, as for an unreadable file.
    if (target.isEmpty())
        return {};
    image = image.convertToFormat(QImage::Format_RGB32);
    // The decoder may not deliver exactly the scaled size asked for, so any difference is
    // stretched to the target.
    return image.size() == target ? image : resized(image, target);
}

QImage resized(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    // The aspect ratio is ignored: the picture is stretched to exactly the given size, as the size
    // fields set it.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage rotated(const QImage& image, int degrees) {
    if (degrees != 90 && degrees != 180 && degrees != 270)
        return image;
    // Turns by whole quarters move every pixel exactly: no pixel is left uncovered.
    return image.transformed(QTransform().rotate(degrees)).convertToFormat(QImage::Format_RGB32);
}

int greyOf(QRgb colour) {
    // Tenths in whole numbers, so that a half is exactly a half.
    const int tenths = 3 * qRed(colour) + 6 * qGreen(colour) + qBlue(colour);
    // (10, 20, 30) gives 30 + 120 + 30 = 180 tenths, grey 18. 125 tenths give 12 (even, kept) and
    // 135 give 14 (13 is odd, so rounded up). White gives 2550 tenths, so the grey stays within
    // 0..255.
    int grey = tenths / 10;
    const int rest = tenths % 10;
    if (rest > 5 || (rest == 5 && grey % 2 == 1))
        ++grey;
    return grey;
}

QImage greyed(const QImage& image) {
    // Converting first makes every scan line an array of 32-bit QRgb values, as the loop below
    // reads and writes them; the input image is not changed.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = greyOf(line[x]);
            line[x] = qRgb(g, g, g);
        }
    }
    return out;
}

QRect selection(QPoint corner1, QPoint corner2, QSize size) {
    // Corners count as pixel edges and are clipped to 0..width and 0..height: corners (50, 80) and
    // (10, 20) in a 40 × 100 picture give left 10, right 40, top 20, bottom 80.
    const int left = qBound(0, qMin(corner1.x(), corner2.x()), size.width());
    const int right = qBound(0, qMax(corner1.x(), corner2.x()), size.width());
    const int top = qBound(0, qMin(corner1.y(), corner2.y()), size.height());
    const int bottom = qBound(0, qMax(corner1.y(), corner2.y()), size.height());
    if (right <= left || bottom <= top)
        return {};
    // QRect's bottom-right corner is inclusive, hence the minus one: the example becomes 30 × 60,
    // from (10, 20) to (39, 79). Corners sharing an x or a y give the empty rect above.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage cropped(const QImage& image, const QRect& rect) {
    // Intersecting with the image's own rect keeps the copy inside the picture; an empty selection
    // gives a null image.
    const QRect inside = rect & image.rect();
    if (inside.isEmpty())
        return {};
    return image.copy(inside);
}

Fields afterLeaving(Field left, Fields fields, QSize picture) {
    const bool hasPicture = !picture.isEmpty();
    // If either field is empty both are reset, to the picture's size or to 600 × 600 without a
    // picture.
    if (!fields.width || !fields.height) {
        fields.width = hasPicture ? picture.width() : MaxSide;
        fields.height = hasPicture ? picture.height() : MaxSide;
    }
    if (!hasPicture)
        return fields;
    // The rule for the width, with the roles exchanged for the height.
    const bool width = left == Field::Width;
    int own = width ? picture.width() : picture.height();
    int other = width ? picture.height() : picture.width();
    int value = width ? *fields.width : *fields.height;
    // For an 800 × 400 picture, a width of 1000 is capped at 600 and the height becomes 600 × 400
    // / 800 = 300. Leaving the height at 500: own 400 is less than 800, so 500 is capped at 400 ×
    // 600 / 800 = 300 and the width becomes 600. A square picture keeps any value.
    if (own > other && value > MaxSide)
        value = MaxSide;
    else if (other > own && value > own * MaxSide / other)
        value = own * MaxSide / other;
    // own is never 0 here, since a non-empty picture has both sides above 0; the division
    // truncates.
    const int otherValue = value * other / own;
    if (width)
        return {value, otherValue};
    return {otherValue, value};
}

bool saveJpeg(const QImage& image, const QString& path, QString* error) {
    // QSaveFile writes to a temporary file and replaces the file at path only on commit, so any
    // failure before commit leaves an existing file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "jpeg");
    if (!writer.write(image)) {
        *error = writer.errorString();
        // Drops the partly written temporary data.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool copyFile(const QString& from, const QString& to, QString* error) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        *error = target.errorString();
        return false;
    }
    // In pieces, so that a large photo is never held whole in memory.
    QByteArray chunk;
    // read returns an empty array both at the end of the file and on a read error; the error check
    // after the loop tells the two apart.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        // A short write counts as a failure, and the partial copy is discarded.
        if (target.write(chunk) != chunk.size()) {
            *error = target.errorString();
            target.cancelWriting();
            return false;
        }
    }
    if (source.error() != QFileDevice::NoError) {
        *error = source.errorString();
        target.cancelWriting();
        return false;
    }
    if (!target.commit()) {
        *error = target.errorString();
        return false;
    }
    return true;
}

} // namespace PictureEdits
