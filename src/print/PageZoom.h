#pragma once
// The zoom of the page view: fit the page's width, its height or the whole page into the view,
// 100 %, or the custom zoom of the slider; zoom in and out by steps.

#include <QSize>

namespace PageZoom {

enum Mode : int { FitWidth = 1, FitHeight = 2, WholePage = 3, Actual = 4, Custom = 5 };

// The slider's range and the step of zoom in and out.
inline constexpr int Minimum = 20;
inline constexpr int Maximum = 300;
inline constexpr int Step = 10;

// A stored mode ("PosledniZoom"); anything outside 1 .. 5 is 100 %.
Mode modeFrom(int stored);

// The zoom in percent for a mode: a page of `pageHmm` (hundredths of a millimetre) shown on a
// screen of `screenDpi` in a view of `available` pixels. The fitting modes give at least 1 %;
// `custom` (mode 5) is kept within the slider's range.
int percent(Mode mode, QSize pageHmm, QSize available, qreal screenDpi, int custom);

// Zoom in (+1) or out (-1) from `current` by one step, within the slider's range.
int stepped(int current, int direction);

} // namespace PageZoom
