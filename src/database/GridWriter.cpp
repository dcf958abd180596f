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
            const qsizetype units = cells(col, row).size();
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
            writer.writeText(Cell, cells(col, row));
            writer.writeBool(HasProp, false);
            writer.endRecord();
        }
    }
    return writer.take();
}

QByteArray encode(const StringTable& table) {
    return encode(GridHeader::describe(table), cellsOf(table));
}

CellSource cellsOf(const StringTable& table) {
    return [&table](int col, int row) {
        return table.contains(col, row) ? QStringView(table.cell(col, row)) : QStringView();
    };
}

} // namespace GridWriter
