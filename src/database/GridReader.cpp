#include "database/GridReader.h"

#include "database/GridHeader.h"
#include "database/GridRecords.h"
#include "database/RecordReader.h"
#include "database/RecordStream.h"
#include "platform/StringTable.h"

#include <QBitArray>
#include <QByteArrayMatcher>
#include <QSet>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

namespace {

using RecordStream::sameBytes;

struct CellRecord {
    int col = 0;
    int row = 0;
    QString text;
    QByteArrayView utf8;          // the text's bytes when it is kept undecoded (then text is empty)
    qsizetype invalidTextAt = -1; // offset of a text that was not UTF-8
    qsizetype at = 0;             // offset of the record
};

// The cells of the second half of a full grid, read by a second thread.
struct CellBatch {
    QVector<CellRecord> cells;
    bool ok = false;
};

// Files below this size are read by one thread: starting another would cost more than it saves.
constexpr qsizetype SplitReadMinimum = qsizetype(1) << 20;

// Texts of at least this many bytes that are plain UTF-8 stay undecoded in the table (pending
// cells, decoded on first read); shorter ones are decoded at once.
constexpr qsizetype PendingMinimumBytes = 1;

// The first place at or after `from` where a cell record seems to start: its signature, class
// name and empty object name. Such bytes may also stand inside a text; the reader of the first
// half accepts the place only if a record of its own ends exactly there.
qsizetype likelyCellRecord(QByteArrayView data, qsizetype from) {
    static const QByteArrayMatcher matcher = [] {
        QByteArray pattern = RecordStream::Signature.toByteArray();
        pattern += char(GridRecords::CellClass.size());
        pattern += GridRecords::CellClass.toByteArray();
        pattern += '\0';
        return QByteArrayMatcher(pattern);
    }();
    return matcher.indexIn(data, from);
}

// Reads records one by one, turning any fault into the reader's error.
class GridParser {
public:
    // With `buffer` (holding `data`), long UTF-8 texts are kept in the table as pending cells
    // over it instead of being decoded.
    GridParser(QByteArrayView data, const QString& sourceName, const QByteArray* buffer)
        : m_reader(data, sourceName), m_data(data), m_dataSize(data.size()),
          m_buffer(buffer && buffer->size() <= qsizetype(0xFFFFFFFFu) ? buffer : nullptr) {}

    bool parse(StringTable& table, GridHeader& header);
    QString errorText() const { return m_reader.errorText(); }
    const QVector<GridReader::InvalidText>& invalidTexts() const { return m_invalid; }

private:
    bool readHeader(GridHeader& header);
    bool readId(qint32* id);
    bool readCell(CellRecord& cell);
    bool readAnyCell(CellRecord& cell);
    bool readCellText(CellRecord& cell);
    int readPlainIndex(qsizetype* at) const;
    bool readCellProperties(bool* hasGraphic);
    bool skipProperties();
    bool readGraphic();
    bool beginRecordOf(QByteArrayView expected);
    bool readNumber(QByteArrayView name, qint64 min, qint64 max, int* value, bool at32Bits = false);
    void noteInvalidText(const CellRecord& cell, int col, int row);
    bool unknownProperty(QByteArrayView className, QByteArrayView name);
    bool checkCellCount(qint64 columns, qint64 rows);
    bool readFullGrid(StringTable& table, const GridHeader& header);
    bool placeCell(StringTable& table, QBitArray& written, CellRecord& cell);
    static void readCellsFrom(std::stop_token stop, QByteArrayView data, bool keepUtf8,
                              qsizetype at, qsizetype expectedCells, CellBatch* batch);
    void keepUtf8In(StringTable& table) const;
    void putText(StringTable& table, CellRecord& cell) const;
    bool readRelativeCells(StringTable& table);

