#pragma once
// A rectangular table of text cells with column widths and row heights: the data behind every
// string grid (song database, playlist, chord banks). Row 0 is the header row by convention.

#include <QString>
#include <QVector>

class StringTable {
public:
    StringTable() = default;
    StringTable(int columns, int rows);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0 || m_columns == 0; }

    // Resizes the table, keeping the cells that still fit; new cells are empty.
    void resize(int columns, int rows);
    void clear() { resize(0, 0); }

    const QString& cell(int column, int row) const { return m_cells[index(column, row)]; }
    void setCell(int column, int row, const QString& text) { m_cells[index(column, row)] = text; }
    QString& cellRef(int column, int row) { return m_cells[index(column, row)]; }
    bool contains(int column, int row) const;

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
    qsizetype index(int column, int row) const { return qsizetype(row) * m_columns + column; }

    int m_columns = 0;
    int m_rows = 0;
    QVector<QString> m_cells; // row-major
    QVector<int> m_columnWidths;
    QVector<int> m_rowHeights;
};
