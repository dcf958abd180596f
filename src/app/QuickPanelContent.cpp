/*
 * Builds the quick panel's texts for one grid row: the neighbouring rows' names, the current name
 * and artist, and stars from an optional rating column. A row outside 1..rowCount-1 or a table
 * under three columns gives the empty default.
 */
#include "app/QuickPanelContent.h"

#include "database/SongValues.h"
#include "platform/StringTable.h"

QuickPanelContent quickPanelContent(const StringTable& table, int row, int ratingColumn) {
    QuickPanelContent content;
    if (row < 1 || row >= table.rowCount() || table.columnCount() < 3)
        return content;
    content.hasPrevious = row > 1;
    // With rowCount 5 (header plus four songs), row 4 gets no next, since 5 < 5 fails, and row 1
    // gets no previous.
    content.hasNext = row + 1 < table.rowCount();
    if (content.hasPrevious)
        content.previous = table.cell(1, row - 1);
    if (content.hasNext)
        content.next = table.cell(1, row + 1);
    content.current = table.cell(1, row) + QStringLiteral(" - ") + table.cell(2, row);
    if (ratingColumn >= 0 && ratingColumn < table.columnCount())
        content.stars = SongValues::rating(table.cell(ratingColumn, row));
    return content;
}
