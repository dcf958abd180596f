#pragma once
// The item model of a string grid: a StringTable with cell styles, sorting and find.

#include "platform/StringTable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QLocale>

class StringTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum FontStyleFlag { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
    Q_DECLARE_FLAGS(FontStyles, FontStyleFlag)

    // How one cell looks beyond the grid's font; invalid colours leave the grid's own.
    struct CellStyle {
        FontStyles font;
        QColor color;
        QColor background;

        bool isPlain() const { return !font && !color.isValid() && !background.isValid(); }
        bool operator==(const CellStyle& other) const = default;
    };

    // How a column compares its cells when sorted. Auto takes Number when every non-empty cell
    // of the column is a number, else Date when every one is a date, else Text.
    enum class SortStyle { Auto, Text, Number, Date };

    enum FindOption { MatchCase = 0x1, WholeCell = 0x2 };
    Q_DECLARE_FLAGS(FindOptions, FindOption)

    // A cell found by findFirst/findNext; gridRow is -1 when nothing was found.
    struct Match {
        int column = -1;
        int gridRow = -1;

        bool isValid() const { return gridRow >= 0; }
        bool operator==(const Match& other) const = default;
    };

    static constexpr int AllColumns = -1;

    explicit StringTableModel(QObject* parent = nullptr);

    // Rows are counted in two ways. A grid row is a row of the table: row 0 is the header and
    // row 1 the first data row (the first song). A model row is the Qt row of the same data row,
    // one less; the header row is not a model row but the model's horizontal header. Everything
    // named `gridRow` takes grid rows; only the QAbstractItemModel overrides take model rows.
    static int gridRowOf(int modelRow) { return modelRow + 1; }
    static int modelRowOf(int gridRow) { return gridRow - 1; }

    const StringTable& table() const { return m_table; }
    // Replaces the whole table in one model reset; cell styles and the find position are
    // cleared, column sort styles are kept.
    void setTable(StringTable table);

    // Rows of the table, the header row included.
    int gridRowCount() const { return m_table.rowCount(); }
    int gridColumnCount() const { return m_table.columnCount(); }

    // Text of a cell; empty outside the table. Row 0 is the header.
    QString cell(int column, int gridRow) const;
    void setCell(int column, int gridRow, const QString& text);
    QStringList gridRowCells(int gridRow) const;

    // Inserts `count` empty data rows before `gridRow` (1 .. gridRowCount()); they take the
    // height of the other data rows. A table without a header row gets an empty one first.
    void insertGridRows(int gridRow, int count = 1);
    // Appends a data row holding `cells` (extra cells are dropped) and returns its grid row.
    int appendGridRow(const QStringList& cells = {});
    void removeGridRows(int gridRow, int count = 1);
    // Removes the given data rows, in any order and not necessarily adjacent.
    void removeGridRows(QList<int> gridRows);

    int columnWidth(int column) const { return m_table.columnWidth(column); }
    void setColumnWidth(int column, int width);
    int rowHeight(int gridRow) const { return m_table.rowHeight(gridRow); }
    // Gives every row, the header included, the same height.
    void setRowHeights(int height);

    CellStyle cellStyle(int column, int gridRow) const;
    void setCellStyle(int column, int gridRow, const CellStyle& style);
    void clearCellStyles();

    // Background of a column's header cell; an invalid colour gives the header its own back.
    void setHeaderBackground(int column, const QColor& colour);
    QColor headerBackground(int column) const { return m_headerBackgrounds.value(column); }

    SortStyle columnSortStyle(int column) const { return m_sortStyles.value(column); }
    void setColumnSortStyle(int column, SortStyle style);
    // Text sorting follows this locale's collation (default: the system locale), ignoring case.
    QLocale collationLocale() const { return m_collationLocale; }
    void setCollationLocale(const QLocale& locale) { m_collationLocale = locale; }
    // The style Auto stands for in this column with its current cells.
    SortStyle resolvedSortStyle(int column, SortStyle style) const;

    // Stable sort of the data rows by one column; the header row stays. Cells that are not a
    // number (or date) come before all numbers (dates) in ascending order. Cell styles and row
    // heights move with their rows, and persistent indexes follow them.
    void sortByColumn(int column, Qt::SortOrder order, SortStyle style);
    void sortByColumn(int column, Qt::SortOrder order) {
        sortByColumn(column, order, columnSortStyle(column));
    }

    // Looks for the first data cell containing `text` (ignoring case unless MatchCase; equal to
    // it with WholeCell): in one column from the top, or with AllColumns row by row, left to
    // right within a row. The header row is never searched.
    Match findFirst(const QString& text, int column = AllColumns, FindOptions options = {});
    // The next cell after the last match with the same criteria; invalid once exhausted.
    Match findNext();
    Match lastMatch() const { return m_lastMatch; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        sortByColumn(column, order);
    }

    // Whether views may edit cells in place (off by default; setCell always works).
    void setEditable(bool editable) { m_editable = editable; }

signals:
    void columnWidthChanged(int column, int width);
    void rowHeightsChanged();
    void sortedByColumn(int column, Qt::SortOrder order);

private:
    using RowStyles = QHash<int, CellStyle>; // by column

    // Inserts `count` rows before `gridRow`, the first one holding `cells`.
    void insertFilledGridRows(int gridRow, int count, const QStringList& cells);
    bool matches(int column, int gridRow) const;
    Match scanFrom(int column, int gridRow);
    QVector<int> sortedModelRows(int column, Qt::SortOrder order, SortStyle style) const;

    StringTable m_table;
    QVector<RowStyles> m_styles; // by grid row; empty while no cell has a style
    QHash<int, SortStyle> m_sortStyles;
    QHash<int, QColor> m_headerBackgrounds;
    QLocale m_collationLocale;
    bool m_editable = false;

    QString m_findText;
    int m_findColumn = AllColumns;
    FindOptions m_findOptions;
    Match m_lastMatch;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(StringTableModel::FontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(StringTableModel::FindOptions)
