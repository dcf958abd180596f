/*
 * Computes the RTF size keywords of a picture from its sizing mode and writes the picture as a
 * "\pict" group. sizeOf turns pixel dimensions into hundredths of a millimetre and twips.
 * pictGroup encodes the pixels either as PNG or through deviceIndependentBitmap, and writes them
 * as hex after the size keywords. BitmapToRTF wraps one such group, always a device-independent
 * bitmap, in a minimal "{\rtf1 ...}" fragment.
 */
#include "platform/RtfPicture.h"

#include "platform/LittleEndian.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <cmath>

namespace RtfPicture {

namespace {

// trunc(value) as a whole number: cut toward zero.
int truncated(double value) {
    return int(std::trunc(value));
}

} // namespace

// Both units come from inches: an inch is 2540 hundredths of a millimetre or 1440 twips. Example
// in ScreenReduced at 96 dpi with divisor 2: a 192-pixel width is 2 inches, so picw is 5080 / 2 =
// 2540 and picwgoal is 2880 / 2 = 1440.
std::optional<Size> sizeOf(QSize pixels, const SizingInput& input) {
    const double w = pixels.width(), h = pixels.height();
    // A screen resolution of zero or less falls back to 96 dots per inch, so no branch below
    // divides by zero.
    const double r = input.screenDpi > 0 ? input.screenDpi : 96;
    switch (input.mode) {
    case Sizing::Natural:
        return std::nullopt;
    case Sizing::PageWidth: {
        const double page = input.printableWidth;
        // A zero-width picture gets ratio 0, so its heights come out 0. Example: a page of 16000
        // (160 mm) and a 400x200 picture give picw 16000, pich 8000, picwgoal trunc(16000 / 2540 *
        // 1440) = 9070 and pichgoal 4535.
        const double ratio = w > 0 ? h / w : 0;
        return Size{truncated(page), truncated(page * ratio), truncated(page / 2540 * 1440),
                    truncated(page * ratio / 2540 * 1440)};
    }
    case Sizing::OwnResolution: {
        // A resolution below the screen's counts as the screen's.
        const double x = std::max(input.resolution.width(), r);
        const double y = std::max(input.resolution.height(), r);
        return Size{truncated(w / x * 2540), truncated(h / y * 2540), truncated(w / x * 1440),
                    truncated(h / y * 1440)};
    }
    case Sizing::ScreenReduced: {
        // Each value is truncated before the integer division, so it is cut toward zero twice. A
        // divisor below 1 counts as 1.
        const int d = std::max(1, input.divisor);
        return Size{truncated(w / r * 2540) / d, truncated(h / r * 2540) / d,
                    truncated(w / r * 1440) / d, truncated(h / r * 1440) / d};
    }
    }
    // Reached only when mode holds a value outside the enumeration.
    return std::nullopt;
}

QByteArray deviceIndependentBitmap(const QImage& image, QSizeF resolution) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    // Each row is padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray out;
    out.reserve(40 + stride * height);
    appendLittleEndian<quint32>(out, 40); // biSize
    appendLittleEndian<quint32>(out, quint32(width));
    appendLittleEndian<quint32>(out, quint32(height)); // positive: bottom row first
    appendLittleEndian<quint16>(out, 1);               // planes
    appendLittleEndian<quint16>(out, 24);              // bits per pixel: no colour table
    appendLittleEndian<quint32>(out, 0);               // BI_RGB
    appendLittleEndian<quint32>(out, quint32(stride * height));
    // Converts dots per inch to pixels per metre: 96 dpi / 0.0254 = 3779.5, which rounds to 3780.
    // A resolution of zero or less writes 0.
    const auto perMetre = [](double dpi) { return quint32(std::lround(dpi / 0.0254)); };
    appendLittleEndian<quint32>(out, resolution.width() > 0 ? perMetre(resolution.width()) : 0);
    appendLittleEndian<quint32>(out, resolution.height() > 0 ? perMetre(resolution.height()) : 0);
    appendLittleEndian<quint32>(out, 0); // colours used
    appendLittleEndian<quint32>(out, 0); // colours important
    // One row buffer is reused for every row. Its padding bytes stay zero because only the first 3
    // * width bytes are overwritten.
    QByteArray row(stride, '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Format_RGB888 stores red, green, blue, and the bitmap wants blue, green, red, so the
            // outer two bytes swap.
            row[3 * x] = char(line[3 * x + 2]); // blue
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]); // red
        }
        out.append(row);
    }
    return out;
}

QByteArray pictGroup(const QImage& image, const std::optional<Size>& size, Encoding encoding) {
    QByteArray data;
    QByteArray out = "{\\pict";
    if (encoding == Encoding::Png) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // For a bitmap blip readers take "\picw" and "\pich" as pixels; the goals give the size.
        out += "\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
               QByteArray::number(image.height());
        if (size)
            out += "\\picwgoal" + QByteArray::number(size->picwgoal) + "\\pichgoal" +
                   QByteArray::number(size->pichgoal);
    } else {
        // No resolution is passed, so the bitmap's pixels-per-metre fields are 0.
        data = deviceIndependentBitmap(image);
        out += "\\dibitmap0";
        if (size)
            out += "\\picw" + QByteArray::number(size->picw) + "\\pich" +
                   QByteArray::number(size->pich) + "\\picwgoal" +
                   QByteArray::number(size->picwgoal) + "\\pichgoal" +
                   QByteArray::number(size->pichgoal);
    }
    // The space ends the last control word, so the hex digits that follow are not read as part of
    // its name or parameter.
    out += ' ';
    out += data.toHex().toUpper();
    out += " }";
    return out;
}

} // namespace RtfPicture

// The sizes come from the bitmap's own pixel dimensions.
QByteArray BitmapToRTF(const QImage& bitmap, const RtfPicture::SizingInput& sizing) {
    using namespace RtfPicture;
    return "{\\rtf1 " +
           pictGroup(bitmap, sizeOf(bitmap.size(), sizing), Encoding::DeviceIndependentBitmap) +
           "}";
}
