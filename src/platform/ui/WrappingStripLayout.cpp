/*
 * Places the items of a horizontal box layout on as many rows as the width needs, keeping their
 * layout order. arrange() does both jobs: heightForWidth calls it only to measure, while
 * setGeometry calls it to measure and place.
 */
#include "platform/ui/WrappingStripLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

struct Row {
    QList<QLayoutItem*> items;
    QList<QSize> sizes;
    int stretchAt = -1; // index of the first item after a stretch, or -1
    int width = 0;
    int height = 0;
};

} // namespace

int WrappingStripLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingStripLayout::minimumSize() const {
    // The widest single control: everything else can wrap.
    QSize size(0, 0);
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!item->isEmpty() && !item->spacerItem())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void WrappingStripLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingStripLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    QList<Row> rows(1);
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->spacerItem()) {
            // Only a horizontally expanding spacer marks a stretch, and no spacer takes any width
            // itself.
            if (item->expandingDirections() & Qt::Horizontal)
                rows.last().stretchAt = rows.last().items.size();
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        // An item wider than the area is cut to the area's width, at least 1, so it gets a row to
        // itself.
        const QSize size(std::min(hint.width(), std::max(area.width(), 1)), hint.height());
        Row* row = &rows.last();
        // Example: with width 200, gap 6 and items 80 wide, 80 + 6 + 80 = 166 fits, but a third
        // item would need 252 and so starts a new row.
        if (!row->items.isEmpty() && row->width + gap + size.width() > area.width()) {
            rows.append(Row{});
            row = &rows.last();
        }
        row->width += (row->items.isEmpty() ? 0 : gap) + size.width();
        row->height = std::max(row->height, size.height());
        row->items.append(item);
        row->sizes.append(size);
    }

    int y = area.top();
    for (const Row& row : rows) {
        if (row.items.isEmpty())
            continue;
        if (place) {
            // The room left over in the row goes in front of the first item after the stretch.
            const int shift = std::max(0, area.width() - row.width);
            int x = area.left();
            for (int i = 0; i < row.items.size(); ++i) {
                if (i == row.stretchAt)
                    x += shift;
                const QSize size = row.sizes[i];
                row.items[i]->setGeometry(
                    QRect(QPoint(x, y + (row.height - size.height()) / 2), size));
                x += size.width() + gap;
            }
        }
        y += row.height + gap;
    }
    const QMargins margins = contentsMargins();
    // The last row's trailing gap is taken off; for example, rows 24 and 30 high with gap 6 use
    // 60.
    const int used = y > area.top() ? y - gap - area.top() : 0;
    return used + margins.top() + margins.bottom();
}
