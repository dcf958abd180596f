#pragma once
// A rectangular table of text cells with column widths and row heights: the data behind every
// string grid (song database, playlist, chord banks). Row 0 is the header row by convention.
//
// Cells read from a file may be held as the UTF-8 bytes read ("pending" cells) and decoded
// when first read: a loaded song database then takes about its file's size instead of twice
// its texts' size, and a save writes unchanged cells as they were read. cell() decodes a
// pending cell into its slot on the first call, so references to cells stay valid as today.
//
// Threads: since that first read writes into the table, a table with pending cells must be read
// by one thread at a time; call decodeAll() before handing one table to several threads.
// Copies of a table never share the slots that decoding writes, so each copy may live in a
// thread of its own.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

class StringTable {
public:
    StringTable() = default;
    StringTable(int columns, int rows);
    StringTable(const StringTable& other);
    StringTable& operator=(const StringTable& other);
    // A table moved from is empty.
    StringTable(StringTable&& other) noexcept;
    StringTable& operator=(StringTable&& other) noexcept;

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0 || m_columns == 0; }

    // Resizes the table, keeping the cells that still fit; new cells are empty.
    void resize(int columns, int rows);
    void clear() { resize(0, 0); }

    const QString& cell(int column, int row) const {
        const qsizetype i = index(column, row);
        if (Q_UNLIKELY(m_pendingCount != 0) && m_pending.at(i).size != 0)
            return decodePending(i);
        return m_cells.at(i);
    }
    void setCell(int column, int row, const QString& text) {
        const qsizetype i = index(column, row);
        if (Q_UNLIKELY(m_pendingCount != 0))
            dropPending(i);
        m_cells[i] = text;
    }
    QString& cellRef(int column, int row) {
        const qsizetype i = index(column, row);
        if (Q_UNLIKELY(m_pendingCount != 0) && m_pending.at(i).size != 0)
            decodePending(i);
        return m_cells[i];
    }
    bool contains(int column, int row) const;

    // The UTF-8 bytes of a pending cell (not read since it was loaded), or an empty view for any
    // other cell. The bytes are valid UTF-8 and stay where they are while pendingBuffer() is
    // held, even after the cell is decoded or changed.
    QByteArrayView pendingUtf8(int column, int row) const {
        if (Q_LIKELY(m_pendingCount == 0))
            return {};
        const Utf8Span span = m_pending.at(index(column, row));
        return QByteArrayView(m_utf8.constData() + span.offset, span.size);
    }
    bool hasPendingCells() const { return m_pendingCount != 0; }
    // The buffer holding the pending cells' bytes; a copy keeps them (and their addresses).
    const QByteArray& pendingBuffer() const { return m_utf8; }
    // Decodes every pending cell; afterwards the table may be read by several threads at once.
    void decodeAll() const;

    // For readers: `buffer` holds the bytes of the pending cells set next. Replaces any
    // buffer before it, so it is given before the first setPendingCell().
    void setPendingBuffer(QByteArray buffer);
    // Makes the cell pending: its text is the bytes [offset, offset + size) of the pending
    // buffer, which must be valid UTF-8 that QString::fromUtf8() turns into a text it encodes
    // back into the same bytes (no leading byte-order mark). An empty span makes the cell empty.
    // The buffer may hold at most 4 GB.
    void setPendingCell(int column, int row, qsizetype offset, qsizetype size);

    // Inserts an empty column before `column` (column == columnCount() appends).
    void insertColumn(int column);
    void insertRow(int row) { insertRows(row, 1); }
    void removeRow(int row) { removeRows(row, 1); }
    // Inserts `count` empty rows before `row` (row == rowCount() appends).
    void insertRows(int row, int count);
    // Removes the rows of [row, row + count) that exist.
    void removeRows(int row, int count);
    // Reorders the rows: row i becomes the former row sourceRows[i]. `sourceRows` must be a
    // permutation of 0..rowCount()-1; row heights move with their rows.
    void permuteRows(const QVector<int>& sourceRows);

    int columnWidth(int column) const { return m_columnWidths.value(column, DefaultColumnWidth); }
    void setColumnWidth(int column, int width);
    int rowHeight(int row) const { return m_rowHeights.value(row, DefaultRowHeight); }
    void setRowHeight(int row, int height);

    QStringList row(int row) const;

    bool operator==(const StringTable& other) const;
    bool operator!=(const StringTable& other) const { return !(*this == other); }

    static constexpr int DefaultColumnWidth = 64;
    static constexpr int DefaultRowHeight = 22;

private:
    // Where a pending cell's bytes lie in m_utf8; size 0 for every other cell.
    struct Utf8Span {
        quint32 offset = 0;
        quint32 size = 0;
    };

    qsizetype index(int column, int row) const { return qsizetype(row) * m_columns + column; }
    const QString& decodePending(qsizetype i) const;
    void dropPending(qsizetype i);
    void releasePendingIfDone() const;

    int m_columns = 0;
    int m_rows = 0;
    // Decoding writes a pending cell's text into its slot and clears its span. Both vectors are
    // never shared with another table while any cell is pending (the copy detaches them), so
    // writing through them in const functions moves no other table's cells.
    mutable QVector<QString> m_cells; // row-major
    mutable QVector<Utf8Span> m_pending; // per cell while any cell is pending, else empty
    mutable qsizetype m_pendingCount = 0;
    mutable QByteArray m_utf8;
    QVector<int> m_columnWidths;
    QVector<int> m_rowHeights;
};
