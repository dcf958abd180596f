/*
 * Shows a StringTableModel as a read-only table with whole-row selection. A RowFilter proxy sits
 * between the model and the view and hides rows without renumbering the model. Grid rows (0 the
 * header, 1 the first data row) are translated to and from view rows through that proxy. Column
 * widths, hidden columns and row heights are pulled from the model whenever it signals a change,
 * and a width the user drags is written back. Changes of the current row go out through
 * rowChanging; while the proxy or the model removes rows they are held back, so the reported row
 * is the one left after the removal.
 */
#include "platform/ui/StringGrid.h"

#include "platform/StringTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <algorithm>

// Lets through the data rows whose cell in one column equals a text, ignoring case.
class StringGrid::RowFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The typed pointer is kept because filterAcceptsRow reads cells through StringTableModel's
    // own cell() and grid row numbering.
    void setTableModel(StringTableModel* model) {
        m_model = model;
        setSourceModel(model);
    }
    void setFilter(int column, const QString& text) {
        m_column = column;
        m_text = text;
        // Re-tests only the rows; the columns are left as they are.
        invalidateRowsFilter();
    }
    void clearFilter() {
        // Without an active filter there is nothing to re-test, so the rows are not visited again.
        if (m_column < 0)
            return;
        m_column = -1;
        m_text.clear();
        invalidateRowsFilter();
    }
    bool isActive() const { return m_column >= 0; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override {
        // The source row is turned into a grid row before its cell is read. For example, a filter
        // of column 2 for "rock" passes rows holding "Rock" or "ROCK" there, but not "Rock &
        // Roll".
        return m_column < 0 ||
               QString::compare(m_model->cell(m_column, StringTableModel::gridRowOf(sourceRow)),
                                m_text, Qt::CaseInsensitive) == 0;
    }

private:
    StringTableModel* m_model = nullptr;
    // A value of -1 means there is no filter and every row passes.
    int m_column = -1;
    QString m_text;
};

// The proxy is a child of the grid and is deleted with it.
StringGrid::StringGrid(QWidget* parent) : QTableView(parent), m_proxy(new RowFilter(this)) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // One fixed height for every row keeps 10,000 rows as cheap as ten.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets even very small row heights from the model take effect.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setHighlightSections(false);
    // Header clicks stay off until setSortOnHeaderClick turns them on.
    horizontalHeader()->setSectionsClickable(false);

    // Connected before the selection model exists, so these run before it moves the current
    // index away from removed rows.
    connect(m_proxy, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { m_removingRows = true; });
    // When the removal started in the string model, this handler leaves the report to the model's
    // own rowsRemoved handler. That handler runs after this one, once the proxy's rows match the
    // model.
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_removingRows = false;
        if (!m_modelRemovingRows)
            reportPendingRowChange();
    });
    // Setting the model creates the selection model, so the current-row connection can only come
    // after it.
    QTableView::setModel(m_proxy);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StringGrid::onCurrentRowChanged);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &StringGrid::onHeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::onSectionResized);
}

StringGrid::~StringGrid() = default;

void StringGrid::setStringModel(StringTableModel* model) {
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // The proxy takes rows out while the model still holds them, so its row numbers are
        // right only after the model's rowsRemoved; this is connected before the proxy's own
        // connections so that it runs first.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this] { m_modelRemovingRows = true; });
    }
    m_proxy->setTableModel(model);
    // A new model starts with no known sort order, so the indicator is hidden.
    m_sortColumn = -1;
    horizontalHeader()->setSortIndicatorShown(false);
    if (!model)
        return;
    // Connected after the proxy took the model, so it runs only once the proxy has caught up with
    // the removal.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_modelRemovingRows = false;
        reportPendingRowChange();
    });
    // A reset can change columns, widths and order alike, so all of them are applied afresh and
    // the sort indicator is dropped.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_sortColumn = -1;
        horizontalHeader()->setSortIndicatorShown(false);
        applyColumns();
        applyRowHeights();
    });
    connect(model, &QAbstractItemModel::columnsInserted, this, &StringGrid::applyColumns);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &StringGrid::applyColumns);
    connect(model, &StringTableModel::columnWidthChanged, this, &StringGrid::applyColumn);
    connect(model, &StringTableModel::rowHeightsChanged, this, &StringGrid::applyRowHeights);
    connect(model, &StringTableModel::sortedByColumn, this, &StringGrid::onSorted);
    applyColumns();
    applyRowHeights();
}

QModelIndex StringGrid::viewIndex(int gridRow, int column) const {
    // Row 0 is the header and has no view row; a row the filter hides maps to an invalid index.
    if (!m_model || gridRow < 1)
        return {};
    return m_proxy->mapFromSource(m_model->index(StringTableModel::modelRowOf(gridRow), column));
}

