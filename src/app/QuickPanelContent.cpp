#include "app/QuickPanelContent.h"

#include "platform/StringTable.h"

QuickPanelContent quickPanelContent(const StringTable& table, int row, int ratingColumn) {
    QuickPanelContent content;
    if (row < 1 || row >= table.rowCount() || table.columnCount() < 3)
        return content;
    content.hasPrevious = row > 1;
    content.hasNext = row + 1 < table.rowCount();
    if (content.hasPrevious)
        content.previous = table.cell(1, row - 1);
    if (content.hasNext)
        content.next = table.cell(1, row + 1);
    content.current = table.cell(1, row) + QStringLiteral(" - ") + table.cell(2, row);
    if (ratingColumn >= 0 && ratingColumn < table.columnCount()) {
        const QString rating = table.cell(ratingColumn, row);
        if (rating.size() == 1 && rating[0] >= u'1' && rating[0] <= u'5')
            content.stars = rating[0].unicode() - u'0';
    }
    return content;
}
