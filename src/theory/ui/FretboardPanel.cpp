/*
 * Paints the fretboard backdrop: the board filled in m_colour across the visible strings, inlay
 * dots, the nut, the fret wires and the strings. setColour and setStrings store a value and
 * schedule a repaint. The static geometry in the header, stringY and fretCentre, is also used by
 * the window that places its labels and boxes over this widget, so the drawing and the controls
 * line up.
 */
#include "theory/ui/FretboardPanel.h"

#include "theory/Fretboard.h"

#include <QPainter>

FretboardPanel::FretboardPanel(QWidget* parent) : QWidget(parent), m_colour(Qt::darkGreen) {}

void FretboardPanel::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void FretboardPanel::setStrings(int strings) {
    m_strings = strings;
    update();
}

QSize FretboardPanel::sizeHint() const {
    // The width covers every fret plus a margin. The height always leaves room for MaxStrings
    // strings, so the widget does not change size when fewer strings are shown.
    return {BoardLeft + Fretboard::Frets * FretWidth + 12, stringY(Fretboard::MaxStrings - 1) + 24};
}

void FretboardPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int right = BoardLeft + Fretboard::Frets * FretWidth;
    const int top = stringY(0) - StringGap / 2;
    // The board runs from half a gap above the first string to half a gap below the last visible
    // one. For example, 4 strings give top 20-15=5 and bottom 110+15=125.
    const int bottom = stringY(m_strings - 1) + StringGap / 2;
    p.fillRect(QRect(BoardLeft, top, right - BoardLeft, bottom - top), m_colour);
    // Inlays on the usual frets, a double one on the twelfth.
    p.setPen(Qt::NoPen);
    // The inlays contrast with the board: they are darkened on a light board and lightened on a
    // dark one.
    p.setBrush(m_colour.lightness() > 128 ? m_colour.darker(130) : m_colour.lighter(160));
    const int middle = (top + bottom) / 2;
    for (int fret : {3, 5, 7, 9, 15}) {
        p.drawEllipse(QPoint(fretCentre(fret), middle), 5, 5);
    }
    p.drawEllipse(QPoint(fretCentre(12), middle - StringGap), 5, 5);
    p.drawEllipse(QPoint(fretCentre(12), middle + StringGap), 5, 5);
    // Nut and fret wires.
    p.setPen(QPen(QColor(0xF0, 0xEC, 0xE0), 6));
    p.drawLine(BoardLeft, top, BoardLeft, bottom);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 2));
    for (int fret = 1; fret <= Fretboard::Frets; ++fret)
        p.drawLine(BoardLeft + fret * FretWidth, top, BoardLeft + fret * FretWidth, bottom);
    // Strings, thicker towards the low ones.
    for (int s = 0; s < m_strings; ++s) {
        p.setPen(QPen(QColor(0xE8, 0xE0, 0xC8), 1 + s * 0.4));
        p.drawLine(BoardLeft - 4, stringY(s), right, stringY(s));
    }
}
