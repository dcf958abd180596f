/*
 * Paints chord diagrams onto a fresh image, in one of two fixed sizes. styleOf picks dot sizes,
 * fonts and the name box for the size, while stringX and lineY give the pixel positions of the
 * strings and fret lines. paint draws the grid from the instrument's first existing string, then
 * one mark per string read from the fingering characters, then the base-fret label, the chord name
 * and, on the big diagram only, the note names under the strings.
 */
#include "chords/ChordDiagram.h"

#include "chords/ChordInstrument.h"
#include "chords/ChordNotes.h"

#include <QFont>
#include <QPainter>

namespace ChordDiagram {

namespace {

struct Style {
    int dot;       // diameter of dots and open circles
    int markAbove; // distance of the open and not-played marks above the nut
    QString xText; // not-played mark
    QFont xFont;
    QFont fretFont; // base fret label
    QFont nameFont;
    int nameWidth; // width of the name box
    int nameTop;   // top of the name box
    int nameHeight;
};

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Big diagrams use a capital "X" for a string that is not played and lower its name box; small
// diagrams use a small "x" and compacter fonts.
Style styleOf(DiagramSize size) {
    if (size == DiagramSize::Big)
        return {17,
                12,
                "X",
                pixelFont("MS Sans Serif", 16),
                pixelFont("Arial", 16, true),
                pixelFont("Arial", 15, true),
                105,
                8,
                22};
    return {
        10, 7, "x", pixelFont("Arial", 11), pixelFont("Tahoma", 11), pixelFont("Arial", 13, true),
        60, 1, 17};
}

} // namespace

QSize sizeOf(DiagramSize size) {
    return size == DiagramSize::Big ? QSize(200, 300) : QSize(79, 105);
}

std::array<int, 6> stringX(DiagramSize size) {
    return size == DiagramSize::Big ? std::array<int, 6>{54, 72, 90, 108, 126, 144}
                                    : std::array<int, 6>{13, 23, 34, 45, 55, 65};
}

std::array<int, 6> lineY(DiagramSize size) {
    return size == DiagramSize::Big ? std::array<int, 6>{55, 94, 132, 168, 205, 242}
                                    : std::array<int, 6>{31, 44, 57, 71, 84, 98};
}

QImage paint(const ChordInstrument& instrument, const DiagramContent& content, DiagramSize size,
             const QColor& background) {
    const Style style = styleOf(size);
    const auto xs = stringX(size);
    const auto ys = lineY(size);
    // The ink is picked from how light the background is, so marks stay readable on a dark colour.
    const QColor ink = background.lightness() < 128 ? Qt::white : Qt::black;

    QImage image(sizeOf(size), QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);

    // Positions without a string are skipped, so a 4-string instrument's grid starts at position 2
    // and is narrower.
    int first = 0;
    while (first < 6 && !instrument.hasString(first))
        ++first;
    const int left = xs[std::size_t(first)], right = xs[5];
    // The name is centred over the drawn strings, not over the whole picture. For a big guitar
    // diagram the centre is (54+144)/2 = 99.
    const int centre = (left + right) / 2;

    // Grid: strings, fret lines and a heavier nut.
    p.setPen(QPen(ink, 1));
    for (int s = first; s < 6; ++s)
        p.drawLine(xs[std::size_t(s)], ys[0], xs[std::size_t(s)], ys[5]);
    for (int k = 1; k < 6; ++k)
        p.drawLine(left, ys[std::size_t(k)], right, ys[std::size_t(k)]);
    // The nut is a filled band 3 pixels high on big diagrams and 2 on small ones, starting one
    // pixel above the first fret line.
    p.fillRect(QRect(left, ys[0] - 1, right - left + 1, size == DiagramSize::Big ? 3 : 2), ink);

    // Marks of each string; only the round marks are smoothed, the grid stays crisp.
    p.setRenderHint(QPainter::Antialiasing);
    const double r = style.dot / 2.0;
    for (int s = first; s < 6; ++s) {
        const int x = xs[std::size_t(s)];
        // Positions past the end of the fingering count as "6", which falls through to the
        // not-played mark.
        const QChar c = s < content.value.size() ? content.value[s] : QChar(u'6');
        if (c == u'0') {
            p.setPen(QPen(ink, 1));
            p.setBrush(background);
            // The radius is half a pixel smaller so the 1-pixel outline stays within the same
            // diameter as a filled dot.
            p.drawEllipse(QPointF(x, ys[0] - style.markAbove), r - 0.5, r - 0.5);
        } else if (c >= u'1' && c <= u'5') {
            const int k = c.unicode() - u'0';
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            // The digit k puts the dot midway between fret lines k-1 and k; for example, "3" on a
            // big diagram goes at y = (132+168)/2 = 150.
            p.drawEllipse(QPointF(x, (ys[std::size_t(k - 1)] + ys[std::size_t(k)]) / 2.0), r, r);
        } else {
            p.setPen(ink);
            p.setFont(style.xFont);
            const QRectF box(x - 10, ys[0] - style.markAbove - 10, 20, 20);
            p.drawText(box, Qt::AlignCenter, style.xText);
        }
    }

    // Base fret left of fret row 1.
    p.setPen(ink);
    p.setFont(style.fretFont);
    const int rowMiddle = (ys[0] + ys[1]) / 2;
    const int labelWidth = size == DiagramSize::Big ? 40 : 12;
    // The label is right-aligned just left of the grid and centred on the first fret row, so base
    // fret 5 shows as "5.".
    p.drawText(QRectF(left - labelWidth - (size == DiagramSize::Big ? 12 : 1), rowMiddle - 10,
                      labelWidth, 20),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(content.baseFret) + u'.');

    // Chord name above the grid.
    p.setPen(content.nameColor);
    p.setFont(style.nameFont);
    // TextDontClip lets a name wider than the box spill over instead of being cut.
    p.drawText(
        QRectF(centre - style.nameWidth / 2.0, style.nameTop, style.nameWidth, style.nameHeight),
        Qt::AlignCenter | Qt::TextDontClip, content.name);

    // String notes under the big diagram.
    if (size == DiagramSize::Big) {
        p.setPen(ink);
        p.setFont(pixelFont("Arial", 9));
        for (int s = first; s < 6; ++s) {
            const int x = xs[std::size_t(s)];
            p.drawText(QRectF(x - 12, ys[5] + 6, 24, 14), Qt::AlignCenter,
                       content.noteLabels[std::size_t(s)]);
        }
    }
    return image;
}

} // namespace ChordDiagram
