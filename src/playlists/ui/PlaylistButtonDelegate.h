#pragma once
// Paints the three button cells of the playlist grid (columns 4 to 6: move up, move down,
// remove) as small buttons with a drawn picture, and gives them their hints.

#include <QStringList>
#include <QStyledItemDelegate>

class PlaylistButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int UpColumn = 4;
    static constexpr int DownColumn = 5;
    static constexpr int RemoveColumn = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Hints of the up, down and remove buttons.
    void setHints(const QStringList& hints) { m_hints = hints; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static bool isButtonColumn(int column) { return column >= UpColumn && column <= RemoveColumn; }

private:
    QStringList m_hints;
};
