/*
 * Presents a StringTable as a Qt table model: the model's rows are the grid rows below row 0, and
 * row 0 serves as the horizontal header. Edits go through setCell and the grid-row helpers, which
 * wrap each table change in the matching model signals. Cell styles live in m_styles, which holds
 * one entry per grid row once any style is set, and these entries are inserted, removed and
 * reordered together with the table's rows. Sorting builds a stable order of model rows from
 * number, date or collated text keys, then permutes the table and styles with the header kept
 * first and remaps persistent indexes. findFirst sets the find state, findNext carries it forward,
 * and setTable resets it.
 */
#include "platform/StringTableModel.h"

#include <QBrush>
#include <QCollator>
#include <QDate>
#include <QFont>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// A cell's value for sorting by number or date; cells without one sort first.
struct OrderKey {
    bool valid = false;
    double value = 0;

    bool operator<(const OrderKey& other) const {
        // When exactly one key is valid, the invalid one is smaller, so blank or unparsable cells
        // sort before all values in ascending order. Two invalid keys compare equal, so stable
        // sorting keeps their order.
        if (valid != other.valid)
            return !valid;
        return valid && value < other.value;
    }
};

// A decimal number, with either a point or a comma before the fraction.
std::optional<double> numberOf(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A comma becomes a point, so "1,5" and "1.5" both give 1.5. A text with both separators, such
    // as "1.234,5", becomes "1.234.5" and is rejected.
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // Infinities and NaN are rejected, so an OrderKey only ever holds finite values that compare
    // in order.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A date ("15.1.2023", "2023-01-15", "15/1/2023"), optionally followed by a time ("10:30" or
// "10:30:15"), as milliseconds on a time-zone-free scale.
std::optional<double> dateOf(const QString& text) {
    static const QString dateFormats[] = {"d.M.yyyy", "yyyy-M-d", "d/M/yyyy"};
    static const QString timeFormats[] = {"H:mm:ss", "H:mm"};
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    QDate date;
    // The formats are tried in order and the first that gives a valid date wins, so slashed dates
    // read day first.
    for (const QString& format : dateFormats) {
        date = QDate::fromString(parts[0], format);
        if (date.isValid())
            break;
    }
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (parts.size() == 2) {
        for (const QString& format : timeFormats) {
            time = QTime::fromString(parts[1], format);
            if (time.isValid())
                break;
        }
        if (!time.isValid())
            return std::nullopt;
    }
    // Counting from the Julian day needs no time zone. For example, "15.1.2023 10:30" gives day ×
    // 86,400,000 plus 37,800,000 ms.
    return double(date.toJulianDay()) * 86'400'000.0 + time.msecsSinceStartOfDay();
}

// Returns the model rows in sorted order, not each row's rank.
template <typename Less> QVector<int> stableOrder(int count, Qt::SortOrder order, Less less) {
    QVector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(b, a); });
    return rows;
}

} // namespace

StringTableModel::StringTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void StringTableModel::setTable(StringTable table) {
    // A reset tells views to drop everything. Styles and the last find match refer to the old
    // table's rows, so they are cleared with it.
    beginResetModel();
    m_table = std::move(table);
    m_styles.clear();
    m_lastMatch = {};
    endResetModel();
}

QString StringTableModel::cell(int column, int gridRow) const {
    // Cells outside the table read as empty instead of failing.
    return m_table.contains(column, gridRow) ? m_table.cell(column, gridRow) : QString();
}

