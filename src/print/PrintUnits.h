#pragma once
// Lengths of the print pipeline: paper in hundredths of a millimetre, layout in pixels of the
// layout resolution, rich text in twips. Whole-number conversions round halves to even.

#include <QtGlobal>

namespace PrintUnits {

// The resolution documents are laid out and pages are recorded at (pixels per inch).
qreal layoutDpi();

// Rounds to the nearest integer, halves to the even neighbour.
qint64 roundHalfEven(double value);

// `PixelToMM`: 0 for 0 or less, otherwise pixels × 25.4 / dpi rounded to whole millimetres,
// × 100 (hundredths of a millimetre with whole-millimetre resolution).
int PixelToMM(int pixels, qreal dpi);

// Hundredths of a millimetre to twips (rounded) and to layout pixels.
int hmmToTwips(int hmm);
qreal hmmToPixels(qreal hmm, qreal dpi);
qreal pixelsToHmm(qreal pixels, qreal dpi);

} // namespace PrintUnits
