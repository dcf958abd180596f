/*
 * Parameterised checks of StringTableModel sorting. Each case loads a keyed table under Czech
 * collation, sorts column 0 with a given style and order, and compares both columns with expected
 * lists. Comparing the "Was" column, which holds each row's original grid row, checks stability:
 * equal keys must keep their first order. Two more tests check that sort() uses the style stored
 * for the column and emits sortedByColumn, and that cell styles, row heights and persistent
 * indexes travel with their rows under a single layoutChanged.
 */
#include "grid/TableBuilder.h"
#include "platform/StringTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Style = StringTableModel::SortStyle;

// A model over keyedTable(keys) sorting text the Czech way.
class SortFixture : public ::testing::Test {
protected:
    void load(const QStringList& keys) {
        // The Czech locale is what lets the collation case put "Čáp" after "Cena" and "chata"
        // after "hrad".
        model.setCollationLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        model.setTable(keyedTable(keys));
    }
    // Starts at grid row 1 because grid row 0 is the header, so the list holds data cells only.
    QStringList column(int c) const {
        QStringList cells;
        for (int r = 1; r < model.gridRowCount(); ++r)
            cells << model.cell(c, r);
        return cells;
    }

    StringTableModel model;
};

struct SortCase {
    const char* name;
    QStringList keys;
    Style style;
    Qt::SortOrder order;
    QStringList sortedKeys;
    QStringList formerRows; // where each sorted row came from, to see stability
};

// First case traced: "x" (row 3) and "" (row 5) are not numbers, so they come first in their
// original order, followed by 2, then 9 (row 2) before 9 (row 6), then 10. In descending order the
// non-numbers go last, and both ties still keep their original order rather than being reversed.
const SortCase sortCases[] = {
    {"numbers by value, non-numbers first, ties in their order",
     {"10", "9", "x", "2", "", "9"},
     Style::Number,
     Qt::AscendingOrder,
     {"x", "", "2", "9", "9", "10"},
     {"3", "5", "4", "2", "6", "1"}},
    {"numbers descending keep ties in their order",
     {"10", "9", "x", "2", "", "9"},
     Style::Number,
     Qt::DescendingOrder,
     {"10", "9", "9", "2", "x", ""},
     {"1", "2", "6", "4", "3", "5"}},
    {"decimal comma or point",
     {"1,5", "1.25", "-3"},
     Style::Number,
     Qt::AscendingOrder,
     {"-3", "1.25", "1,5"},
     {"3", "2", "1"}},
    {"Czech collation: Č after C, CH after H",
     {"Dům", "Čáp", "Cena", "chata", "hrad"},
     Style::Text,
     Qt::AscendingOrder,
     {"Cena", "Čáp", "Dům", "hrad", "chata"},
     {"3", "2", "1", "5", "4"}},
    {"text ignores case and keeps ties in their order",
     {"b", "A", "a", "B"},
     Style::Text,
     Qt::AscendingOrder,
     {"A", "a", "b", "B"},
     {"2", "3", "1", "4"}},
    {"dates in either form, with or without a time",
     {"1.2.2023", "15.1.2023", "2022-12-31", "31.12.2022 10:00"},
     Style::Date,
     Qt::AscendingOrder,
     {"2022-12-31", "31.12.2022 10:00", "15.1.2023", "1.2.2023"},
     {"3", "4", "2", "1"}},
    {"auto: a column of numbers sorts by value",
     {"10", "9", "", "2"},
     Style::Auto,
     Qt::AscendingOrder,
     {"", "2", "9", "10"},
     {"3", "4", "2", "1"}},
    {"auto: a column of dates sorts by date",
     {"1.2.2023", "15.1.2023"},
     Style::Auto,
     Qt::AscendingOrder,
     {"15.1.2023", "1.2.2023"},
     {"2", "1"}},
    {"auto: a mixed column sorts as text",
     {"10", "b", "9"},
     Style::Auto,
     Qt::AscendingOrder,
     {"10", "9", "b"},
     {"1", "3", "2"}},
};

class SortStyles : public SortFixture, public ::testing::WithParamInterface<SortCase> {};

} // namespace

// The last check makes sure that sorting leaves the header cell at grid row 0.
TEST_P(SortStyles, SortsStablyByTheColumnStyle) {
    const SortCase& c = GetParam();
    load(c.keys);
    model.sortByColumn(0, c.order, c.style);
    EXPECT_EQ(column(0), c.sortedKeys);
    EXPECT_EQ(column(1), c.formerRows);
    EXPECT_EQ(model.cell(0, 0), "Key");
}

// gtest test names may hold only letters, digits and underscores, so the descriptive case text
// cannot serve as a name and the index is used instead.
INSTANTIATE_TEST_SUITE_P(StringTableModel, SortStyles, ::testing::ValuesIn(sortCases),
                         [](const ::testing::TestParamInfo<SortCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// As text, "10" < "2" < "9" character by character; as numbers the order is 2, 9, 10. Each sort()
// emits sortedByColumn once, and the second emission carries column 0 and the ascending order.
TEST_F(SortFixture, SortUsesTheColumnsStyleAndReportsItself) {
    load({"10", "9", "2"});
    QSignalSpy sorted(&model, &StringTableModel::sortedByColumn);
    model.setColumnSortStyle(0, Style::Text);
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(column(0), QStringList({"10", "2", "9"}));
    model.setColumnSortStyle(0, Style::Number);
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(column(0), QStringList({"2", "9", "10"}));
    ASSERT_EQ(sorted.size(), 2);
    EXPECT_EQ(sorted[1], QVariantList({0, QVariant::fromValue(Qt::AscendingOrder)}));
}

// Grid row 1 holds key "c", so its height of 40, the italic style on its "Was" cell and the
// persistent index at model row 0 all belong to "c". After the sort "c" sits at grid row 3, which
// is model row 2, and its "Was" cell still reads "1".
TEST_F(SortFixture, StylesHeightsAndPersistentIndexesMoveWithTheirRows) {
    StringTable table = keyedTable({"c", "a", "b"});
    table.setRowHeight(1, 40);
    model.setTable(table);
    const StringTableModel::CellStyle marked{StringTableModel::Italic, Qt::blue, {}};
    model.setCellStyle(1, 1, marked); // row "c"
    const QPersistentModelIndex rowC = model.index(0, 1);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    model.sortByColumn(0, Qt::AscendingOrder, Style::Text);

    EXPECT_EQ(column(0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(model.cellStyle(1, 3), marked);
    EXPECT_TRUE(model.cellStyle(1, 1).isPlain());
    EXPECT_EQ(model.rowHeight(3), 40);
    EXPECT_EQ(model.rowHeight(1), StringTable::DefaultRowHeight);
    EXPECT_EQ(rowC.row(), 2);
    EXPECT_EQ(rowC.data().toString(), "1");
    EXPECT_EQ(layout.size(), 1);
}