int StringGrid::gridRowOfView(int viewRow) const {
    const QModelIndex source = m_proxy->mapToSource(m_proxy->index(viewRow, 0));
    // Gives -1 for a view row beyond the proxy's rows.
    return source.isValid() ? StringTableModel::gridRowOf(source.row()) : -1;
}

int StringGrid::currentGridRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? gridRowOfView(current.row()) : -1;
}

QList<int> StringGrid::selectedViewRows() const {
    QList<int> viewRows;
    // From the ranges rather than selectedRows(): a row counts as selected even when hidden
    // columns split its range.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            viewRows << r;
    }
    // One row split into several ranges appears more than once, so sorting and dropping repeats
    // leaves it once. For example, row 3 with column 2 hidden gives two ranges but a single entry.
    std::sort(viewRows.begin(), viewRows.end());
    viewRows.erase(std::unique(viewRows.begin(), viewRows.end()), viewRows.end());
    return viewRows;
}

QList<int> StringGrid::selectedGridRows() const {
    QList<int> rows;
    for (int viewRow : selectedViewRows())
        rows << gridRowOfView(viewRow);
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> StringGrid::selectedRowsShown() const {
    QList<int> rows;
    for (int viewRow : selectedViewRows()) {
        const int gridRow = gridRowOfView(viewRow);
        // Skips anything that is not a data row, such as -1 from gridRowOfView, and keeps the
        // top-to-bottom order of selectedViewRows.
        if (gridRow >= 1)
            rows << gridRow;
    }
    return rows;
}

int StringGrid::firstShownColumn() const {
    const int columns = m_proxy->columnCount();
    for (int c = 0; c < columns; ++c) {
        if (!isColumnHidden(c))
            return c;
    }
    // Returns 0 when every column is hidden.
    return 0;
}

bool StringGrid::selectGridRow(int gridRow, bool clearOthers) {
    const QModelIndex current = currentIndex();
    // Keeps the current column when it is shown, so moving to another row leaves the horizontal
    // scroll where it is.
    const int column = current.isValid() && !isColumnHidden(current.column()) ? current.column()
                                                                              : firstShownColumn();
    // Persistent: a handler of the row change may sort or change the rows before scrolling.
    const QPersistentModelIndex target = viewIndex(gridRow, column);
    if (!target.isValid())
        return false;
    const QItemSelectionModel::SelectionFlags command =
        (clearOthers ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
        QItemSelectionModel::Rows;
    // The Rows flag widens the selection to the whole row. Setting the current index emits
    // currentRowChanged, so rowChanging fires before the scroll.
    selectionModel()->setCurrentIndex(target, command);
    if (target.isValid())
        scrollTo(target);
    return true;
}

void StringGrid::clearGridSelection() {
    // Clears only the selection; the current index stays where it is.
    selectionModel()->clearSelection();
}

void StringGrid::setColumnHidden(int column, bool hide) {
    if (hide)
        m_hiddenColumns.insert(column);
    else
        m_hiddenColumns.remove(column);
    if (m_model && column >= 0 && column < m_model->gridColumnCount())
        applyColumn(column);
}

void StringGrid::applyColumns() {
    if (!m_model)
        return;
    for (int c = 0; c < m_model->gridColumnCount(); ++c)
        applyColumn(c);
}

void StringGrid::applyColumn(int column) {
    const int width = m_model->columnWidth(column);
    // While the flag is set, onSectionResized ignores the resize made here. Otherwise that resize
    // would be stored back into the model and reported as a user drag.
    QScopedValueRollback guard(m_applyingColumns, true);
    if (width > 0)
        horizontalHeader()->resizeSection(column, width);
    // A width of 0 or less hides the column and leaves its section size unchanged.
    QTableView::setColumnHidden(column, width <= 0 || m_hiddenColumns.contains(column));
}

void StringGrid::applyRowHeights() {
    if (!m_model || m_model->gridRowCount() == 0)
        return;
    const int rows = m_model->gridRowCount();
    // Setting a header's default size visits every row, even when the size stays.
    const int rowHeight = m_model->rowHeight(rows > 1 ? 1 : 0);
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    const int headerHeight = m_model->rowHeight(0);
    if (horizontalHeader()->minimumHeight() != headerHeight ||
        horizontalHeader()->maximumHeight() != headerHeight)
        horizontalHeader()->setFixedHeight(headerHeight);
}

void StringGrid::onSectionResized(int column, int, int newWidth) {
    // Ignores resizes made by applyColumn and the zero width a hidden column gets, so hiding a
    // column never stores 0 as its width.
    if (m_applyingColumns || !m_model || newWidth <= 0 || isColumnHidden(column))
        return;
    // Guards against nested resizes while the model stores the width and its listeners react.
    QScopedValueRollback guard(m_applyingColumns, true);
    m_model->setColumnWidth(column, newWidth);
    emit columnResized(column, newWidth);
}

void StringGrid::setRowFilter(int column, const QString& text) {
    m_proxy->setFilter(column, text);
}

void StringGrid::clearRowFilter() {
    m_proxy->clearFilter();
}

bool StringGrid::isRowFilterActive() const {
    return m_proxy->isActive();
}

int StringGrid::shownRowCount() const {
    return m_proxy->rowCount();
}

int StringGrid::shownGridRow(int position) const {
    // Position 0 is the header row, present whenever the table has any rows.
    if (position == 0)
        return m_model && m_model->gridRowCount() > 0 ? 0 : -1;
    if (position < 1 || position > shownRowCount())
        return -1;
    // Example: with a filter showing grid rows 2, 5 and 9, position 2 is view row 1 and so grid
    // row 5.
    return gridRowOfView(position - 1);
}

int StringGrid::shownPosition(int gridRow) const {
    if (gridRow == 0)
        return m_model && m_model->gridRowCount() > 0 ? 0 : -1;
    const QModelIndex index = viewIndex(gridRow, 0);
    // With the same filter, grid row 9 is view row 2 and so position 3, while grid row 4 gives -1.
    return index.isValid() ? index.row() + 1 : -1;
}

void StringGrid::setSortOnHeaderClick(bool on) {
    m_sortOnHeaderClick = on;
    horizontalHeader()->setSectionsClickable(on);
}

void StringGrid::onHeaderClicked(int column) {
    if (!m_sortOnHeaderClick || !m_model)
        return;
    // A second click on the column sorted ascending sorts it descending. Any other click,
    // including a third click on that column, sorts ascending.
    const bool reverse = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    // The order is recorded in onSorted, reached through the model's sortedByColumn, so sorts the
    // model reports from elsewhere also update the indicator.
    m_model->sortByColumn(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void StringGrid::onSorted(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, order);
}

void StringGrid::setSelectionColor(const QColor& color, const QColor& text) {
    const QColor textColor =
        text.isValid() ? text : (color.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white));
    QPalette p = palette();
    // Both groups are set, so selected rows keep their colour when the grid loses focus; the
    // disabled group is left as it is.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, color);
        p.setColor(group, QPalette::HighlightedText, textColor);
    }
    setPalette(p);
}

void StringGrid::setFontPointSize(int points) {
    // Sizes of 0 or below are ignored.
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

void StringGrid::onCurrentRowChanged(const QModelIndex& current) {
    if (!current.isValid())
        return;
    // During a removal the row number is still the one from before it, so the change is only noted
    // here and reported later by reportPendingRowChange.
    if (m_removingRows || m_modelRemovingRows) {
        m_rowChangePending = true;
        return;
    }
    emit rowChanging(gridRowOfView(current.row()));
}

void StringGrid::reportPendingRowChange() {
    // std::exchange clears the flag, so each removal reports at most once, and the current row is
    // read afresh. When no row is left current, nothing is emitted.
    if (std::exchange(m_rowChangePending, false) && currentIndex().isValid())
        emit rowChanging(currentGridRow());
}

bool StringGrid::isOnlySelectedRow(int viewRow) const {
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        // Any range outside that single row means another row is selected too. Ranges that hidden
        // columns split within the same row still pass.
        if (range.top() != viewRow || range.bottom() != viewRow)
            return false;
    }
    // An empty selection has no only row.
    return !selection.isEmpty();
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command;
    const bool isMouse = event && (event->type() == QEvent::MouseButtonPress ||
                                   event->type() == QEvent::MouseButtonRelease ||
                                   event->type() == QEvent::MouseMove);
    const auto* mouse = isMouse ? static_cast<const QMouseEvent*>(event) : nullptr;
    // Shift-clicks keep their range selection, and keyboard and other events pass through
    // unchanged.
    if (m_selectWithoutCtrl && mouse && !mouse->modifiers().testFlag(Qt::ShiftModifier)) {
        // The base class decides as if Ctrl were held, drags included.
        const QMouseEvent withCtrl(mouse->type(), mouse->position(), mouse->scenePosition(),
                                   mouse->globalPosition(), mouse->button(), mouse->buttons(),
                                   mouse->modifiers() | Qt::ControlModifier,
                                   mouse->pointingDevice());
        command = QTableView::selectionCommand(index, &withCtrl);
    } else {
        command = QTableView::selectionCommand(index, event);
    }
    // A selection never becomes empty by deselecting its last row.
    if ((command & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)) &&
        index.isValid() && isOnlySelectedRow(index.row()))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Delete is taken here and never reaches QTableView; only handlers of deletePressed react to
    // it.
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit deletePressed();
        return;
    }
    QTableView::keyPressEvent(event);
}
