/*
 * Builds and fills the song-record grids used by the exchange windows. create makes a StringGrid
 * that owns a StringTableModel, turns on extended selection and sorting by header click with a
 * sort style for each column, and then loads a header-only table through setTable. setTable pads
 * any table to at least SongColumnCount columns and one row, writes the song header into row 0 and
 * reapplies the default widths, so every table shown starts with its header row. songRows reads
 * song rows back and leaves out row 0.
 */
#include "exchange/ui/SongRecordGrid.h"

#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"

#include <QAbstractItemView>

namespace SongRecordGrid {

StringGrid* create(QWidget* parent, const QString& objectName) {
    auto* grid = new StringGrid(parent);
    grid->setObjectName(objectName);
    auto* model = new StringTableModel(grid);
    grid->setStringModel(model);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSortOnHeaderClick(true);
    // Numbers sort as numbers; names, artists and texts alphabetically ignoring case.
    model->setColumnSortStyle(0, StringTableModel::SortStyle::Number);
    model->setColumnSortStyle(7, StringTableModel::SortStyle::Number);
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10})
        model->setColumnSortStyle(c, StringTableModel::SortStyle::Text);
    setTable(grid, StringTable(SongColumnCount, 1));
    return grid;
}

void setDefaultWidths(StringGrid* grid) {
    for (int c = 0; c < SongColumnCount; ++c) {
        // A width of 0 means the column is hidden: 0 gets 40, 7 and 9 get 60, 8, 17 and 18 are
        // hidden, and every other column gets 80. A hidden column's model width is left as it was.
        const int width = c == 0                         ? 40
                          : c == 7 || c == 9             ? 60
                          : c == 8 || c == 17 || c == 18 ? 0
                                                         : 80;
        grid->setColumnHidden(c, width == 0);
        if (width > 0)
            grid->stringModel()->setColumnWidth(c, width);
    }
}

void writeHeader(StringGrid* grid) {
    const QStringList texts = SongList::songHeaderTexts();
    // Stops at the shorter of the column count and the text list, so a short list leaves the
    // remaining header cells unchanged.
    for (int c = 0; c < SongColumnCount && c < texts.size(); ++c)
        grid->stringModel()->setCell(c, 0, texts[c]);
}

void setTable(StringGrid* grid, StringTable table) {
    // For example, a table of 3 columns and 0 rows becomes SongColumnCount columns by 1 row; a
    // wider or taller table keeps its extra size.
    if (table.columnCount() < SongColumnCount || table.rowCount() == 0)
        table.resize(qMax(table.columnCount(), SongColumnCount), qMax(table.rowCount(), 1));
    SongList::writeSongHeader(table);
    grid->stringModel()->setTable(std::move(table));
    setDefaultWidths(grid);
}

QList<QStringList> songRows(const StringGrid* grid, const QList<int>& gridRows) {
    QList<QStringList> rows;
    for (int row : gridRows)
        if (row > 0)
            rows.append(grid->stringModel()->gridRowCells(row));
    return rows;
}

} // namespace SongRecordGrid
