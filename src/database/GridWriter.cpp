#include "database/GridWriter.h"

#include "database/GridHeader.h"
#include "database/GridRecords.h"
#include "database/RecordWriter.h"
#include "platform/StringTable.h"

#include <QIODevice>
#include <cstring>
#include <functional>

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

void writeHeader(RecordWriter& writer, const GridHeader& header) {
    using namespace GridRecords;
    writer.beginRecord(HeaderClass);
    writer.writeInteger(ColCount, header.colCount);
    writer.writeInteger(RowCount, header.rowCount);
    writer.writeText(ColWidths, header.colWidths);
    writer.writeText(RowHeights, header.rowHeights);
    writer.writeBool(FullGrid, header.fullGrid);
    writer.writeInteger(Id, header.id);
    writer.endRecord();
}

// The record of cell (col, row) up to its text.
void beginCell(RecordWriter& writer, int col, int row) {
    using namespace GridRecords;
    writer.beginRecord(CellClass);
    writer.writeInteger(Col, col);
    writer.writeInteger(Row, row);
}

// The record of a cell after its text.
void endCell(RecordWriter& writer) {
    writer.writeBool(GridRecords::HasProp, false);
    writer.endRecord();
}

// Hands the encoded bytes to a device in pieces: runs of `source` (a file's buffer) and the
// bytes written in between. The bytes built since the last text taken from `source` wait in
// `m_between`; when the next such text follows them in `source` with exactly these bytes before
// it, the run grows over both, so an unchanged table goes out in one write.
class RunWriter {
public:
    RunWriter(QIODevice& device, QByteArrayView source)
        : m_device(device), m_source(source), m_between(BetweenLimit + 4096) {}

    RecordWriter& between() { return m_between; }

    // The text `utf8` goes next; it is taken from the source when it lies in it.
    void text(QByteArrayView utf8) {
        const auto at = reinterpret_cast<quintptr>(utf8.data());
        const auto begin = reinterpret_cast<quintptr>(m_source.data());
        if (m_source.isEmpty() || at < begin || at - begin > quintptr(m_source.size()) ||
            quintptr(utf8.size()) > quintptr(m_source.size()) - (at - begin)) {
            m_between.writeBytes(utf8);
            return;
        }
        const qsizetype offset = qsizetype(at - begin);
        if (offset - m_runEnd == m_between.size() && extendRun()) {
            m_runEnd = offset + utf8.size();
            return;
        }
        flushRun();
        put(m_between.written());
        m_between.clear();
        m_runStart = offset;
        m_runEnd = offset + utf8.size();
    }

    // Called after each record: lets many records written in between go out.
    void recordDone() {
        if (m_between.size() >= BetweenLimit)
            flushBetween();
    }

    bool finish() {
        flushBetween();
        flushRun();
        return m_ok;
    }

private:
    static constexpr qsizetype BetweenLimit = 256 * 1024;

    // When the bytes written in between follow the run in the source as they are, the run takes
    // them in.
    bool extendRun() {
        const QByteArrayView bytes = m_between.written();
        if (m_runEnd < 0 || bytes.size() > m_source.size() - m_runEnd ||
            std::memcmp(m_source.data() + m_runEnd, bytes.data(), size_t(bytes.size())) != 0)
            return false;
        m_runEnd += bytes.size();
        m_between.clear();
        return true;
    }
    void flushBetween() {
        if (!extendRun()) {
            flushRun();
            put(m_between.written());
            m_between.clear();
        }
    }
    void flushRun() {
        if (m_runEnd >= 0)
            put(m_source.sliced(m_runStart, m_runEnd - m_runStart));
        m_runStart = m_runEnd = -1;
    }
    void put(QByteArrayView bytes) {
        if (m_ok && !bytes.isEmpty())
            m_ok = m_device.write(bytes.data(), bytes.size()) == bytes.size();
    }

    QIODevice& m_device;
    QByteArrayView m_source;
    RecordWriter m_between;
    qsizetype m_runStart = -1;
    qsizetype m_runEnd = -1; // -1: no run
    bool m_ok = true;
};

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
    Q_ASSERT(checkSize(header, nullptr));
    RecordWriter writer(expectedSize(header, cells));
    writeHeader(writer, header);
    for (int row = 0; row < header.rowCount; ++row) {
        for (int col = 0; col < header.colCount; ++col) {
            beginCell(writer, col, row);
            const CellText cell = cells(col, row);
            if (!cell.utf8.isEmpty())
                writer.writeUtf8Text(GridRecords::Cell, cell.utf8);
            else
                writer.writeText(GridRecords::Cell, cell.text);
            endCell(writer);
        }
    }
    return writer.take();
}

bool write(QIODevice& device, const GridHeader& header, const CellSource& cells,
           QByteArrayView source) {
    Q_ASSERT(checkSize(header, nullptr));
    RunWriter out(device, source);
    RecordWriter& writer = out.between();
    writeHeader(writer, header);
    for (int row = 0; row < header.rowCount; ++row) {
        for (int col = 0; col < header.colCount; ++col) {
            beginCell(writer, col, row);
            const CellText cell = cells(col, row);
            if (cell.utf8.isEmpty())
                writer.writeText(GridRecords::Cell, cell.text);
            else if (writer.beginUtf8Text(GridRecords::Cell, cell.utf8))
                out.text(cell.utf8);
            endCell(writer);
            out.recordDone();
        }
    }
    return out.finish();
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
