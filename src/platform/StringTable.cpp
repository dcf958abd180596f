/*
 * Keeps the cells row-major in one vector of texts. While any cell is pending, a parallel vector
 * holds one byte span per cell into a single UTF-8 buffer, and a nonzero span marks a cell not yet
 * decoded. Reading such a cell decodes it into its slot and clears its span; when the pending
 * count falls to zero, the span vector and the buffer are freed together. Every shape change
 * (resize, insert, remove, permute) moves texts and spans in step, so a span always stays with its
 * cell. The span vector is non-empty only while the count is nonzero, so shape changes check the
 * count before touching it.
 */
#include "platform/StringTable.h"

#include <utility>

StringTable::StringTable(int columns, int rows) {
    resize(columns, rows);
}

// Qt containers share their data until one side writes. Without the detach, a later decode in this
// copy would write into slots the source still sees.
StringTable::StringTable(const StringTable& other)
    : m_columns(other.m_columns), m_rows(other.m_rows), m_cells(other.m_cells),
      m_pending(other.m_pending), m_pendingCount(other.m_pendingCount), m_utf8(other.m_utf8),
      m_columnWidths(other.m_columnWidths), m_rowHeights(other.m_rowHeights) {
    // Decoding writes into both vectors from const functions: neither may be shared then.
    if (m_pendingCount != 0) {
        m_cells.detach();
        m_pending.detach();
    }
}

// Builds a full copy, which detaches any pending vectors, and moves it in, so assignment keeps the
// same no-sharing rule as the copy constructor.
StringTable& StringTable::operator=(const StringTable& other) {
    if (this != &other)
        *this = StringTable(other);
    return *this;
}

// The source's counts go to zero, so it reports 0×0 with nothing pending and never reads the spans
// it gave away.
StringTable::StringTable(StringTable&& other) noexcept
    : m_columns(std::exchange(other.m_columns, 0)), m_rows(std::exchange(other.m_rows, 0)),
      m_cells(std::move(other.m_cells)), m_pending(std::move(other.m_pending)),
      m_pendingCount(std::exchange(other.m_pendingCount, 0)), m_utf8(std::move(other.m_utf8)),
      m_columnWidths(std::move(other.m_columnWidths)), m_rowHeights(std::move(other.m_rowHeights)) {
}

StringTable& StringTable::operator=(StringTable&& other) noexcept {
    if (this != &other) {
        m_columns = std::exchange(other.m_columns, 0);
        m_rows = std::exchange(other.m_rows, 0);
        m_cells = std::move(other.m_cells);
        m_pending = std::move(other.m_pending);
        m_pendingCount = std::exchange(other.m_pendingCount, 0);
        m_utf8 = std::move(other.m_utf8);
        m_columnWidths = std::move(other.m_columnWidths);
        m_rowHeights = std::move(other.m_rowHeights);
        // Clearing after the move leaves the source empty whatever state the move left its
        // containers in, matching its zeroed sizes.
        other.m_cells.clear();
        other.m_pending.clear();
        other.m_columnWidths.clear();
        other.m_rowHeights.clear();
    }
    return *this;
}

// Precondition: cell i is pending (span size nonzero). Writes through the mutable members, which
// is why a table with pending cells must not be read by two threads at once.
const QString& StringTable::decodePending(qsizetype i) const {
    Utf8Span& span = m_pending[i];
    QString& slot = m_cells[i];
    slot = QString::fromUtf8(m_utf8.constData() + span.offset, span.size);
    // A zero span marks the cell as decoded, so later reads take m_cells directly.
    span = Utf8Span();
    --m_pendingCount;
    // The reference handed out stays valid: releasing touches neither vector of cells.
    releasePendingIfDone();
    return slot;
}

// Used when a cell is overwritten or cut off. A span of size 0 is not pending, so calling this
// twice on one cell lowers the count only once.
void StringTable::dropPending(qsizetype i) {
    if (m_pending.at(i).size == 0)
        return;
    m_pending[i] = Utf8Span();
    --m_pendingCount;
    releasePendingIfDone();
}

// Once no cell is pending, the bytes read are no longer needed.
void StringTable::releasePendingIfDone() const {
    if (m_pendingCount != 0)
        return;
    // Assigning empty containers frees their memory. It also restores the rule that m_pending is
    // empty whenever no cell is pending.
    m_pending = QVector<Utf8Span>();
    m_utf8 = QByteArray();
}

