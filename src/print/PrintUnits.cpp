#include "print/PrintUnits.h"

#include <QPicture>
#include <cmath>

namespace PrintUnits {

qreal layoutDpi() {
    // Documents without a paint device lay out at the default resolution, which is also the
    // resolution QPicture records at; pages replay unscaled on devices of this resolution.
    static const qreal dpi = QPicture().logicalDpiY();
    return dpi;
}

qint64 roundHalfEven(double value) {
    return qint64(std::nearbyint(value)); // the default rounding mode is to nearest, ties even
}

int PixelToMM(int pixels, qreal dpi) {
    if (pixels <= 0 || dpi <= 0)
        return 0;
    return int(roundHalfEven(pixels * 25.4 / dpi)) * 100;
}

int hmmToTwips(int hmm) {
    return int(roundHalfEven(hmm * 1440.0 / 2540.0));
}

qreal hmmToPixels(qreal hmm, qreal dpi) {
    return hmm * dpi / 2540.0;
}

qreal pixelsToHmm(qreal pixels, qreal dpi) {
    return pixels * 2540.0 / dpi;
}

} // namespace PrintUnits
