#pragma once
// A readable JSON form of a grid file's content, for the command-line tool and the build-time
// generator of the template database:
//   {"header": {"ColCount": 19, "RowCount": 16, "ColWidths": "...", "RowHeights": "...",
//               "FullGrid": true, "ID": 0},
//    "rows": [["Id6.23", "Name", ...], ...]}

#include <QByteArray>
#include <QString>

class StringTable;
struct GridHeader;

namespace TableJson {

// The header as given and every row of `table`, each with all of its cells.
QByteArray dump(const StringTable& table, const GridHeader& header);

// Builds a table and the header to write it with. "rows" is required: an array of rows, each an
// array of texts; short rows are padded with empty cells. "header" and each of its fields are
// optional: ColCount defaults to the widest row, RowCount to the number of rows, ColWidths and
// RowHeights to the table's default sizes, FullGrid to true, ID to 0. Given sizes are applied to
// the table. False with `error` set for malformed JSON or a wrong shape.
bool build(const QByteArray& json, StringTable* table, GridHeader* header, QString* error);

} // namespace TableJson
