/*
 * Works out the layout size of a picture in pixels by the sizing rules its RTF uses: fitting the
 * printable width or keeping the picture's own density.
 */
#include "view/PictureSizing.h"

#include "platform/RtfPicture.h"
#include "settings/Look.h"

#include <QPageLayout>
#include <QRectF>
#include <cmath>

namespace PictureSizing {

int printableWidth(const Look& look) {
    // Millimetres times 100 are subtracted with the margins in the same unit: 210 mm paper with
    // margins 2000 and 1500 gives 17500.
    const double paper = look.pageLayout().fullRect(QPageLayout::Millimeter).width() * 100;
    return int(std::lround(paper)) - look.number(QStringLiteral("OkrajLeva")) -
           look.number(QStringLiteral("OkrajPrava"));
}

QSizeF shownSize(QSize pixels, QSizeF density, int mode, int printableWidthHmm, qreal dpi) {
    const QSizeF natural(pixels);
    if (pixels.isEmpty() || dpi <= 0)
        return natural;
    RtfPicture::SizingInput input;
    input.screenDpi = dpi;
    switch (mode) {
    case PageWidth:
        if (printableWidthHmm <= 0)
            return natural;
        input.mode = RtfPicture::Sizing::PageWidth;
        input.printableWidth = printableWidthHmm;
        break;
    case OwnResolution:
        input.mode = RtfPicture::Sizing::OwnResolution;
        input.resolution = density;
        break;
    default:
        return natural;
    }
    // The same goals the picture's RTF carries, in layout pixels.
    const std::optional<RtfPicture::Size> size = RtfPicture::sizeOf(pixels, input);
    if (!size)
        return natural;
    // The goals are in twips, 1440 to the inch: a 2880-twip goal at 96 dpi is 192 pixels.
    return {size->picwgoal * dpi / 1440.0, size->pichgoal * dpi / 1440.0};
}

} // namespace PictureSizing
