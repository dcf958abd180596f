#pragma once
// Builds small string tables for the grid tests: the first list is the header row.

#include "platform/StringTable.h"

#include <QStringList>

inline StringTable tableOf(const QList<QStringList>& rows) {
    const int columns = rows.isEmpty() ? 0 : int(rows.first().size());
    StringTable table(columns, int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns && c < rows[r].size(); ++c)
            table.setCell(c, r, rows[r][c]);
    return table;
}

// A column of values under the header "Key", with a second column "Was" holding each row's
// original grid row, so that tests can see where rows went.
inline StringTable keyedTable(const QStringList& keys) {
    QList<QStringList> rows{{"Key", "Was"}};
    for (int i = 0; i < keys.size(); ++i)
        rows << QStringList{keys[i], QString::number(i + 1)};
    return tableOf(rows);
}
