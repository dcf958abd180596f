/*
 * Renders pages into pictures and lists them as numbered icons in a single non-wrapping column.
 * pagePixmap draws one page at a given scale. scaleFor picks that scale from the height setting or
 * the zoom setting, whichever was set last. showPages rebuilds every item; in zoom mode only, it
 * also sizes the icons, the grid and the list's fixed width to the largest picture. The two sizing
 * setters only store values, so they take effect at the next showPages.
 */
#include "print/ui/PageThumbnails.h"

#include "print/PageExport.h"
#include "print/PrintUnits.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>

QPixmap pagePixmap(const Page& page, qreal scale) {
    const QSize size = (QSizeF(page.picture.boundingRect().size()) * scale).toSize();
    // At least 1 × 1, so a page with an empty picture still yields a valid pixmap to paint on.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PageExport::drawPage(painter, page, scale);
    painter.setPen(Qt::gray); // the paper's edge, also on white paper
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

PageThumbnails::PageThumbnails(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("ThumbnailPreview1"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(120, 170));
}

void PageThumbnails::setThumbnailHeight(int height) {
    // Setting a height returns to height mode, because scaleFor checks m_zoom first; a height of
    // 200 gives icons 150 × 200.
    m_zoom = 0;
    m_height = qMax(1, height);
    setIconSize(QSize(m_height * 3 / 4, m_height));
}

void PageThumbnails::setThumbnailZoom(int percent, int spacing) {
    m_zoom = qMax(1, percent);
    m_spacing = qMax(0, spacing);
}

qreal PageThumbnails::scaleFor(const Page& page) const {
    if (m_zoom > 0)
        return m_zoom / 100.0 * logicalDpiX() / PrintUnits::layoutDpi();
    // Height mode scales every page to the same pixel height; qMax avoids a division by zero for
    // an empty picture.
    return qreal(m_height) / qMax(1, page.picture.boundingRect().height());
}

void PageThumbnails::showPages(const QList<Page>& pages) {
    clear();
    QSize largest(1, 1);
    for (int i = 0; i < pages.size(); ++i) {
        const QPixmap picture = pagePixmap(pages[i], scaleFor(pages[i]));
        largest = largest.expandedTo(picture.size());
        // A selected thumbnail keeps its paper colour; the selection shows around it.
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        addItem(new QListWidgetItem(icon, QString::number(i + 1)));
    }
    if (m_zoom > 0 && !pages.isEmpty()) {
        // The icon takes the largest page; the room on either side is the horizontal spacing.
        setIconSize(largest);
        const int text = fontMetrics().height();
        // Each cell holds the picture plus a line of text for its number and 8 pixels of room; the
        // list's width adds the scroll bar, both frames and 4 pixels to one cell.
        setGridSize(QSize(largest.width() + 2 * m_spacing, largest.height() + text + 8));
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        setFixedWidth(largest.width() + 2 * m_spacing + bar + 2 * frameWidth() + 4);
    }
}
