/*
 * Turns a zoom mode into a percent from the page's on-screen size and the view's room, and steps
 * the slider's zoom.
 */
#include "print/PageZoom.h"

#include "print/PrintUnits.h"

#include <QtGlobal>
#include <cmath>

namespace PageZoom {

Mode modeFrom(int stored) {
    // Zero, negatives and values above 5 fall back to Actual.
    return stored >= FitWidth && stored <= Custom ? Mode(stored) : Actual;
}

int percent(Mode mode, QSize pageHmm, QSize available, qreal screenDpi, int custom) {
    const qreal width = PrintUnits::hmmToPixels(pageHmm.width(), screenDpi);
    const qreal height = PrintUnits::hmmToPixels(pageHmm.height(), screenDpi);
    const auto fit = [](qreal room, qreal length) {
        // Floored so the page never overflows: 800 px of room for a 1000 px page gives 80; a zero
        // length gives 100.
        return length > 0 ? qMax(1, int(std::floor(room * 100 / length))) : 100;
    };
    switch (mode) {
    case FitWidth:
        return fit(available.width(), width);
    case FitHeight:
        return fit(available.height(), height);
    case WholePage:
        // The smaller percent lets both sides fit.
        return qMin(fit(available.width(), width), fit(available.height(), height));
    case Custom:
        return qBound(Minimum, custom, Maximum);
    case Actual:
        break;
    }
    return 100;
}

int stepped(int current, int direction) {
    return qBound(Minimum, current + (direction < 0 ? -Step : Step), Maximum);
}

} // namespace PageZoom