void StringTableModel::setCell(int column, int gridRow, const QString& text) {
    if (!m_table.contains(column, gridRow))
        return;
    m_table.setCell(column, gridRow, text);
    // Row 0 is the header, so a change there is reported as header data rather than cell data.
    if (gridRow == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex changed = index(modelRowOf(gridRow), column);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

QStringList StringTableModel::gridRowCells(int gridRow) const {
    return gridRow >= 0 && gridRow < m_table.rowCount() ? m_table.row(gridRow) : QStringList();
}

void StringTableModel::insertGridRows(int gridRow, int count) {
    insertFilledGridRows(gridRow, count, {});
}

int StringTableModel::appendGridRow(const QStringList& cells) {
    // Appends after the last row, or at row 1 when the table is empty. insertFilledGridRows then
    // creates the header row first.
    const int gridRow = qMax(1, m_table.rowCount());
    insertFilledGridRows(gridRow, 1, cells);
    return gridRow;
}

void StringTableModel::insertFilledGridRows(int gridRow, int count, const QStringList& cells) {
    if (count <= 0)
        return;
    // An empty table gets a header row first, so the new rows can go below it.
    if (m_table.rowCount() == 0)
        m_table.resize(m_table.columnCount(), 1);
    // Clamping to 1 keeps new rows below the header. A position past the end appends.
    gridRow = qBound(1, gridRow, m_table.rowCount());
    // New rows copy the height of the first data row, or of the header when there is none.
    const int height = m_table.rowHeight(m_table.rowCount() > 1 ? 1 : 0);
    beginInsertRows(QModelIndex(), modelRowOf(gridRow), modelRowOf(gridRow + count - 1));
    m_table.insertRows(gridRow, count);
    for (int r = gridRow; r < gridRow + count; ++r)
        m_table.setRowHeight(r, height);
    // Only the first inserted row is filled, with at most one text per column; extra texts are
    // ignored.
    for (int c = 0; c < qMin(int(cells.size()), m_table.columnCount()); ++c)
        m_table.setCell(c, gridRow, cells[c]);
    // Styles are kept lazily. While none are set, m_styles stays empty and needs no entries for
    // new rows.
    if (!m_styles.isEmpty())
        m_styles.insert(gridRow, count, RowStyles());
    endInsertRows();
}

void StringTableModel::removeGridRows(int gridRow, int count) {
    // Starting at 1 keeps the header from being removed. For example, gridRow 0 with count 3
    // removes grid rows 1 and 2.
    const int first = qMax(1, gridRow);
    const int last = qMin(m_table.rowCount(), gridRow + qMax(0, count)); // one past the end
    if (first >= last)
        return;
    beginRemoveRows(QModelIndex(), modelRowOf(first), modelRowOf(last - 1));
    m_table.removeRows(first, last - first);
    if (!m_styles.isEmpty())
        m_styles.remove(first, last - first);
    endRemoveRows();
}

void StringTableModel::removeGridRows(QList<int> gridRows) {
    // Sorting descending and removing duplicates lets adjacent rows form runs.
    std::sort(gridRows.begin(), gridRows.end(), std::greater<int>());
    gridRows.erase(std::unique(gridRows.begin(), gridRows.end()), gridRows.end());
    // From the bottom up, one removal per run of adjacent rows, so earlier removals do not
    // shift the rows still to be removed.
    for (qsizetype i = 0; i < gridRows.size();) {
        qsizetype j = i + 1;
        while (j < gridRows.size() && gridRows[j] == gridRows[j - 1] - 1)
            ++j;
        // Within a run, gridRows[i] is the bottom row and gridRows[j-1] the top. For example, {2,
        // 5, 4, 9} sorts to {9, 5, 4, 2}, which removes row 9, then rows 4 to 5, then row 2.
        const int top = gridRows[j - 1];
        const int bottom = gridRows[i];
        const int first = qMax(1, top);
        // A run holding only row 0 is skipped, because the header cannot be removed.
        if (bottom >= first)
            removeGridRows(first, bottom - first + 1);
        i = j;
    }
}

void StringTableModel::setColumnWidth(int column, int width) {
    // Equal widths emit nothing, so listeners only hear about real changes.
    if (column < 0 || column >= m_table.columnCount() || m_table.columnWidth(column) == width)
        return;
    m_table.setColumnWidth(column, width);
    emit columnWidthChanged(column, width);
}

void StringTableModel::setRowHeights(int height) {
    for (int r = 0; r < m_table.rowCount(); ++r)
        m_table.setRowHeight(r, height);
    emit rowHeightsChanged();
}

StringTableModel::CellStyle StringTableModel::cellStyle(int column, int gridRow) const {
    // Rows outside m_styles, including every row while no style is set, read as the default style.
    if (gridRow < 0 || gridRow >= m_styles.size())
        return {};
    return m_styles[gridRow].value(column);
}

void StringTableModel::setCellStyle(int column, int gridRow, const CellStyle& style) {
    // Header cells take no style. Setting a style equal to the current one emits nothing.
    if (gridRow < 1 || !m_table.contains(column, gridRow) || cellStyle(column, gridRow) == style)
        return;
    if (style.isPlain()) {
        m_styles[gridRow].remove(column);
    } else {
        if (m_styles.isEmpty())
            m_styles.resize(m_table.rowCount());
        m_styles[gridRow].insert(column, style);
    }
    const QModelIndex changed = index(modelRowOf(gridRow), column);
    emit dataChanged(changed, changed, {Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole});
}

void StringTableModel::clearCellStyles() {
    if (m_styles.isEmpty())
        return;
    m_styles.clear();
    // Views are told that every visible cell's style roles changed, since any of them may have
    // lost a style.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole});
}

void StringTableModel::setColumnSortStyle(int column, SortStyle style) {
    // Auto is stored as an absent entry.
    if (style == SortStyle::Auto)
        m_sortStyles.remove(column);
    else
        m_sortStyles.insert(column, style);
}

StringTableModel::SortStyle StringTableModel::resolvedSortStyle(int column, SortStyle style) const {
    if (style != SortStyle::Auto)
        return style;
    // True only if every non-blank data cell passes the test and at least one exists, so a column
    // of blanks falls back to Text.
    auto every = [&](auto&& test) {
        bool any = false;
        for (int r = 1; r < m_table.rowCount(); ++r) {
            const QString& text = m_table.cell(column, r);
            if (text.trimmed().isEmpty())
                continue;
            if (!test(text))
                return false;
            any = true;
        }
        return any;
    };
    if (column < 0 || column >= m_table.columnCount())
        return SortStyle::Text;
    // Number is tested before Date, so a column of plain numbers never counts as dates.
    if (every([](const QString& t) { return numberOf(t).has_value(); }))
        return SortStyle::Number;
    if (every([](const QString& t) { return dateOf(t).has_value(); }))
        return SortStyle::Date;
    return SortStyle::Text;
}

QVector<int> StringTableModel::sortedModelRows(int column, Qt::SortOrder order,
                                               SortStyle style) const {
    const int count = rowCount();
    if (style == SortStyle::Text) {
        // Sort keys are built once per row instead of comparing texts pairwise. The comparison
        // ignores case and follows m_collationLocale.
        QCollator collator(m_collationLocale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (int r = 0; r < count; ++r)
            keys.push_back(collator.sortKey(m_table.cell(column, gridRowOf(r))));
        return stableOrder(count, order,
                           [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    }
    // Both parsers have the same signature, so one loop fills the keys. Cells that fail to parse
    // keep invalid keys and sort first.
    const auto valueOf = style == SortStyle::Date ? dateOf : numberOf;
    std::vector<OrderKey> keys(count);
    for (int r = 0; r < count; ++r) {
        if (const auto value = valueOf(m_table.cell(column, gridRowOf(r))))
            keys[r] = {true, *value};
    }
    return stableOrder(count, order, [&](int a, int b) { return keys[a] < keys[b]; });
}

void StringTableModel::sortByColumn(int column, Qt::SortOrder order, SortStyle style) {
    if (column < 0 || column >= columnCount())
        return;
    const int count = rowCount();
    if (count > 1) {
        const QVector<int> sorted =
            sortedModelRows(column, order, resolvedSortStyle(column, style));
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

        // The table's rows include the header, so entry 0 maps the header to itself and model row
        // i becomes grid row i + 1.
        QVector<int> sourceRows(count + 1); // grid rows, the header staying first
        sourceRows[0] = 0;
        for (int i = 0; i < count; ++i)
            sourceRows[i + 1] = gridRowOf(sorted[i]);
        m_table.permuteRows(sourceRows);
        if (!m_styles.isEmpty()) {
            // m_styles has one entry per grid row, so it is reordered with the same sourceRows.
            QVector<RowStyles> styles(m_styles.size());
            for (int i = 0; i <= count; ++i)
                styles[i] = std::move(m_styles[sourceRows[i]]);
            m_styles = std::move(styles);
        }

        // Inverts the order: sorted[i] is the old model row now at i. For example, sorted {2, 0,
        // 1} gives newRow {1, 2, 0}.
        QVector<int> newRow(count);
        for (int i = 0; i < count; ++i)
            newRow[sorted[i]] = i;
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& old : from)
            to << index(newRow[old.row()], old.column());
        // Persistent indexes, such as a view's selection, follow their rows to their new
        // positions.
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Emitted even when there were fewer than two rows to reorder.
    emit sortedByColumn(column, order);
}

bool StringTableModel::matches(int column, int gridRow) const {
    const Qt::CaseSensitivity cs =
        m_findOptions.testFlag(MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString& text = m_table.cell(column, gridRow);
    if (m_findOptions.testFlag(WholeCell))
        return text.compare(m_findText, cs) == 0;
    return text.contains(m_findText, cs);
}

StringTableModel::Match StringTableModel::scanFrom(int column, int gridRow) {
    m_lastMatch = {};
    // Across all columns the scan runs row by row, left to right, starting at the given cell. With
    // a single column it runs down that column only.
    if (m_findColumn == AllColumns) {
        for (int r = gridRow; r < m_table.rowCount(); ++r) {
            for (int c = r == gridRow ? column : 0; c < m_table.columnCount(); ++c) {
                if (matches(c, r))
                    return m_lastMatch = {c, r};
            }
        }
    } else {
        for (int r = gridRow; r < m_table.rowCount(); ++r) {
            if (matches(m_findColumn, r))
                return m_lastMatch = {m_findColumn, r};
        }
    }
    // With no match, m_lastMatch stays cleared, so findNext returns nothing until findFirst is
    // called again.
    return m_lastMatch;
}

StringTableModel::Match StringTableModel::findFirst(const QString& text, int column,
                                                    FindOptions options) {
    m_findText = text;
    m_findColumn = column;
    m_findOptions = options;
    m_lastMatch = {};
    // Empty text or a column outside the table clears the search, so a later findNext finds
    // nothing.
    if (text.isEmpty() || (column != AllColumns && (column < 0 || column >= columnCount())))
        return {};
    // The scan starts at grid row 1, so the header is never searched.
    return scanFrom(column == AllColumns ? 0 : column, 1);
}

StringTableModel::Match StringTableModel::findNext() {
    if (!m_lastMatch.isValid())
        return {};
    if (m_findColumn == AllColumns)
        return scanFrom(m_lastMatch.column + 1, m_lastMatch.gridRow);
    return scanFrom(m_findColumn, m_lastMatch.gridRow + 1);
}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    // The header row is not a model row. A table of 0 or 1 rows therefore shows none.
    return parent.isValid() ? 0 : qMax(0, m_table.rowCount() - 1);
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int gridRow = gridRowOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_table.cell(index.column(), gridRow);
    case Qt::FontRole: {
        const FontStyles style = cellStyle(index.column(), gridRow).font;
        if (!style)
            return {};
        // Only the set attributes are resolved, so the view's family and size still apply.
        QFont font;
        if (style.testFlag(Bold))
            font.setBold(true);
        if (style.testFlag(Italic))
            font.setItalic(true);
        if (style.testFlag(Underline))
            font.setUnderline(true);
        if (style.testFlag(StrikeOut))
            font.setStrikeOut(true);
        return font;
    }
    case Qt::ForegroundRole: {
        const QColor color = cellStyle(index.column(), gridRow).color;
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor color = cellStyle(index.column(), gridRow).background;
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    default:
        return {};
    }
}

bool StringTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    // setCell emits dataChanged. Header edits arrive through setHeaderData instead, since model
    // rows start below the header.
    setCell(index.column(), gridRowOf(index.row()), value.toString());
    return true;
}

void StringTableModel::setHeaderBackground(int column, const QColor& colour) {
    if (headerBackground(column) == colour)
        return;
    if (colour.isValid())
        m_headerBackgrounds.insert(column, colour);
    else
        m_headerBackgrounds.remove(column);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::BackgroundRole && orientation == Qt::Horizontal &&
        m_headerBackgrounds.contains(section))
        return QBrush(m_headerBackgrounds.value(section));
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount() || m_table.rowCount() == 0)
            return {};
        // Header labels are the texts of grid row 0.
        return m_table.cell(section, 0);
    }
    if (section < 0 || section >= rowCount())
        return {};
    // Vertical headers show grid row numbers, which start at 1 for the first data row.
    return gridRowOf(section);
}

bool StringTableModel::setHeaderData(int section, Qt::Orientation orientation,
                                     const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) ||
        !m_table.contains(section, 0))
        return false;
    // setCell sees row 0 and emits headerDataChanged.
    setCell(section, 0, value.toString());
    return true;
}

Qt::ItemFlags StringTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid())
        result |= Qt::ItemIsEditable;
    return result;
}

bool StringTableModel::insertRows(int row, int count, const QModelIndex& parent) {
    // Passing row == rowCount() is allowed and appends after the last row.
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    insertGridRows(gridRowOf(row), count);
    return true;
}

bool StringTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // Model rows are translated to grid rows, so the header is never part of the removed range.
    removeGridRows(gridRowOf(row), count);
    return true;
}
