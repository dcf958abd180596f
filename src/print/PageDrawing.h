#pragma once
// Free drawing on the pages of the print preview: the shapes of the drawing tools painted over
// a page's picture, in layout pixels of the page, with thickness and radii in hundredths of a
// millimetre on paper.

#include "print/Page.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The items of the tool list, in their order.
enum class DrawingTool { Line, Circle, Ellipse, Box, Eraser, Text, RotatedText };

struct DrawingStyle {
    DrawingTool tool = DrawingTool::Line;
    int thickness = 100;     // "Tloušťka", hundredths of a millimetre (0 to 2000)
    bool transparent = true; // "Průhledný": shapes are not filled
    bool bend = false;       // "Ohyb": box corners rounded
    QColor fill = Qt::blue;  // "Barva pozadí"; a line is drawn in it too
    QColor line = Qt::red;   // "Barva linky": the outline of circles, ellipses and boxes
    QString text;            // rotated text
    QFont font;              // rotated text
    int angle = 0;           // rotated text: 0, 90, 180 or 270 degrees anticlockwise

    // "Reset": first tool, transparent, no bend, thickness 100, no text, blue and red.
    static DrawingStyle reset(const QFont& textFont);
    // The thickness a tool starts with: 1000 for the eraser, 100 for the others.
    static int defaultThickness(DrawingTool tool);
};

// The radius of rounded box corners, hundredths of a millimetre.
inline constexpr int BendRadius = 1000;
// The most drawing steps the undo keeps.
inline constexpr int MaxDrawingSteps = 12;

// One stroke: from the point where the button went down to where it came up, in layout pixels
// of the page. A circle is centred at `from`; its radius is given in layout pixels.
struct DrawingStroke {
    QPointF from;
    QPointF to;
    qreal radius = 0;
};

// Paints the stroke with a painter in layout pixels; the eraser paints the paper colour.
void paintStroke(QPainter& painter, const DrawingStroke& stroke, const DrawingStyle& style,
                 const QColor& paper);
// The page's picture with the stroke painted over it.
void drawOnPage(Page& page, const DrawingStroke& stroke, const DrawingStyle& style,
                const QColor& paper);
