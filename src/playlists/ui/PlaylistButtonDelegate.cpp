/*
 * Draws the move-up, move-down and remove columns of the playlist grid itself and shows their tool
 * tips; other columns are left to the base delegate. paint keeps the cell's background and
 * selection, then draws a shaded rounded square sized to the cell, holding a red cross or a blue
 * triangle. helpEvent maps the column to one of the hints given through setHints.
 */
#include "playlists/ui/PlaylistButtonDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

void PlaylistButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (!isButtonColumn(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell keeps the row's selection colour; the button sits centred on it.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The text is cleared and the base class is given an invalid index, so it draws the cell's
    // background and selection from the prepared option without model text.
    cell.text.clear();
    QStyledItemDelegate::paint(painter, cell, QModelIndex());
    // The side is the smaller cell dimension less 2, kept within 8..20: a cell 18 high gives 16,
    // one 30 high gives 20, and one 6 high gives 8.
    const int side = qMax(8, qMin(20, qMin(option.rect.width(), option.rect.height()) - 2));
    QRectF button(0, 0, side, side);
    button.moveCenter(QRectF(option.rect).center());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(120, 120, 120), 1));
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0, QColor(252, 252, 252));
    face.setColorAt(1, QColor(218, 218, 218));
    painter->setBrush(face);
    // Insetting by half a pixel keeps the one-pixel antialiased border inside the button and
    // sharp.
    painter->drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    const QRectF glyph = button.adjusted(side * 0.25, side * 0.28, -side * 0.25, -side * 0.28);
    painter->setPen(Qt::NoPen);
    if (index.column() == RemoveColumn) {
        // The stroke grows with the button: side 20 gives 2.5, and side 8 falls back to the 1.5
        // floor.
        painter->setPen(
            QPen(QColor(200, 30, 30), qMax(1.5, side / 8.0), Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = button.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3);
        painter->drawLine(cross.topLeft(), cross.bottomRight());
        painter->drawLine(cross.topRight(), cross.bottomLeft());
    } else {
        painter->setBrush(QColor(30, 90, 170));
        QPainterPath arrow;
        // The up arrow points at the top edge and the down arrow at the bottom; both triangles
        // fill the glyph rectangle.
        if (index.column() == UpColumn) {
            arrow.moveTo(glyph.center().x(), glyph.top());
            arrow.lineTo(glyph.bottomRight());
            arrow.lineTo(glyph.bottomLeft());
        } else {
            arrow.moveTo(glyph.topLeft());
            arrow.lineTo(glyph.topRight());
            arrow.lineTo(glyph.center().x(), glyph.bottom());
        }
        arrow.closeSubpath();
        painter->drawPath(arrow);
    }
    painter->restore();
}

bool PlaylistButtonDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    // Columns 4, 5 and 6 give hint indexes 0, 1 and 2; the size test keeps a shorter hint list
    // from being read past its end.
    const int hint = index.column() - UpColumn;
    if (event->type() == QEvent::ToolTip && isButtonColumn(index.column()) &&
        hint < m_hints.size()) {
        QToolTip::showText(event->globalPos(), m_hints[hint], view);
        // Returning true consumes the tool tip event, so the base class shows no tool tip of its
        // own.
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