void StringTable::decodeAll() const {
    // Stops once the count reaches zero. The last decode empties m_pending through
    // releasePendingIfDone, so the size test ends the loop there too.
    for (qsizetype i = 0; m_pendingCount != 0 && i < m_pending.size(); ++i) {
        if (m_pending.at(i).size != 0)
            decodePending(i);
    }
}

void StringTable::setPendingBuffer(QByteArray buffer) {
    // Spans hold 32-bit offsets and sizes, so every byte of the buffer must be addressable by a
    // quint32.
    Q_ASSERT(buffer.size() <= qsizetype(0xFFFFFFFFu));
    // The remaining pending spans point into the current buffer, so they are decoded before that
    // buffer is replaced.
    if (m_pendingCount != 0) {
        decodeAll();
    }
    m_utf8 = std::move(buffer);
}

void StringTable::setPendingCell(int column, int row, qsizetype offset, qsizetype size) {
    const qsizetype i = index(column, row);
    Q_ASSERT(offset >= 0 && size >= 0 && offset + size <= m_utf8.size());
    // Dropping any earlier span for this cell keeps the count at one per pending cell, even if the
    // same cell is set twice.
    if (m_pendingCount != 0)
        dropPending(i);
    m_cells[i] = QString();
    if (size == 0)
        return;
    // The first pending cell allocates one span per cell, all zero except this one.
    if (m_pending.isEmpty())
        m_pending.resize(m_cells.size());
    // For example, offset 10 and size 5 make the cell's text the bytes 10 to 14 of the buffer.
    m_pending[i] = Utf8Span{quint32(offset), quint32(size)};
    ++m_pendingCount;
}

void StringTable::resize(int columns, int rows) {
    // Negative sizes clamp to 0, which empties the table.
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    const bool pending = m_pendingCount != 0;
    // With the column count unchanged, the row-major layout of the kept rows stays the same, so
    // only the tail changes. For example, 3 columns going from 4 to 2 rows drops the cells at
    // indices 6 to 11.
    if (columns == m_columns) {
        if (pending) {
            // The cells of removed rows are no longer pending.
            for (qsizetype i = qsizetype(columns) * rows; i < m_pending.size(); ++i)
                dropPending(i);
            // If the drops released everything, m_pending is already empty and must stay that way.
            if (m_pendingCount != 0)
                m_pending.resize(qsizetype(columns) * rows);
        }
        m_cells.resize(qsizetype(columns) * rows);
    } else {
        // With a new column count, each kept cell moves. For example, going from 3 to 2 columns,
        // cell (1, 2) moves from index 7 to index 2 × 2 + 1 = 5.
        QVector<QString> cells(qsizetype(columns) * rows);
        QVector<Utf8Span> spans(pending ? cells.size() : 0);
        qsizetype kept = 0;
        const int keepColumns = qMin(columns, m_columns);
        const int keepRows = qMin(rows, m_rows);
        for (int r = 0; r < keepRows; ++r) {
            for (int c = 0; c < keepColumns; ++c) {
                const qsizetype to = qsizetype(r) * columns + c;
                cells[to] = std::move(m_cells[index(c, r)]);
                if (pending) {
                    spans[to] = m_pending.at(index(c, r));
                    // Counts only the pending cells that still fit, so cells cut off leave the
                    // count.
                    kept += spans[to].size != 0;
                }
            }
        }
        m_cells = std::move(cells);
        if (pending) {
            m_pending = std::move(spans);
            m_pendingCount = kept;
            // Every pending cell may have been cut off, in which case the buffer is freed.
            releasePendingIfDone();
        }
    }
    // Kept columns and rows keep their sizes; new ones get the defaults.
    m_columnWidths.resize(columns, DefaultColumnWidth);
    m_rowHeights.resize(rows, DefaultRowHeight);
    m_columns = columns;
    m_rows = rows;
}

bool StringTable::contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
}

