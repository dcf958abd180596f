#pragma once
// The page shown in the print preview, and the surface the drawing tools work on: while
// drawing is on, a stroke follows the left mouse button, previewed in red on the screen only.

#include "print/PageDrawing.h"

#include <QLabel>
#include <optional>

class PageCanvas : public QLabel {
    Q_OBJECT
public:
    explicit PageCanvas(QWidget* parent = nullptr);

    // Drawing on or off; the tool decides the preview's shape.
    void setDrawing(bool on, DrawingTool tool, bool bend, qreal scale);
    bool drawing() const { return m_drawing; }

signals:
    // The button came up: the points in canvas pixels, and whether Shift was held (which
    // commits the shape).
    void strokeFinished(QPointF from, QPointF to, bool commit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawing = false;
    DrawingTool m_tool = DrawingTool::Line;
    bool m_bend = false;
    qreal m_scale = 1;
    std::optional<QPointF> m_from;
    QPointF m_to;
};
