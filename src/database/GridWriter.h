#pragma once
// Turns a table into grid records: the header record, then one record per cell, row by row.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

class QIODevice;
class StringTable;
struct GridHeader;

namespace GridWriter {

// The text of a cell: `utf8`, when not empty, is the text as valid UTF-8 (a table's pending
// cell, see StringTable::pendingUtf8), written as it is; otherwise `text`.
struct CellText {
    QStringView text;
    QByteArrayView utf8;
};
// The text of the cell at (column, row); the views must stay valid until the next call.
using CellSource = std::function<CellText(int column, int row)>;
// A cell of `table` for a cell source; cells outside it read as empty.
CellText cellOf(const StringTable& table, int column, int row);

// Cells are addressed by unsigned 16-bit numbers: a larger table cannot be written. Fills
// `error` and returns false for such a header.
bool checkSize(const GridHeader& header, QString* error);

// Writes `header`, then the cells of its colCount × rowCount cells taken from `cells`. The
// header must pass checkSize().
QByteArray encode(const GridHeader& header, const CellSource& cells);
// The same for a whole table described by GridHeader::describe().
QByteArray encode(const StringTable& table);

// Writes to `device` exactly the bytes encode(header, cells) returns, without building them in
// one buffer: where the records of consecutive pending cells stand in `source` (the buffer the
// table keeps its pending cells in, StringTable::pendingBuffer()) as they would be written
// again, the whole run is written straight from it. `source` must not change while writing
// (the cell source must not decode the table's last pending cells). Returns false when a write
// fails.
bool write(QIODevice& device, const GridHeader& header, const CellSource& cells,
           QByteArrayView source);

// A cell source over `table`; cells outside it read as empty.
CellSource cellsOf(const StringTable& table);

} // namespace GridWriter
