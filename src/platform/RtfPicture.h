#pragma once
// Pictures in RTF: the sizes of a picture by its sizing mode, its "\pict" group with the pixels
// as a device-independent bitmap or a PNG, and the rich-text fragment `BitmapToRTF` that shows
// one bitmap.

#include <QByteArray>
#include <QSizeF>
#include <optional>

class QImage;

namespace RtfPicture {

// How a picture is sized: 0 fit to the printable page width, 1 natural size, 2 by the
// picture's own resolution, 3 screen size reduced by a divisor (chord pictures).
enum class Sizing { PageWidth = 0, Natural = 1, OwnResolution = 2, ScreenReduced = 3 };

// "\picw" and "\pich" in hundredths of a millimetre, "\picwgoal" and "\pichgoal" in twips.
struct Size {
    int picw = 0, pich = 0, picwgoal = 0, pichgoal = 0;
    bool operator==(const Size&) const = default;
};

struct SizingInput {
    Sizing mode = Sizing::Natural;
    QSizeF resolution;      // the picture's own dots per inch (mode 2)
    int printableWidth = 0; // page width less both margins, hundredths of a mm (mode 0)
    int divisor = 1;        // mode 3
    double screenDpi = 96;  // horizontal dots per inch of the screen
};

// The sizes written for a picture of `pixels`; nothing in natural-size mode, which writes none.
std::optional<Size> sizeOf(QSize pixels, const SizingInput& input);

enum class Encoding { DeviceIndependentBitmap, Png };

// "{\pict\dibitmap0<sizes> <hex> }" (or "\pngblip"): the pixels as upper-case hexadecimal
// digits without separators.
QByteArray pictGroup(const QImage& image, const std::optional<Size>& size, Encoding encoding);

// The picture as a 24-bit device-independent bitmap: its information header (no colour table
// at 24 bits) followed by its rows, bottom row first, each padded to four bytes.
QByteArray deviceIndependentBitmap(const QImage& image, QSizeF resolution = {});

} // namespace RtfPicture

// The rich-text fragment that shows a bitmap: "{\rtf1 " + its "\pict" group + "}".
QByteArray BitmapToRTF(const QImage& bitmap, const RtfPicture::SizingInput& sizing);