// Out-of-range positions clamp, so column == m_columns appends. For example, inserting at 1 into 3
// columns moves old columns 0, 1 and 2 to 0, 2 and 3, and each row then starts at r × 4.
void StringTable::insertColumn(int column) {
    column = qBound(0, column, m_columns);
    const bool pending = m_pendingCount != 0;
    QVector<QString> cells(qsizetype(m_columns + 1) * m_rows);
    QVector<Utf8Span> spans(pending ? cells.size() : 0);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int target = c < column ? c : c + 1;
            const qsizetype to = qsizetype(r) * (m_columns + 1) + target;
            cells[to] = std::move(m_cells[index(c, r)]);
            // Spans move with their cells. The new column's spans stay zero, so the pending count
            // is unchanged.
            if (pending)
                spans[to] = m_pending.at(index(c, r));
        }
    }
    m_cells = std::move(cells);
    if (pending)
        m_pending = std::move(spans);
    m_columnWidths.insert(column, DefaultColumnWidth);
    ++m_columns;
}

void StringTable::insertRows(int row, int count) {
    if (count <= 0)
        return;
    row = qBound(0, row, m_rows);
    // In row-major order the new rows form one block starting at row × columns.
    m_cells.insert(qsizetype(row) * m_columns, qsizetype(count) * m_columns, QString());
    if (m_pendingCount != 0)
        m_pending.insert(qsizetype(row) * m_columns, qsizetype(count) * m_columns, Utf8Span());
    m_rowHeights.insert(row, count, DefaultRowHeight);
    m_rows += count;
}

void StringTable::removeRows(int row, int count) {
    const int first = qMax(0, row);
    // For example, row 2 with count 5 on a 4-row table removes rows 2 and 3. Row −1 with count 3
    // gives first 0 and last 2, so it removes rows 0 and 1.
    const int last = qMin(m_rows, row + qMax(0, count)); // one past the last removed row
    if (first >= last)
        return;
    const qsizetype from = qsizetype(first) * m_columns;
    const qsizetype cells = qsizetype(last - first) * m_columns;
    if (m_pendingCount != 0) {
        // Pending cells among the removed rows leave the count before their spans are removed.
        for (qsizetype i = from; i < from + cells; ++i)
            m_pendingCount -= m_pending.at(i).size != 0;
        m_pending.remove(from, cells);
        releasePendingIfDone();
    }
    m_cells.remove(from, cells);
    m_rowHeights.remove(first, last - first);
    m_rows -= last - first;
}

void StringTable::permuteRows(const QVector<int>& sourceRows) {
    Q_ASSERT(sourceRows.size() == m_rows);
    const bool pending = m_pendingCount != 0;
    QVector<QString> cells(m_cells.size());
    QVector<Utf8Span> spans(pending ? m_cells.size() : 0);
    QVector<int> heights(m_rows);
    for (int r = 0; r < m_rows; ++r) {
        const int from = sourceRows[r];
        for (int c = 0; c < m_columns; ++c) {
            // This gathers rather than scatters. With sourceRows {2, 0, 1}, the new row 0 takes
            // the old row 2, the new row 1 takes the old row 0, and so on.
            cells[index(c, r)] = std::move(m_cells[index(c, from)]);
            if (pending)
                spans[index(c, r)] = m_pending.at(index(c, from));
        }
        heights[r] = m_rowHeights[from];
    }
    m_cells = std::move(cells);
    if (pending)
        m_pending = std::move(spans);
    m_rowHeights = std::move(heights);
}

void StringTable::setColumnWidth(int column, int width) {
    // Indexes out of range are ignored. Reads of them return the default through value().
    if (column >= 0 && column < m_columns)
        m_columnWidths[column] = width;
}

void StringTable::setRowHeight(int row, int height) {
    if (row >= 0 && row < m_rows)
        m_rowHeights[row] = height;
}

QStringList StringTable::row(int row) const {
    QStringList cells;
    cells.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        cells << cell(c, row);
    return cells;
}

bool StringTable::operator==(const StringTable& other) const {
    // Tables of different shapes are never equal, even if both are empty.
    if (m_columns != other.m_columns || m_rows != other.m_rows)
        return false;
    if (m_pendingCount == 0 && other.m_pendingCount == 0)
        return m_cells == other.m_cells;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            // Valid UTF-8 spells each text one way only: equal bytes are equal texts.
            const QByteArrayView mine = pendingUtf8(c, r);
            const QByteArrayView theirs = other.pendingUtf8(c, r);
            // When both cells are pending, comparing their bytes avoids decoding. Otherwise cell()
            // decodes whichever side is still pending, so this const comparison may write into
            // both tables.
            if (!mine.isEmpty() && !theirs.isEmpty()) {
                if (mine != theirs)
                    return false;
            } else if (cell(c, r) != other.cell(c, r)) {
                return false;
            }
        }
    }
    return true;
}
