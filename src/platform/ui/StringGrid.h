#pragma once
// The string grid view: a StringTableModel with row selection, hidden columns, filter and sorting.

#include <QSet>
#include <QTableView>

class StringTableModel;

class StringGrid : public QTableView {
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Shows `model` (not owned); widths, hidden columns and row heights follow it.
    void setStringModel(StringTableModel* model);
    StringTableModel* stringModel() const { return m_model; }

    // Rows are grid rows as in StringTableModel (row 0 the header, row 1 the first data row),
    // also while a row filter hides some of them: the filter works through a proxy between the
    // model and the view, so the table keeps every row. Shown positions count the rows the
    // filter lets through (position 1 is the first shown data row).

    // The row of the current cell, or -1.
    int currentGridRow() const;
    // Selected rows in ascending order.
    QList<int> selectedGridRows() const;
    // Selected data rows in the order the view shows them, top to bottom (the header row never
    // counts; rows the filter hides are never selected).
    QList<int> selectedRowsShown() const;
    // Makes `gridRow` current and selected, first clearing the selection if `clearOthers`;
    // false when the row does not exist or the filter hides it.
    bool selectGridRow(int gridRow, bool clearOthers = true);
    void clearGridSelection();
    // When on, plain clicks add and remove rows as Ctrl-clicks do.
    void setSelectWithoutCtrl(bool on) { m_selectWithoutCtrl = on; }
    bool selectWithoutCtrl() const { return m_selectWithoutCtrl; }

    // Hides or shows a column; a column whose width in the table is 0 stays hidden anyway.
    // isColumnHidden() tells whether a column is not shown for either reason.
    void setColumnHidden(int column, bool hide);

    // Shows only the rows whose cell in `column` equals `text`, ignoring case. The filter stays
    // live: rows added or changed later are shown or hidden by the same condition.
    void setRowFilter(int column, const QString& text);
    void clearRowFilter();
    bool isRowFilterActive() const;
    // Data rows the filter lets through (all data rows without a filter).
    int shownRowCount() const;
    // The grid row at a shown position (1..shownRowCount(); 0 gives the header row 0), or -1.
    int shownGridRow(int position) const;
    // The shown position of a grid row, or -1 when it does not exist or is filtered out.
    int shownPosition(int gridRow) const;

    // When on, a header click sorts by that column with the column's sort style: ascending
    // first, reversed by a second click on the same column.
    // The rows are already in this order: shows the indicator, and a click on that column's
    // header reverses the order as after a sort.
    void showSortedBy(int column, Qt::SortOrder order) { onSorted(column, order); }
    void setSortOnHeaderClick(bool on);

    // Colour of selected rows, with or without focus; text colour chosen for contrast when
    // `text` is invalid.
    void setSelectionColor(const QColor& color, const QColor& text = QColor());
    void setFontPointSize(int points);

signals:
    // The current row changed (keyboard, mouse or program); `newGridRow` is the new current row.
    void rowChanging(int newGridRow);
    void deletePressed();
    // The user dragged a column border; the width is already stored in the table.
    void columnResized(int column, int width);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class RowFilter;

    QModelIndex viewIndex(int gridRow, int column) const;
    QList<int> selectedViewRows() const;
    int gridRowOfView(int viewRow) const;
    int firstShownColumn() const;
    bool isOnlySelectedRow(int viewRow) const;
    void applyColumns();
    void applyColumn(int column);
    void applyRowHeights();
    void onCurrentRowChanged(const QModelIndex& current);
    void reportPendingRowChange();
    void onHeaderClicked(int column);
    void onSorted(int column, Qt::SortOrder order);
    void onSectionResized(int column, int oldWidth, int newWidth);

    StringTableModel* m_model = nullptr;
    RowFilter* m_proxy = nullptr;
    QSet<int> m_hiddenColumns;
    bool m_selectWithoutCtrl = false;
    bool m_applyingColumns = false;
    bool m_sortOnHeaderClick = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // While rows are removed, the selection model reports the new current row with its number
    // from before the removal; the change is reported once the rows are gone.
    bool m_removingRows = false;      // from the view's model, the filter included
    bool m_modelRemovingRows = false; // from the string table model
    bool m_rowChangePending = false;
};