    RecordReader m_reader;
    QByteArrayView m_data;
    qsizetype m_dataSize;
    const QByteArray* m_buffer;
    bool m_keepUtf8 = false; // the helper thread's parser keeps texts without the buffer
    QVector<GridReader::InvalidText> m_invalid;
};

QString latin1(QByteArrayView bytes) {
    return QString::fromLatin1(bytes);
}

bool GridParser::unknownProperty(QByteArrayView className, QByteArrayView name) {
    return m_reader.fail(m_reader.propertyOffset(),
                         QStringLiteral("property \"%1\" does not belong to %2")
                             .arg(latin1(name), latin1(className)));
}

bool GridParser::readNumber(QByteArrayView name, qint64 min, qint64 max, int* value,
                            bool at32Bits) {
    const qsizetype at = m_reader.offset();
    qint64 number = 0;
    if (!(at32Bits ? m_reader.readInteger32(&number) : m_reader.readInteger(&number)))
        return false;
    if (number < min || number > max) {
        return m_reader.fail(at, QStringLiteral("%1 %2 is out of range %3..%4")
                                     .arg(latin1(name))
                                     .arg(number)
                                     .arg(min)
                                     .arg(max));
    }
    *value = int(number);
    return true;
}

bool GridParser::beginRecordOf(QByteArrayView expected) {
    const qsizetype at = m_reader.offset();
    QByteArrayView className;
    if (!m_reader.beginRecord(&className))
        return false;
    if (!sameBytes(className, expected)) {
        return m_reader.fail(at, QStringLiteral("expected a %1 record, found \"%2\"")
                                     .arg(latin1(expected), latin1(className)));
    }
    return true;
}

bool GridParser::readHeader(GridHeader& header) {
    using namespace GridRecords;
    // A property missing from the file keeps the zero value of its type.
    header = GridHeader();
    header.fullGrid = false;
    if (!beginRecordOf(HeaderClass))
        return false;
    QByteArrayView name;
    while (m_reader.nextProperty(&name)) {
        bool ok = true;
        if (sameBytes(name, ColCount))
            ok = readNumber(name, 0, MaxGridColumns, &header.colCount);
        else if (sameBytes(name, RowCount))
            ok = readNumber(name, 0, MaxGridRows, &header.rowCount);
        else if (sameBytes(name, ColWidths))
            ok = m_reader.readText(&header.colWidths);
        else if (sameBytes(name, RowHeights))
            ok = m_reader.readText(&header.rowHeights);
        else if (sameBytes(name, FullGrid))
            ok = m_reader.readBool(&header.fullGrid);
        else if (sameBytes(name, Id))
            ok = readId(&header.id);
        else
            ok = unknownProperty(HeaderClass, name);
        if (!ok)
            return false;
    }
    return !m_reader.failed();
}

bool GridParser::readId(qint32* id) {
    qint64 value = 0;
    const bool ok = m_reader.readInteger(&value);
    *id = qint32(value);
    return ok;
}

namespace {

// The bytes of a cell record as this program writes it, around its values.
constexpr char PlainCellStart[] = "TPF0\x0B"
                                  "TGridCellIO\x00\x03"
                                  "Col";
constexpr char PlainRow[] = "\x03Row";
constexpr char PlainText[] = "\x04"
                             "Cell";
constexpr char PlainEnd[] = "\x07HasProp\x08\x00\x00";

bool bytesAt(QByteArrayView data, qsizetype at, QByteArrayView bytes) {
    return at + bytes.size() <= data.size() &&
           std::memcmp(data.data() + at, bytes.data(), size_t(bytes.size())) == 0;
}

} // namespace

// A cell index stored as 8, 16 or 32 bits within 0..65535 at `*at`, which is advanced past it;
// -1 for anything else.
int GridParser::readPlainIndex(qsizetype* at) const {
    if (*at >= m_dataSize)
        return -1;
    const char* p = m_data.data() + *at;
    const qsizetype left = m_dataSize - *at - 1;
    qint64 value = -1;
    switch (RecordStream::ValueType(quint8(p[0]))) {
    case RecordStream::ValueType::Int8:
        if (left < 1)
            return -1;
        value = qint8(p[1]);
        *at += 2;
        break;
    case RecordStream::ValueType::Int16:
        if (left < 2)
            return -1;
        value = qFromLittleEndian<qint16>(p + 1);
        *at += 3;
        break;
    case RecordStream::ValueType::Int32:
        if (left < 4)
            return -1;
        value = qFromLittleEndian<qint32>(p + 1);
        *at += 5;
        break;
    default:
        return -1;
    }
    return value >= 0 && value <= 65535 ? int(value) : -1;
}

// Most records are exactly what this program writes: Col, Row, maybe Cell, HasProp false, in
// this order. Those are read here without the general property loop; any other record (another
// order or value type, formatting, a value out of range, a fault) is read by the general reader
// from its start, which gives the same result or reports the fault as always.
bool GridParser::readCell(CellRecord& cell) {
    constexpr QByteArrayView start(PlainCellStart, sizeof(PlainCellStart) - 1);
    constexpr QByteArrayView row(PlainRow, sizeof(PlainRow) - 1);
    constexpr QByteArrayView text(PlainText, sizeof(PlainText) - 1);
    constexpr QByteArrayView end(PlainEnd, sizeof(PlainEnd) - 1);
    const qsizetype begin = m_reader.offset();
    qsizetype at = begin + start.size();
    const int col = bytesAt(m_data, begin, start) ? readPlainIndex(&at) : -1;
    int rowIndex = -1;
    if (col >= 0 && bytesAt(m_data, at, row)) {
        at += row.size();
        rowIndex = readPlainIndex(&at);
    }
    if (rowIndex >= 0) {
        if (bytesAt(m_data, at, text)) {
            m_reader.seek(at + text.size());
            if (!readCellText(cell))
                return false; // the fault the general reader reports too, at the same place
            at = m_reader.offset();
        }
        if (bytesAt(m_data, at, end)) {
            cell.col = col;
            cell.row = rowIndex;
            m_reader.seek(at + end.size());
            return true;
        }
    }
    const qsizetype recordAt = cell.at;
    cell = CellRecord();
    cell.at = recordAt;
    m_reader.seek(begin);
    return readAnyCell(cell);
}

bool GridParser::readCellText(CellRecord& cell) {
    const qsizetype at = m_reader.offset();
    const bool ok = m_buffer || m_keepUtf8
                        ? m_reader.readTextOrUtf8(&cell.text, &cell.utf8, PendingMinimumBytes)
                        : m_reader.readText(&cell.text);
    if (ok && m_reader.lastTextInvalid())
        cell.invalidTextAt = at;
    return ok;
}

bool GridParser::readAnyCell(CellRecord& cell) {
    using namespace GridRecords;
    if (!beginRecordOf(CellClass))
        return false;
    constexpr int maxIndex = 65535;
    bool hasProp = false;
    QByteArrayView name;
    while (m_reader.nextProperty(&name)) {
        bool ok = true;
        if (sameBytes(name, Col)) {
            ok = readNumber(name, 0, maxIndex, &cell.col, true);
        } else if (sameBytes(name, Row)) {
            ok = readNumber(name, 0, maxIndex, &cell.row, true);
        } else if (sameBytes(name, Cell)) {
            ok = readCellText(cell);
        } else if (sameBytes(name, HasProp))
            ok = m_reader.readBool(&hasProp);
        else
            ok = unknownProperty(CellClass, name);
        if (!ok)
            return false;
    }
    if (m_reader.failed())
        return false;
    bool hasGraphic = false;
    if (hasProp && !readCellProperties(&hasGraphic))
        return false;
    return !hasGraphic || readGraphic();
}

// Cell formatting is not used by this program; its values are skipped whatever their type.
bool GridParser::readCellProperties(bool* hasGraphic) {
    using namespace GridRecords;
    if (!beginRecordOf(CellPropertiesClass))
        return false;
    QByteArrayView name;
    while (m_reader.nextProperty(&name)) {
        bool ok = true;
        if (sameBytes(name, HasGraphic)) {
            ok = m_reader.readBool(hasGraphic);
        } else if (name.startsWith(CellPropertiesPrefix) &&
                   std::find(std::begin(CellPropertyFields), std::end(CellPropertyFields),
                             name.sliced(CellPropertiesPrefix.size())) !=
                       std::end(CellPropertyFields)) {
            ok = m_reader.skipValue();
        } else {
            ok = unknownProperty(CellPropertiesClass, name);
        }
        if (!ok)
            return false;
    }
    return !m_reader.failed();
}

// Picture records are skipped whole: their properties are not interpreted, so none is refused.
bool GridParser::skipProperties() {
    QByteArrayView name;
    while (m_reader.nextProperty(&name)) {
        if (!m_reader.skipValue())
            return false;
    }
    return !m_reader.failed();
}

bool GridParser::readGraphic() {
    using namespace GridRecords;
    if (!beginRecordOf(GraphicClass) || !skipProperties())
        return false;
    const qsizetype at = m_reader.offset();
    QByteArrayView className;
    if (!m_reader.beginRecord(&className))
        return false;
    if (std::find(std::begin(GraphicDataClasses), std::end(GraphicDataClasses), className) ==
        std::end(GraphicDataClasses)) {
        return m_reader.fail(
            at, QStringLiteral("\"%1\" is not a picture data record").arg(latin1(className)));
    }
    return skipProperties();
}

// Every cell of a table has a record of its own, so a table larger than the file could describe
// is damaged; refusing it keeps a bad header from allocating gigabytes.
bool GridParser::checkCellCount(qint64 columns, qint64 rows) {
    if (columns * rows > m_dataSize / GridRecords::MinCellRecordSize) {
        return m_reader.fail(m_reader.offset(),
                             QStringLiteral("a table of %1 columns and %2 rows cannot fit in %3 "
                                            "bytes")
                                 .arg(columns)
                                 .arg(rows)
                                 .arg(m_dataSize));
    }
    return true;
}

bool GridParser::placeCell(StringTable& table, QBitArray& written, CellRecord& cell) {
    if (!table.contains(cell.col, cell.row)) {
        return m_reader.fail(cell.at, QStringLiteral("cell (%1, %2) lies outside the table of %3 "
                                                     "columns and %4 rows")
                                          .arg(cell.col)
                                          .arg(cell.row)
                                          .arg(table.columnCount())
                                          .arg(table.rowCount()));
    }
    const qsizetype index = qsizetype(cell.row) * table.columnCount() + cell.col;
    if (written.testBit(index))
        return m_reader.fail(
            cell.at, QStringLiteral("cell (%1, %2) is written twice").arg(cell.col).arg(cell.row));
    written.setBit(index);
    noteInvalidText(cell, cell.col, cell.row);
    putText(table, cell);
    return true;
}

void GridParser::keepUtf8In(StringTable& table) const {
    if (m_buffer)
        table.setPendingBuffer(*m_buffer);
}

void GridParser::putText(StringTable& table, CellRecord& cell) const {
    if (!cell.utf8.isEmpty())
        table.setPendingCell(cell.col, cell.row, cell.utf8.data() - m_data.data(),
                             cell.utf8.size());
    else
        table.cellRef(cell.col, cell.row) = std::move(cell.text);
}

// Reads cell records from `at` to the end of `data` into `batch`, which is ok only if all of
// them read without a fault.
void GridParser::readCellsFrom(std::stop_token stop, QByteArrayView data, bool keepUtf8,
                               qsizetype at, qsizetype expectedCells, CellBatch* batch) {
    GridParser parser(data, QString(), nullptr);
    parser.m_keepUtf8 = keepUtf8;
    parser.m_reader.seek(at);
    batch->cells.reserve(expectedCells);
    while (parser.m_reader.remaining() > 0) {
        if (stop.stop_requested())
            return;
        CellRecord cell;
        cell.at = parser.m_reader.offset();
        if (!parser.readCell(cell))
            return;
        batch->cells.append(std::move(cell));
    }
    batch->ok = true;
}

bool GridParser::readFullGrid(StringTable& table, const GridHeader& header) {
    if (!checkCellCount(header.colCount, header.rowCount))
        return false;
    table.resize(header.colCount, header.rowCount);
    header.applySizesTo(table);
    keepUtf8In(table);
    const qsizetype cellCount = qsizetype(header.colCount) * header.rowCount;
    QBitArray written(cellCount);
    // A large file is read by two threads: a second one reads the cells from a record near the
    // middle while this one reads up to it. Its cells are taken only if this reader's own
    // records end exactly where it started (so the place was a record boundary, not bytes
    // inside a text) and all of them read; otherwise this reader goes on alone, and reports
    // any fault as a reading by one thread would. Either way the cells are placed in file
    // order, so faults and invalid texts come in the same order.
    CellBatch tail;
    qsizetype split = -1;
    std::jthread helper;
    if (m_dataSize >= SplitReadMinimum && std::thread::hardware_concurrency() > 1) {
        split = likelyCellRecord(m_data, m_reader.offset() + m_reader.remaining() / 2);
        if (split > 0)
            helper = std::jthread(&GridParser::readCellsFrom, m_data, m_buffer != nullptr, split,
                                  cellCount / 2 + 1, &tail);
    }
    qsizetype cellsRead = 0;
    // Every byte left belongs to a record: a stream cut inside one fails in it.
    while (m_reader.remaining() > 0) {
        if (m_reader.offset() == split) {
            helper.join();
            if (tail.ok) {
                for (CellRecord& cell : tail.cells) {
                    if (!placeCell(table, written, cell))
                        return false;
                }
                cellsRead += tail.cells.size();
                m_reader.seek(m_dataSize);
                break;
            }
        }
        CellRecord cell;
        cell.at = m_reader.offset();
        if (!readCell(cell) || !placeCell(table, written, cell))
            return false;
        ++cellsRead;
    }
    // A full grid has a record for every cell, empty ones included: a stream that ends before
    // the last of them was cut off (at a record boundary), and its missing songs would read as
    // empty ones.
    if (cellsRead < cellCount) {
        return m_reader.fail(m_reader.offset(),
                             QStringLiteral("the file ends after %1 of the %2 cells of the "
                                            "table: it was cut off")
                                 .arg(cellsRead)
                                 .arg(cellCount));
    }
    return true;
}

void GridParser::noteInvalidText(const CellRecord& cell, int col, int row) {
    if (cell.invalidTextAt >= 0)
        m_invalid.append({col, row, cell.invalidTextAt});
}

// Without FullGrid the cells form a block placed at the first cell read; the table grows to it.
bool GridParser::readRelativeCells(StringTable& table) {
    QVector<CellRecord> cells;
    QSet<quint64> written;
    int originCol = 0;
    int originRow = 0;
    int columns = 0;
    int rows = 0;
    while (m_reader.remaining() > 0) {
        const qsizetype at = m_reader.offset();
        CellRecord cell;
        if (!readCell(cell))
            return false;
        if (cells.isEmpty()) {
            originCol = cell.col;
            originRow = cell.row;
        }
        if (cell.col < originCol || cell.row < originRow) {
            return m_reader.fail(at, QStringLiteral("cell (%1, %2) lies before the first cell "
                                                    "(%3, %4)")
                                         .arg(cell.col)
                                         .arg(cell.row)
                                         .arg(originCol)
                                         .arg(originRow));
        }
        const quint64 key = (quint64(cell.row) << 32) | quint64(cell.col);
        if (written.contains(key))
            return m_reader.fail(
                at, QStringLiteral("cell (%1, %2) is written twice").arg(cell.col).arg(cell.row));
        written.insert(key);
        cell.col -= originCol;
        cell.row -= originRow;
        columns = qMax(columns, cell.col + 1);
        rows = qMax(rows, cell.row + 1);
        if (!checkCellCount(columns, rows))
            return false;
        cells.append(std::move(cell));
    }
    table.resize(columns, rows);
    keepUtf8In(table);
    for (CellRecord& cell : cells) {
        noteInvalidText(cell, cell.col, cell.row);
        putText(table, cell);
    }
    return true;
}

bool GridParser::parse(StringTable& table, GridHeader& header) {
    if (!readHeader(header))
        return false;
    return header.fullGrid ? readFullGrid(table, header) : readRelativeCells(table);
}

} // namespace

namespace GridReader {

namespace {

bool readFrom(QByteArrayView data, const QByteArray* buffer, const QString& sourceName,
              StringTable* table, QString* error, GridHeader* header,
              QVector<InvalidText>* invalidTexts) {
    GridParser parser(data, sourceName, buffer);
    StringTable result;
    GridHeader readHeader;
    if (!parser.parse(result, readHeader)) {
        if (error)
            *error = parser.errorText();
        return false;
    }
    *table = std::move(result);
    if (header)
        *header = std::move(readHeader);
    if (invalidTexts)
        *invalidTexts = parser.invalidTexts();
    return true;
}

} // namespace

bool read(QByteArrayView data, const QString& sourceName, StringTable* table, QString* error,
          GridHeader* header, QVector<InvalidText>* invalidTexts) {
    return readFrom(data, nullptr, sourceName, table, error, header, invalidTexts);
}

bool read(const QByteArray& data, const QString& sourceName, StringTable* table, QString* error,
          GridHeader* header, QVector<InvalidText>* invalidTexts) {
    return readFrom(data, &data, sourceName, table, error, header, invalidTexts);
}

} // namespace GridReader
