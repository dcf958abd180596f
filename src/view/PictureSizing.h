#pragma once
// How large a picture of a "<Picture:" tag stands in the song ("ZpusobVlozeniObr"): fitted to
// the printable width of the look's page, at its natural size, or by its own resolution.

#include <QSize>
#include <QSizeF>

class Look;

namespace PictureSizing {

enum Mode : int { PageWidth = 0, Natural = 1, OwnResolution = 2 };

// The printable width of the look's page (paper width less left and right margin) in
// hundredths of a millimetre.
int printableWidth(const Look& look);

// The shown size in layout pixels of `dpi` (the screen's dots per inch):
// - PageWidth: as wide as `printableWidthHmm`, the height in the picture's proportion;
// - Natural: one picture pixel a layout pixel;
// - OwnResolution: the picture's density (dots per inch, `GetDPIFromJPG`) gives its size in
//   inches; a density below `dpi` (or none) counts as `dpi`, so such a picture shows at its
//   natural size.
// `pixels` is the picture's own size (not the size it was decoded at). Lengths are the picture
// goals of its rich text (twips cut toward zero), in pixels. An unknown mode sizes naturally;
// an empty picture or a page no wider than its margins gives the natural size.
QSizeF shownSize(QSize pixels, QSizeF density, int mode, int printableWidthHmm, qreal dpi);

} // namespace PictureSizing
