#pragma once
// Turns a table into grid records: the header record, then one record per cell, row by row.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

class StringTable;
struct GridHeader;

namespace GridWriter {

// The text of the cell at (column, row); the view must stay valid until the next call.
using CellSource = std::function<QStringView(int column, int row)>;

// Cells are addressed by unsigned 16-bit numbers: a larger table cannot be written. Fills
// `error` and returns false for such a header.
bool checkSize(const GridHeader& header, QString* error);

// Writes `header`, then the cells of its colCount × rowCount cells taken from `cells`. The
// header must pass checkSize().
QByteArray encode(const GridHeader& header, const CellSource& cells);
// The same for a whole table described by GridHeader::describe().
QByteArray encode(const StringTable& table);

// A cell source over `table`; cells outside it read as empty.
CellSource cellsOf(const StringTable& table);

} // namespace GridWriter
