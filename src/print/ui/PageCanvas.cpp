/*
 * Shows a page as a label and, while drawing is on, turns a left-button drag into a stroke. The
 * press stores the start in m_from, and each move updates m_to and repaints a red preview of the
 * current tool. The release clears m_from and emits strokeFinished with both points and whether
 * Shift was held. m_from being set marks a stroke in progress.
 */
#include "print/ui/PageCanvas.h"

#include "print/PrintUnits.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

PageCanvas::PageCanvas(QWidget* parent) : QLabel(parent) {
    // Without tracking, move events arrive only while a button is held; mouseMoveEvent also checks
    // m_from.
    setMouseTracking(false);
}

void PageCanvas::setDrawing(bool on, DrawingTool tool, bool bend, qreal scale) {
    m_drawing = on;
    m_tool = tool;
    m_bend = bend;
    m_scale = scale;
    // Turning drawing off drops any stroke in progress along with its preview.
    if (!on)
        m_from.reset();
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    if (!m_drawing || event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_from = m_to = event->position();
    update();
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!m_from)
        return QLabel::mouseMoveEvent(event);
    m_to = event->position();
    update();
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_from || event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    const QPointF from = *m_from;
    m_from.reset();
    update(); // the preview goes in every case
    emit strokeFinished(from, event->position(), event->modifiers() & Qt::ShiftModifier);
}

void PageCanvas::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!m_from)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1));
    const QRectF spanned = QRectF(*m_from, m_to).normalized();
    switch (m_tool) {
    case DrawingTool::Line:
    case DrawingTool::Eraser:
        painter.drawLine(*m_from, m_to);
        break;
    case DrawingTool::Circle: {
        // The radius is the distance in screen pixels, cut to a whole number.
        const qreal radius = std::trunc(QLineF(*m_from, m_to).length());
        // Example: a drag of 3 by 4 pixels gives a radius of 5.
        painter.drawEllipse(*m_from, radius, radius);
        break;
    }
    case DrawingTool::Ellipse:
        painter.drawEllipse(spanned);
        break;
    case DrawingTool::Box: {
        // BendRadius in page units becomes layout pixels and is then scaled to the shown size;
        // without bend the corners stay square.
        const qreal radius =
            m_bend ? PrintUnits::hmmToPixels(BendRadius, PrintUnits::layoutDpi()) * m_scale : 0;
        painter.drawRoundedRect(spanned, radius, radius);
        break;
    }
    case DrawingTool::Text:
    case DrawingTool::RotatedText:
        // The text tools show a 10-pixel cross centred on the start point.
        painter.drawLine(*m_from - QPointF(5, 0), *m_from + QPointF(5, 0));
        painter.drawLine(*m_from - QPointF(0, 5), *m_from + QPointF(0, 5));
        break;
    }
}
