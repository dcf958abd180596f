/*
 * Converts between a table's column widths and row heights and the comma-joined decimal lists of
 * the header record. describe builds the lists from a table, and applySizesTo writes them back
 * into one.
 */
#include "database/GridHeader.h"

#include "platform/StringTable.h"

namespace {

template <typename Size> QString joinSizes(int count, Size size) {
    QString list;
    list.reserve(count * 3);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            list += u',';
        list += QString::number(size(i));
    }
    return list;
}

template <typename Apply> void applyList(const QString& list, int count, Apply apply) {
    int index = 0;
    for (const QStringView entry : QStringView(list).tokenize(u',')) {
        // Entries beyond the table's count are ignored.
        if (index >= count)
            break;
        bool ok = false;
        const int value = entry.toInt(&ok);
        // A non-number still uses up its index. So "40,x,60" sets columns 0 and 2 and leaves
        // column 1 as it was.
        if (ok)
            apply(index, value);
        ++index;
    }
}

} // namespace

GridHeader GridHeader::describe(const StringTable& table) {
    GridHeader header;
    header.colCount = table.columnCount();
    header.rowCount = table.rowCount();
    header.colWidths = joinSizes(table.columnCount(), [&](int c) { return table.columnWidth(c); });
    header.rowHeights = joinSizes(table.rowCount(), [&](int r) { return table.rowHeight(r); });
    return header;
}

void GridHeader::applySizesTo(StringTable& table) const {
    applyList(colWidths, table.columnCount(), [&](int c, int w) { table.setColumnWidth(c, w); });
    applyList(rowHeights, table.rowCount(), [&](int r, int h) { table.setRowHeight(r, h); });
}
