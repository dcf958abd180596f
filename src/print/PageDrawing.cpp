/*
 * Paints one drawing stroke onto a page. `drawOnPage` records a new picture that replays the old
 * page and then the stroke, and this picture replaces the page's own. `paintStroke` chooses pen
 * and brush by tool. Thickness is given in hundredths of a millimetre and converted to layout
 * pixels, with `stroke.from` and `stroke.to` taken as layout pixels.
 */
#include "print/PageDrawing.h"

#include "print/PageExport.h"
#include "print/PrintUnits.h"

#include <QPainter>
#include <QPainterPath>
#include <QPicture>

DrawingStyle DrawingStyle::reset(const QFont& textFont) {
    DrawingStyle style;
    style.font = textFont;
    return style;
}

int DrawingStyle::defaultThickness(DrawingTool tool) {
    // In hundredths of a millimetre: the eraser defaults to 10 mm and every other tool to 1 mm.
    return tool == DrawingTool::Eraser ? 1000 : 100;
}

void paintStroke(QPainter& painter, const DrawingStroke& stroke, const DrawingStyle& style,
                 const QColor& paper) {
    const qreal dpi = PrintUnits::layoutDpi();
    // Thickness is clamped to 0 through 2000 hundredths of a millimetre before conversion.
    const qreal width = PrintUnits::hmmToPixels(qBound(0, style.thickness, 2000), dpi);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline(style.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // At zero thickness the shapes are drawn without an outline, while lines and the eraser still
    // get a pen at least 1 pixel wide.
    if (width <= 0)
        outline = QPen(Qt::NoPen);
    const QBrush fill = style.transparent ? QBrush(Qt::NoBrush) : QBrush(style.fill);
    // Normalising makes ellipses and boxes work whichever corner the stroke started from.
    const QRectF spanned = QRectF(stroke.from, stroke.to).normalized();
    switch (style.tool) {
    case DrawingTool::Line:
        // A line is drawn in the fill colour, not the line colour.
        painter.setPen(QPen(style.fill, qMax<qreal>(width, 1), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke.from, stroke.to);
        break;
    case DrawingTool::Eraser:
        painter.setPen(QPen(paper, qMax<qreal>(width, 1), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke.from, stroke.to);
        break;
    case DrawingTool::Circle:
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawEllipse(stroke.from, stroke.radius, stroke.radius);
        break;
    case DrawingTool::Ellipse:
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawEllipse(spanned);
        break;
    case DrawingTool::Box: {
        painter.setPen(outline);
        painter.setBrush(fill);
        const qreal radius = style.bend ? PrintUnits::hmmToPixels(BendRadius, dpi) : 0;
        painter.drawRoundedRect(spanned, radius, radius);
        break;
    }
    case DrawingTool::RotatedText:
        if (!style.text.isEmpty()) {
            // The origin moves to the start point and turns there, so the text's baseline starts
            // at `from` at the given angle.
            painter.translate(stroke.from);
            painter.rotate(-style.angle); // the angle turns anticlockwise
            painter.setFont(style.font);
            painter.setPen(style.line);
            painter.drawText(QPointF(0, 0), style.text);
        }
        break;
    case DrawingTool::Text:
        break; // painted from the formatted-text window
    }
    painter.restore();
}

void drawOnPage(Page& page, const DrawingStroke& stroke, const DrawingStyle& style,
                const QColor& paper) {
    QPicture drawn;
    {
        QPainter painter(&drawn);
        // The old page is replayed first, so the stroke lies on top of it.
        PageExport::drawPage(painter, page);
        paintStroke(painter, stroke, style, paper);
    }
    // The new picture's bounds would otherwise come from what was drawn; this keeps the page's own
    // bounds.
    drawn.setBoundingRect(page.picture.boundingRect());
    page.picture = drawn;
}
