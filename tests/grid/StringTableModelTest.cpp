/*
 * Tests StringTableModel, a Qt item model over a StringTable whose grid row 0 is the header, so
 * model row r is grid row r + 1, and cell(c, r) takes the column first. The tests cover the row
 * mapping, change signals, inserting and removing data rows while the header stays, one reset on
 * setTable, column widths, cell styles in the font and colour roles and how they follow row moves,
 * and search. The first test runs QAbstractItemModelTester in warning mode under WarningLog, so
 * any consistency fault during a long run of edits shows up as a non-empty log.
 */
#include "platform/StringTableModel.h"

#include "grid/TableBuilder.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Match = StringTableModel::Match;
using CellStyle = StringTableModel::CellStyle;

// The mix of case ("Kabát", "kabát"), a longer word ("Kabátek") and accented capitals ("Ďábel",
// "Ďáblice") feeds the search cases.
StringTable songs() {
    return tableOf({{"Id", "Name", "Artist"},
                    {"1", "Ďábel", "Kabát"},
                    {"2", "Kabátek", "Ďáblice"},
                    {"3", "Anděl", "kabát"}});
}

// Records every warning while alive; QAbstractItemModelTester reports its findings as warnings.
class WarningLog {
public:
    // The list is static and shared, so it is emptied at construction; the handler it replaces is
    // kept so that the destructor can restore it.
    WarningLog() {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    // A QtMessageHandler is a plain function pointer with no object attached, which is why the
    // messages live in a static list; debug and info messages are dropped.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages << message;
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

// Reads the data cells of column c, skipping the header at grid row 0.
QStringList column(const StringTableModel& model, int c) {
    QStringList cells;
    for (int r = 1; r < model.gridRowCount(); ++r)
        cells << model.cell(c, r);
    return cells;
}

} // namespace

TEST(StringTableModel, PassesTheModelTesterThroughEveryKindOfChange) {
    WarningLog log;
    StringTableModel model;
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setTable(songs());
    model.insertGridRows(2, 2);
    model.appendGridRow({"9", "Zvon", "Anonym"});
    model.setCell(1, 2, "Nová");
    // Grid row 0 is the header, so this edit goes through the header path rather than cell data.
    model.setCell(1, 0, "Title");
    model.setCellStyle(1, 3, {StringTableModel::Bold, Qt::red, Qt::yellow});
    model.sortByColumn(1, Qt::AscendingOrder, StringTableModel::SortStyle::Text);
    model.sortByColumn(0, Qt::DescendingOrder, StringTableModel::SortStyle::Number);
    model.removeGridRows(QList<int>{1, 3, 4});
    model.clearCellStyles();
    EXPECT_TRUE(model.insertRows(0, 1));
    EXPECT_TRUE(model.removeRows(1, 2));
    // Fails because the range runs past the model's rows; the tester must still see no
    // inconsistency.
    EXPECT_FALSE(model.removeRows(0, 99));
    // An empty table has no columns, which the following append exercises.
    model.setTable(StringTable());
    model.appendGridRow({"x"}); // no columns: only the row count changes
    model.setTable(tableOf({{"Id", "Name"}}));
    model.appendGridRow({"1", "Jediná"});

    EXPECT_EQ(log.messages(), QStringList());
    EXPECT_EQ(model.gridRowCells(1), QStringList({"1", "Jediná"}));
}

// Worked mapping: model row 0 is grid row 1, and grid row 3 is model row 2. Vertical headers count
// from 1, and cells outside the table, such as row 4 or column -1, read as empty.
TEST(StringTableModel, TableRowZeroIsTheHeaderAndGridRowsAreModelRowsPlusOne) {
    StringTableModel model;
    model.setTable(songs());

    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.gridRowCount(), 4);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Ďábel");
    EXPECT_EQ(model.data(model.index(2, 2), Qt::EditRole).toString(), "kabát");
    EXPECT_EQ(StringTableModel::gridRowOf(0), 1);
    EXPECT_EQ(StringTableModel::modelRowOf(3), 2);
    EXPECT_EQ(model.cell(1, 0), "Name");
    EXPECT_EQ(model.cell(1, 4), "");
    EXPECT_EQ(model.cell(-1, 1), "");
}

