/*
 * A fixed-size widget that caches the spectrum as an image. setHeights redraws every bar into that
 * image and schedules a repaint, and paintEvent only copies the image to the screen.
 */
#include "audio/ui/SpectrumPanel.h"

#include "audio/SpectrumBars.h"

#include <QPainter>

// The picture is as wide as all the bar slots plus 4 pixels, one row of pixels per bar level, and
// the widget is locked to that size.
SpectrumPanel::SpectrumPanel(QWidget* parent)
    : QWidget(parent), m_image(SpectrumBars::count * SpectrumBars::barStep + 4, SpectrumBars::rows,
                               QImage::Format_RGB32) {
    setObjectName("Panel1");
    m_image.fill(Qt::black);
    setFixedSize(m_image.size());
}

void SpectrumPanel::setHeights(const QVector<int>& heights) {
    // The palette is built once and indexed by row, so a bar's colour depends on how high each of
    // its pixels is.
    static const QVector<unsigned> colours = SpectrumBars::palette();
    // Each call starts from a black picture, so bars that have shrunk leave no trace. An empty
    // list leaves the picture all black.
    m_image.fill(Qt::black);
    for (int i = 0; i < heights.size() && i < SpectrumBars::count; ++i) {
        // Heights are capped at the top row. A height of -1 skips the loop and draws nothing,
        // while 2 fills rows 0 to 2, which are image lines rows-1, rows-2 and rows-3.
        const int h = qMin(heights[i], SpectrumBars::rows - 1);
        for (int row = 0; row <= h; ++row) {
            // Row 0 is the bottom line of the picture.
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(SpectrumBars::rows - 1 - row));
            for (int x = 0; x < SpectrumBars::barWidth; ++x)
                line[i * SpectrumBars::barStep + x] = colours[row];
        }
    }
    update();
}

void SpectrumPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, m_image);
}
