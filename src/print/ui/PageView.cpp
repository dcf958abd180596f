/*
 * Shows one page on a grey desk, with its own scroll bars. applyZoom derives the zoom percent from
 * the mode, the page size and the room in the viewport. scale() turns that percent into the factor
 * drawPage uses. updateScrollBars sizes the ranges to the scaled page plus a Desk margin on each
 * side. paintEvent draws the page translated to pageOrigin, which centres it horizontally when it
 * fits and shifts it by the scroll values. A resize refits the page only in the fitting modes.
 */
#include "print/ui/PageView.h"

#include "print/PageExport.h"
#include "print/PrintUnits.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {
// Room between the page and the desk's edges.
constexpr int Desk = 6;
} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("PrintPreview1"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette desk = viewport()->palette();
    desk.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(desk);
    viewport()->setBackgroundRole(QPalette::Window);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::setPage(const Page& page, bool keepPosition) {
    m_page = page;
    m_hasPage = true;
    // Read before applyZoom, whose new ranges can clamp these values; setValue clamps them again
    // to the new range.
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    applyZoom();
    verticalScrollBar()->setValue(keepPosition ? top : 0);
    horizontalScrollBar()->setValue(keepPosition ? left : 0);
    viewport()->update();
}

void PageView::clearPage() {
    m_page = Page();
    m_hasPage = false;
    updateScrollBars();
    viewport()->update();
}

void PageView::setZoomMode(PageZoom::Mode mode, int custom) {
    m_mode = mode;
    m_custom = custom;
    applyZoom();
}

qreal PageView::scale() const {
    // Pages are recorded at the layout resolution; 100 % is the paper's size on this screen.
    return m_zoom / 100.0 * logicalDpiX() / PrintUnits::layoutDpi();
}

QSize PageView::pageSizeOnScreen() const {
    if (!m_hasPage)
        return {};
    return (QSizeF(m_page.picture.boundingRect().size()) * scale()).toSize();
}

QPoint PageView::pageOrigin() const {
    const QSize page = pageSizeOnScreen();
    // A page narrower than the viewport is centred: a viewport 800 wide and a page 600 wide give x
    // = 100. A wider page sits Desk from the left and moves with the scroll value. Vertically the
    // page always starts Desk from the top.
    const int x = qMax(Desk, (viewport()->width() - page.width()) / 2);
    return {x - horizontalScrollBar()->value(), Desk - verticalScrollBar()->value()};
}

void PageView::applyZoom() {
    // The fitting modes fit the page into the whole area; a scroll bar the other direction
    // needs is taken off the room.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize room = maximumViewportSize() - QSize(2 * Desk, 2 * Desk);
    if (m_mode == PageZoom::FitWidth)
        room.rwidth() -= bar;
    else if (m_mode == PageZoom::FitHeight)
        room.rheight() -= bar;
    // Without a page the size is empty and the room is passed unexpanded.
    const int zoom = m_hasPage ? PageZoom::percent(m_mode, m_page.size, room.expandedTo({1, 1}),
                                                   logicalDpiX(), m_custom)
                               : PageZoom::percent(m_mode, {}, room, logicalDpiX(), m_custom);
    // zoomChanged fires only when the percent really differs, so refitting at the same zoom stays
    // silent.
    const bool changed = zoom != m_zoom;
    m_zoom = zoom;
    updateScrollBars();
    viewport()->update();
    if (changed)
        emit zoomChanged(m_zoom);
}

void PageView::updateScrollBars() {
    const QSize page = pageSizeOnScreen() + QSize(2 * Desk, 2 * Desk);
    const QSize area = viewport()->size();
    // The range is how far the page and its margins exceed the viewport: a page 1000 high in a
    // viewport 700 high gives 1012 − 700 = 312. Without a page both ranges are 0.
    horizontalScrollBar()->setRange(0, m_hasPage ? qMax(0, page.width() - area.width()) : 0);
    verticalScrollBar()->setRange(0, m_hasPage ? qMax(0, page.height() - area.height()) : 0);
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Actual and Custom do not depend on the view's size, so for them only the ranges need
    // updating.
    if (m_mode != PageZoom::Actual && m_mode != PageZoom::Custom)
        applyZoom();
    else
        updateScrollBars();
    // A scroll bar showing or hiding changes the viewport but not this outer size, so it does not
    // emit viewResized.
    if (size() != m_outerSize) {
        m_outerSize = size();
        emit viewResized();
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    // Home and End move only vertically. They return here and are not passed on to the base class.
    case Qt::Key_Home:
        bar->setValue(bar->minimum());
        return;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        return;
    default:
        // Arrows and Page Up/Down scroll as in every scroll area.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void PageView::paintEvent(QPaintEvent*) {
    if (!m_hasPage)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(pageOrigin());
    PageExport::drawPage(painter, m_page, scale());
}