// setCell on row 0 raises headerDataChanged for section 2. setCell on grid row 2 raises
// dataChanged at model index (1, 0). setData and setHeaderData add one signal each, so each spy
// records two signals.
TEST(StringTableModel, CellChangesAreSignalledAtTheirModelPosition) {
    StringTableModel model;
    model.setTable(songs());
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);

    model.setCell(2, 0, "Interpret");
    model.setCell(0, 2, "7");
    EXPECT_TRUE(model.setData(model.index(2, 1), "Archanděl"));
    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, "Číslo"));
    model.setCell(5, 1, "outside"); // ignored

    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header[0][1].toInt(), 2);
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data[0][0].toModelIndex(), model.index(1, 0));
    EXPECT_EQ(data[1][0].toModelIndex(), model.index(2, 1));
    EXPECT_EQ(model.table().row(0), QStringList({"Číslo", "Name", "Interpret"}));
    EXPECT_EQ(model.cell(0, 2), "7");
    EXPECT_EQ(model.cell(1, 3), "Archanděl");
}

// The blank row inserted at grid row 2 takes the 30 set by setRowHeights. The four-value append
// into three columns drops the extra value and returns the new grid row 5.
TEST(StringTableModel, InsertsAndRemovesDataRowsButNeverTheHeader) {
    StringTableModel model;
    model.setTable(songs());
    model.setRowHeights(30);

    model.insertGridRows(2);
    EXPECT_EQ(column(model, 0), QStringList({"1", "", "2", "3"}));
    EXPECT_EQ(model.rowHeight(2), 30);
    EXPECT_EQ(model.appendGridRow({"4", "Zvon", "Anonym", "dropped"}), 5);
    EXPECT_EQ(model.gridRowCells(5), QStringList({"4", "Zvon", "Anonym"}));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Header row 0 and the absent row 99 are ignored. Rows 1 and 2 are adjacent and go in one
    // signal. That leaves "2" and "3".
    model.removeGridRows(QList<int>{5, 1, 2, 0, 99});
    EXPECT_EQ(removed.size(), 2); // rows 1-2 together, row 5 alone
    EXPECT_EQ(column(model, 0), QStringList({"2", "3"}));
    EXPECT_EQ(model.cell(0, 0), "Id");

    model.removeGridRows(0, 2); // only row 1 of the range is a data row
    EXPECT_EQ(column(model, 0), QStringList({"3"}));
}

// A table with two columns and no rows lacks even a header, so appending creates a blank header
// first, and the new row lands at grid row 1.
TEST(StringTableModel, InsertingIntoAnEmptyTableAddsTheHeaderRowFirst) {
    StringTableModel model;
    model.setTable(StringTable(2, 0));
    model.appendGridRow({"1", "První"});
    EXPECT_EQ(model.gridRowCount(), 2);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.gridRowCells(0), QStringList({"", ""}));
    EXPECT_EQ(model.gridRowCells(1), QStringList({"1", "První"}));
}

