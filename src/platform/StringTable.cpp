#include "platform/StringTable.h"

StringTable::StringTable(int columns, int rows) { resize(columns, rows); }

void StringTable::resize(int columns, int rows) {
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    if (columns == m_columns) {
        m_cells.resize(qsizetype(columns) * rows);
    } else {
        QVector<QString> cells(qsizetype(columns) * rows);
        const int keepColumns = qMin(columns, m_columns);
        const int keepRows = qMin(rows, m_rows);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepColumns; ++c)
                cells[qsizetype(r) * columns + c] = std::move(m_cells[index(c, r)]);
        m_cells = std::move(cells);
    }
    m_columnWidths.resize(columns, DefaultColumnWidth);
    m_rowHeights.resize(rows, DefaultRowHeight);
    m_columns = columns;
    m_rows = rows;
}

bool StringTable::contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
}

void StringTable::insertColumn(int column) {
    column = qBound(0, column, m_columns);
    QVector<QString> cells(qsizetype(m_columns + 1) * m_rows);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int target = c < column ? c : c + 1;
            cells[qsizetype(r) * (m_columns + 1) + target] = std::move(m_cells[index(c, r)]);
        }
    }
    m_cells = std::move(cells);
    m_columnWidths.insert(column, DefaultColumnWidth);
    ++m_columns;
}

void StringTable::insertRows(int row, int count) {
    if (count <= 0)
        return;
    row = qBound(0, row, m_rows);
    m_cells.insert(qsizetype(row) * m_columns, qsizetype(count) * m_columns, QString());
    m_rowHeights.insert(row, count, DefaultRowHeight);
    m_rows += count;
}

void StringTable::removeRows(int row, int count) {
    const int first = qMax(0, row);
    const int last = qMin(m_rows, row + qMax(0, count)); // one past the last removed row
    if (first >= last)
        return;
    m_cells.remove(qsizetype(first) * m_columns, qsizetype(last - first) * m_columns);
    m_rowHeights.remove(first, last - first);
    m_rows -= last - first;
}

void StringTable::permuteRows(const QVector<int>& sourceRows) {
    Q_ASSERT(sourceRows.size() == m_rows);
    QVector<QString> cells(m_cells.size());
    QVector<int> heights(m_rows);
    for (int r = 0; r < m_rows; ++r) {
        const int from = sourceRows[r];
        for (int c = 0; c < m_columns; ++c)
            cells[index(c, r)] = std::move(m_cells[index(c, from)]);
        heights[r] = m_rowHeights[from];
    }
    m_cells = std::move(cells);
    m_rowHeights = std::move(heights);
}

void StringTable::setColumnWidth(int column, int width) {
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
    return m_columns == other.m_columns && m_rows == other.m_rows && m_cells == other.m_cells;
}
