/*
 * Arranges its items in rows that wrap when the next item would pass the right edge. arrange()
 * serves setGeometry, where it places items, and heightForWidth, where it only measures. Hidden
 * widgets take no room, and each row's items are centred vertically on its tallest item.
 */
#include "print/ui/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(4);
}

FlowLayout::~FlowLayout() {
    // Deletes the items it was given, relying on takeAt returning null once the list is empty.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

// The largest single item in each direction, since a row may have to hold just one item.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // The preferred size is every shown item in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    const QSize row(width + spacing() * qMax(0, shown - 1) + margins.left() + margins.right(),
                    height + margins.top() + margins.bottom());
    return row.expandedTo(minimumSize());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    QList<std::pair<QLayoutItem*, QPoint>> row; // the items of the current row and their places
    // Places the row's items centred on the row's height.
    const auto placeRow = [&] {
        if (place)
            for (const auto& [item, at] : row) {
                const QSize hint = item->sizeHint();
                item->setGeometry(QRect(at + QPoint(0, (rowHeight - hint.height()) / 2), hint));
            }
        row.clear();
    };
    for (QLayoutItem* item : m_items) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        const QSize hint = item->sizeHint();
        // A row's first item never wraps, even when it is wider than the area. right() + 1 is the
        // area's end, because a QRect's right is its last pixel.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            placeRow();
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        row.append({item, QPoint(x, y)});
        x += hint.width() + spacing();
        rowHeight = qMax(rowHeight, hint.height());
    }
    placeRow();
    // The height counts from rect's top and includes the top and bottom margins. Example with no
    // margins: two rows of 20 with spacing 4 give y 24 and a result of 44.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
