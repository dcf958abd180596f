#include "database/GridWriter.h"

#include "database/GridHeader.h"
#include "database/GridRecords.h"
#include "database/RecordWriter.h"
#include "platform/StringTable.h"

namespace GridWriter {

namespace {

// Fixed bytes of a cell record around its text: signature, class, object name, the property
// names and values, end markers; rounded up.
constexpr qsizetype CellRecordOverhead = 64;

// A first pass over the cells sizes the buffer once, so the write never copies it to grow.
qsizetype expectedSize(const GridHeader& header, const CellSource& cells) {
    qsizetype size = 256 + 3 * (header.colWidths.size() + header.rowHeights.size());
    qsizetype longest = 0;
    for (int row = 0; row < header.rowCount; ++row) {
        for (int col = 0; col < header.colCount; ++col) {
            const CellText cell = cells(col, row);
            if (!cell.utf8.isEmpty()) {
                // Room for the UTF-16 form of the rare text written so (three of its bytes may
                // be one unit, two bytes in UTF-16).
                size += CellRecordOverhead + cell.utf8.size();
                longest = qMax(longest, cell.utf8.size());
                continue;
            }
            const qsizetype units = cell.text.size();
            // Most text is ASCII; the rest grows by about one byte per accented letter.
            size += CellRecordOverhead + units + units / 8;
            longest = qMax(longest, units);
        }
    }
    // The writer asks for the worst case of three bytes per unit before encoding a text.
    return size + 2 * longest;
}

} // namespace

bool checkSize(const GridHeader& header, QString* error) {
    QString problem;
    if (header.rowCount > MaxGridRows) {
        problem = QStringLiteral("Cannot write a table of %1 rows: the file format holds at most "
                                 "%2 rows.")
                      .arg(header.rowCount)
                      .arg(MaxGridRows);
    } else if (header.colCount > MaxGridColumns) {
        problem = QStringLiteral("Cannot write a table of %1 columns: the file format holds at "
                                 "most %2 columns.")
                      .arg(header.colCount)
                      .arg(MaxGridColumns);
    }
    if (problem.isEmpty())
        return true;
    if (error)
        *error = problem;
    return false;
}

QByteArray encode(const GridHeader& header, const CellSource& cells) {
    using namespace GridRecords;
    Q_ASSERT(checkSize(header, nullptr));
    RecordWriter writer(expectedSize(header, cells));
    writer.beginRecord(HeaderClass);
    writer.writeInteger(ColCount, header.colCount);
    writer.writeInteger(RowCount, header.rowCount);
    writer.writeText(ColWidths, header.colWidths);
    writer.writeText(RowHeights, header.rowHeights);
    writer.writeBool(FullGrid, header.fullGrid);
    writer.writeInteger(Id, header.id);
    writer.endRecord();
    for (int row = 0; row < header.rowCount; ++row) {
        for (int col = 0; col < header.colCount; ++col) {
            writer.beginRecord(CellClass);
            writer.writeInteger(Col, col);
            writer.writeInteger(Row, row);
            const CellText cell = cells(col, row);
            if (!cell.utf8.isEmpty())
                writer.writeUtf8Text(Cell, cell.utf8);
            else
                writer.writeText(Cell, cell.text);
            writer.writeBool(HasProp, false);
            writer.endRecord();
        }
    }
    return writer.take();
}

QByteArray encode(const StringTable& table) {
    return encode(GridHeader::describe(table), cellsOf(table));
}

CellText cellOf(const StringTable& table, int column, int row) {
    if (!table.contains(column, row))
        return {};
    const QByteArrayView utf8 = table.pendingUtf8(column, row);
    if (!utf8.isEmpty())
        return {QStringView(), utf8};
    return {table.cell(column, row), QByteArrayView()};
}

CellSource cellsOf(const StringTable& table) {
    return [&table](int col, int row) { return cellOf(table, col, row); };
}

} // namespace GridWriter