// 10,001 grid rows are one header and 10,000 data rows. Column 1 holds each grid row's number, so
// model row 9,999, which is grid row 10,000, reads "10000". The whole swap shows as one modelReset
// and no rowsInserted.
TEST(StringTableModel, SetTableReplacesTenThousandRowsInOneReset) {
    StringTable big(19, 10'001);
    for (int r = 0; r < big.rowCount(); ++r)
        big.setCell(1, r, QString::number(r));
    StringTableModel model;
    model.setCellStyle(0, 1, {StringTableModel::Bold, {}, {}});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.setTable(std::move(big));

    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(model.rowCount(), 10'000);
    EXPECT_EQ(model.columnCount(), 19);
    EXPECT_EQ(model.data(model.index(9'999, 1)).toString(), "10000");
}

// Setting the same width again emits nothing, a column past the end is ignored, and a width of 0
// is stored.
TEST(StringTableModel, ColumnWidthChangesAreStoredAndSignalledOnce) {
    StringTableModel model;
    model.setTable(songs());
    QSignalSpy widths(&model, &StringTableModel::columnWidthChanged);
    model.setColumnWidth(2, 0);
    model.setColumnWidth(2, 0);
    model.setColumnWidth(7, 10); // no such column
    EXPECT_EQ(model.table().columnWidth(2), 0);
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths[0], QVariantList({2, 0}));
}

TEST(StringTableModel, CellStylesAppearInTheFontAndColourRoles) {
    struct Case {
        StringTableModel::FontStyleFlag flag;
        bool (QFont::*property)() const;
    };
    const Case cases[] = {{StringTableModel::Bold, &QFont::bold},
                          {StringTableModel::Italic, &QFont::italic},
                          {StringTableModel::Underline, &QFont::underline},
                          {StringTableModel::StrikeOut, &QFont::strikeOut}};
    StringTableModel model;
    model.setTable(songs());
    const QModelIndex cell = model.index(1, 2);
    // Calls each flag's QFont getter through a member-function pointer, so one loop body covers
    // all four flags.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flag));
        model.setCellStyle(2, 2, {c.flag, {}, {}});
        const QFont font = model.data(cell, Qt::FontRole).value<QFont>();
        EXPECT_TRUE((font.*c.property)());
        // Only the styled attribute is set: the view's family and size still apply.
        const QFont shown = font.resolve(QFont("DejaVu Sans", 20));
        EXPECT_EQ(shown.pointSize(), 20);
        EXPECT_EQ(shown.family(), "DejaVu Sans");
    }

    // A style with no font flags leaves the font role invalid; only the colours appear, as
    // brushes.
    model.setCellStyle(2, 2, {{}, QColor(Qt::red), QColor(Qt::yellow)});
    EXPECT_FALSE(model.data(cell, Qt::FontRole).isValid());
    EXPECT_EQ(model.data(cell, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(model.data(cell, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_FALSE(model.data(model.index(1, 1), Qt::BackgroundRole).isValid());
}

// Inserting at grid row 1 pushes the bold cell from grid row 2 to row 3. removeGridRows(1, 2)
// removes two rows starting at 1, so it moves back to row 1.
TEST(StringTableModel, CellStylesMoveWithInsertedAndRemovedRows) {
    StringTableModel model;
    model.setTable(songs());
    const CellStyle bold{StringTableModel::Bold, {}, {}};
    model.setCellStyle(1, 2, bold);
    model.setCellStyle(1, 0, bold); // the header row takes no style

    model.insertGridRows(1);
    EXPECT_EQ(model.cellStyle(1, 3), bold);
    EXPECT_TRUE(model.cellStyle(1, 2).isPlain());
    model.removeGridRows(1, 2);
    EXPECT_EQ(model.cellStyle(1, 1), bold);
    EXPECT_TRUE(model.cellStyle(1, 0).isPlain());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One dataChanged covers the whole remaining table: two data rows by three columns, from (0,
    // 0) to (1, 2).
    model.clearCellStyles();
    EXPECT_TRUE(model.cellStyle(1, 1).isPlain());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 2));

    model.setCellStyle(0, 1, bold);
    // setTable discards every cell style.
    model.setTable(songs());
    EXPECT_TRUE(model.cellStyle(0, 1).isPlain());
}

// Match holds a column and a grid row; M{2, 1} is "Kabát". Searching all columns goes row by row:
// row 1 column 2, row 2 column 1 ("Kabátek" contains "kabát"), then row 3 column 2. WholeCell
// drops "Kabátek". Column 3 lies outside columns 0 to 2.
TEST(StringTableModel, FindsCellsInSearchOrderUntilExhausted) {
    using M = Match;
    struct Case {
        const char* name;
        QString text;
        int column;
        StringTableModel::FindOptions options;
        QList<Match> expected;
    };
    const int all = StringTableModel::AllColumns;
    const Case cases[] = {
        {"all columns go row by row, left to right", "kabát", all, {}, {M{2, 1}, M{1, 2}, M{2, 3}}},
        {"one column goes down that column", "kabát", 2, {}, {M{2, 1}, M{2, 3}}},
        {"case is ignored for accented capitals", "ďáb", all, {}, {M{1, 1}, M{2, 2}}},
        {"match case", "kabát", all, StringTableModel::MatchCase, {M{2, 3}}},
        {"whole cell", "KABÁT", all, StringTableModel::WholeCell, {M{2, 1}, M{2, 3}}},
        {"the header row is not searched", "Artist", all, {}, {}},
        {"an empty text finds nothing", "", all, {}, {}},
        {"a column outside the table finds nothing", "1", 3, {}, {}},
    };
    StringTableModel model;
    model.setTable(songs());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Match> found;
        // Collects matches until one is invalid; after that findNext and lastMatch must stay
        // invalid.
        for (Match m = model.findFirst(c.text, c.column, c.options); m.isValid();
             m = model.findNext())
            found << m;
        EXPECT_EQ(found, c.expected);
        EXPECT_FALSE(model.findNext().isValid());
        EXPECT_FALSE(model.lastMatch().isValid());
    }
}
