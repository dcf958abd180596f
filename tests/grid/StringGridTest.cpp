/*
 * Drives StringGrid over a StringTableModel inside a shown window with simulated clicks, keys and
 * mouse drags, and checks the grid rows it selects and reports. Grid rows count from 1 over the
 * table, with row 0 the header, while shownPosition gives a row's 1-based place in the sorted and
 * filtered view. cellRect turns that place into the view's 0-based index so each click lands on
 * the intended song. The tests cover selection rules, rowChanging, hidden columns, width dragging,
 * filtering, sorting, painting and a 10,000-row table.
 */
#include "platform/ui/StringGrid.h"

#include "grid/TableBuilder.h"
#include "platform/StringTableModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

constexpr int Id = 0, Name = 1, List = 3, Text = 4, Rating = 5;
const QColor moneyGreen(0xc0, 0xdc, 0xc0);

// Row 0 holds headers. Seznam spells "tábor" three ways in rows 2, 3 and 5 so the filter tests can
// show that case is ignored, and Text gets width 0 so it starts hidden.
StringTable czechSongs() {
    StringTable table = tableOf({
        {"Id", "Název", "Interpret", "Seznam", "Text", "Hodnocení"},
        {"1", "Ach synku, synku", "lidová", "Vánoce", "[C]Ach synku", "3"},
        {"2", "Čerešničky", "lidová", "tábor", "[G]Čerešničky", "5"},
        {"3", "Holubí dům", "Ozvěna", "Tábor", "[Am]Zpívám", "4"},
        {"4", "Kočka leze dírou", "lidová", "školka", "[D]Kočka", "2"},
        {"5", "Okolo Hradce", "lidová", "TÁBOR", "[C]Okolo", "5"},
        {"6", "Škoda lásky", "dechovka", "Vánoce", "[F]Škoda", "1"},
    });
    const int widths[] = {40, 150, 90, 70, 0, 80};
    for (int c = 0; c < 6; ++c)
        table.setColumnWidth(c, widths[c]);
    return table;
}

// A shown window holding the grid "AdvStringGrid1" over czechSongs().
class GridFixture : public ::testing::Test {
protected:
    // show and qWaitForWindowExposed make sure visualRect and the simulated clicks use real
    // geometry, and the grid is found later by its object name.
    void SetUp() override {
        model.setTable(czechSongs());
        auto* view = new StringGrid(&host);
        view->setObjectName("AdvStringGrid1");
        (new QVBoxLayout(&host))->addWidget(view);
        view->setStringModel(&model);
        host.resize(560, 260);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    StringGrid* grid() const { return host.findChild<StringGrid*>("AdvStringGrid1"); }
    // shownPosition counts from 1 and model indexes from 0, hence the - 1. With the "tábor"
    // filter, grid row 5 is at position 3 and so at view row 2.
    QRect cellRect(int gridRow, int column = Name) const {
        const int position = grid()->shownPosition(gridRow);
        return grid()->visualRect(grid()->model()->index(position - 1, column));
    }
    void click(int gridRow, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers,
                          cellRect(gridRow).center());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(grid(), k, modifiers);
    }
    // Takes the first argument of each emission, which is the grid row the signal reported.
    QList<int> rowsOf(const QSignalSpy& spy) const {
        QList<int> rows;
        for (const QVariantList& args : spy)
            rows << args[0].toInt();
        return rows;
    }

    // model is declared before host, so host and the grid it owns are destroyed first and the grid
    // never outlives its model.
    StringTableModel model;
    QWidget host;
};

// Holds the grid rows clicked, in order and with their modifiers, whether plain clicks toggle, and
// the selected rows expected afterwards in ascending order.
struct ClickCase {
    const char* name;
    bool selectWithoutCtrl;
    QList<std::pair<int, Qt::KeyboardModifiers>> clicks; // grid row, modifiers
    QList<int> selected;
};

constexpr Qt::KeyboardModifiers none{};
// The last selected row can never be deselected, whether by ctrl-click or, with selectWithoutCtrl,
// by a plain click. Shift-click selects the range from the previous click, so 2 then shift-5 gives
// 2, 3, 4, 5.
const ClickCase clickCases[] = {
    {"a plain click selects only its row", false, {{2, none}, {4, none}}, {4}},
    {"ctrl-click adds rows",
     false,
     {{2, none}, {4, Qt::ControlModifier}, {5, Qt::ControlModifier}},
     {2, 4, 5}},
    {"ctrl-click removes a selected row",
     false,
     {{2, none}, {4, Qt::ControlModifier}, {2, Qt::ControlModifier}},
     {4}},
    {"ctrl-click on the only selected row is refused",
     false,
     {{2, none}, {2, Qt::ControlModifier}},
     {2}},
    {"after removing down to one row, removing that one is refused",
     false,
     {{2, none}, {4, Qt::ControlModifier}, {4, Qt::ControlModifier}, {2, Qt::ControlModifier}},
     {2}},
    {"shift-click selects a range", false, {{2, none}, {5, Qt::ShiftModifier}}, {2, 3, 4, 5}},
    {"without ctrl, plain clicks toggle rows",
     true,
     {{1, none}, {3, none}, {5, none}, {3, none}},
     {1, 5}},
    {"without ctrl, deselecting the only selected row is refused",
     true,
     {{3, none}, {3, none}},
     {3}},
    {"without ctrl, shift-click still selects a range",
     true,
     {{2, none}, {4, Qt::ShiftModifier}},
     {2, 3, 4}},
};

class GridClicks : public GridFixture, public ::testing::WithParamInterface<ClickCase> {};

} // namespace

TEST_P(GridClicks, SelectWholeRows) {
    const ClickCase& c = GetParam();
    grid()->setSelectWithoutCtrl(c.selectWithoutCtrl);
    for (const auto& [row, modifiers] : c.clicks)
        click(row, modifiers);
    EXPECT_EQ(grid()->selectedGridRows(), c.selected);
}

// Cases are named Case0, Case1 and so on because gtest parameter names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(StringGrid, GridClicks, ::testing::ValuesIn(clickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// selectGridRow reports 3, the arrow keys report 4, 5 and 4, Ctrl+End reports the last row, 6, and
// the first click reports 2. The repeated click reports nothing.
TEST_F(GridFixture, RowChangingReportsTheNewGridRowForKeysClicksAndProgram) {
    QSignalSpy changing(grid(), &StringGrid::rowChanging);
    ASSERT_TRUE(grid()->selectGridRow(3));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_End, Qt::ControlModifier);
    click(2);
    click(2); // the same row again: no change
    EXPECT_EQ(rowsOf(changing), QList<int>({3, 4, 5, 4, 6, 2}));
    EXPECT_EQ(grid()->currentGridRow(), 2);
    EXPECT_EQ(grid()->selectedGridRows(), QList<int>({2}));
}

// Each case reloads the table, makes a row current and removes it. Removing row 1 reports 1
// because the next song moves up, and removing row 4 reports 3.
TEST_F(GridFixture, RemovingTheCurrentRowReportsTheRowNumberAfterTheRemoval) {
    struct Case {
        int current;
        int removed;
        int reported;
    };
    // The selection model moves to the row above, or below when the first row goes.
    for (const Case c : {Case{1, 1, 1}, Case{4, 4, 3}}) {
        SCOPED_TRACE(c.current);
        model.setTable(czechSongs());
        grid()->selectGridRow(c.current);
        QSignalSpy changing(grid(), &StringGrid::rowChanging);
        model.removeGridRows(c.removed);
        EXPECT_EQ(rowsOf(changing), QList<int>({c.reported}));
        EXPECT_EQ(grid()->currentGridRow(), c.reported);
    }
}

// The grid itself removes nothing on Delete, so the model keeps six rows and the selection stays
// on row 2.
TEST_F(GridFixture, DeleteKeyEmitsDeletePressedAndChangesNothing) {
    grid()->selectGridRow(2);
    QSignalSpy deleted(grid(), &StringGrid::deletePressed);
    key(Qt::Key_Delete);
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(grid()->selectedGridRows(), QList<int>({2}));
}

// A column is hidden when its table width is 0 or the user hid it. Showing Text at width 0 keeps
// it hidden, and once its width becomes 60 the earlier show takes effect. Showing List again
// restores its table width, 70.
TEST_F(GridFixture, ColumnsOfWidthZeroOrHiddenAreNotShown) {
    StringGrid* g = grid();
    EXPECT_TRUE(g->isColumnHidden(Text)); // width 0 in the table
    EXPECT_FALSE(g->isColumnHidden(Name));
    EXPECT_EQ(g->columnWidth(Name), 150);

    g->setColumnHidden(List, true);
    g->setColumnHidden(Text, false); // its width is still 0
    EXPECT_TRUE(g->isColumnHidden(List));
    EXPECT_TRUE(g->isColumnHidden(Text));

    model.setTable(czechSongs()); // a reload keeps the user's choice
    EXPECT_TRUE(g->isColumnHidden(List));
    EXPECT_TRUE(g->isColumnHidden(Text));

    model.setColumnWidth(Text, 60);
    g->setColumnHidden(List, false);
    EXPECT_FALSE(g->isColumnHidden(Text));
    EXPECT_EQ(g->columnWidth(Text), 60);
    EXPECT_FALSE(g->isColumnHidden(List));
    EXPECT_EQ(g->columnWidth(List), 70);

    model.setColumnWidth(Name, 0);
    EXPECT_TRUE(g->isColumnHidden(Name));
}

TEST_F(GridFixture, DraggingAColumnBorderStoresTheWidthInTheTable) {
    QHeaderView* header = grid()->horizontalHeader();
    QSignalSpy resized(grid(), &StringGrid::columnResized);
    // The press lands on the last pixel of the Name section, its border, so the header resizes
    // instead of clicking. Dragging 30 pixels right takes the width from 150 to 180.
    const int border = header->sectionViewportPosition(Name) + header->sectionSize(Name) - 1;
    const int y = header->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint pos(x, y);
        QMouseEvent event(type, pos, header->viewport()->mapToGlobal(pos), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    };
    send(QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, border + 30, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, border + 30, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(model.columnWidth(Name), 180);
    ASSERT_FALSE(resized.isEmpty());
    EXPECT_EQ(resized.last(), QVariantList({Name, 180}));
}

TEST_F(GridFixture, RowFilterShowsEqualCellsAndKeepsGridRowNumbers) {
    // The tester checks the view's model after every change and stops the test at once on a broken
    // model rule.
    QAbstractItemModelTester tester(grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    StringGrid* g = grid();
    // Matching ignores case, so rows 2, 3 and 5 are kept. shownGridRow(0) is the header, a
    // position past the last shown row gives -1, and a hidden row has no position and cannot be
    // selected.
    g->setRowFilter(List, "tábor");
    EXPECT_TRUE(g->isRowFilterActive());
    EXPECT_EQ(g->shownRowCount(), 3);
    EXPECT_EQ(QList<int>({g->shownGridRow(1), g->shownGridRow(2), g->shownGridRow(3)}),
              QList<int>({2, 3, 5}));
    EXPECT_EQ(g->shownGridRow(0), 0);
    EXPECT_EQ(g->shownGridRow(4), -1);
    EXPECT_EQ(g->shownPosition(5), 3);
    EXPECT_EQ(g->shownPosition(4), -1);
    EXPECT_FALSE(g->selectGridRow(4));

    QSignalSpy changing(g, &StringGrid::rowChanging);
    ASSERT_TRUE(g->selectGridRow(3));
    // Down from row 3 skips the hidden row 4 and reports 5, and the ctrl-click adds row 2.
    key(Qt::Key_Down);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(rowsOf(changing), QList<int>({3, 5, 2}));
    EXPECT_EQ(g->selectedGridRows(), QList<int>({2, 5}));

    // The edited row appears at position 4 without the filter being set again.
    model.setCell(List, 6, "Tábor"); // the filter stays live
    EXPECT_EQ(g->shownPosition(6), 4);

    g->clearRowFilter();
    EXPECT_FALSE(g->isRowFilterActive());
    EXPECT_EQ(g->shownRowCount(), 6);
    EXPECT_EQ(g->shownPosition(4), 4);
}

TEST_F(GridFixture, SelectedRowsShownFollowTheSortedViewAndSkipFilteredRows) {
    // These ratings make the descending sort order the rows as Čerešničky, Okolo Hradce, Holubí
    // dům, Ach synku, Kočka leze dírou, Škoda lásky. Sorting moves the table rows, so rowOf finds
    // songs by name.
    const QStringList ratings{"3", "6", "4", "2", "5", "1"};
    for (int r = 1; r <= 6; ++r)
        model.setCell(Rating, r, ratings[r - 1]);
    model.sortByColumn(Rating, Qt::DescendingOrder, StringTableModel::SortStyle::Number);
    StringGrid* g = grid();
    auto rowOf = [&](const QString& name) {
        for (int r = 1; r < model.gridRowCount(); ++r)
            if (model.cell(Name, r) == name)
                return r;
        return -1;
    };
    auto namesOf = [&](const QList<int>& rows) {
        QStringList names;
        for (int row : rows)
            names << model.cell(Name, row);
        return names;
    };

    // Chosen bottom first, then top, then the middle, leaving rows out between them.
    click(rowOf("Kočka leze dírou"));
    click(rowOf("Čerešničky"), Qt::ControlModifier);
    click(rowOf("Holubí dům"), Qt::ControlModifier);
    const QStringList shownOrder{"Čerešničky", "Holubí dům", "Kočka leze dírou"};
    // The result follows view order, not click order.
    EXPECT_EQ(namesOf(g->selectedRowsShown()), shownOrder);
    QList<int> positions;
    for (int row : g->selectedRowsShown())
        positions << g->shownPosition(row);
    EXPECT_EQ(positions, QList<int>({1, 3, 5}));

    g->setRowFilter(List, "tábor"); // hides "Kočka leze dírou" (školka)
    EXPECT_EQ(namesOf(g->selectedRowsShown()), QStringList({"Čerešničky", "Holubí dům"}));
}

TEST_F(GridFixture, HeaderClicksSortAscendingThenDescendingAndKeepTheCurrentSong) {
    const QStringList ids{"10", "9", "100", "2", "1", "20"};
    for (int r = 1; r <= 6; ++r)
        model.setCell(Id, r, ids[r - 1]);
    // With number sorting "100" comes after "20", whereas as text it would come first.
    model.setColumnSortStyle(Id, StringTableModel::SortStyle::Number);
    StringGrid* g = grid();
    g->setSortOnHeaderClick(true);
    g->selectGridRow(2); // Id 9, "Čerešničky"
    QSignalSpy changing(g, &StringGrid::rowChanging);
    QHeaderView* header = g->horizontalHeader();
    const QPoint idHeader(header->sectionViewportPosition(Id) + 10, header->height() / 2);
    auto idColumn = [&] {
        QStringList cells;
        for (int r = 1; r <= 6; ++r)
            cells << model.cell(Id, r);
        return cells;
    };

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, idHeader);
    // Id 9, the current song, moves from row 2 to row 3 and stays current. The descending click
    // below puts it at row 4, and since the song never changes, rowChanging stays silent.
    EXPECT_EQ(idColumn(), QStringList({"1", "2", "9", "10", "20", "100"}));
    EXPECT_EQ(g->currentGridRow(), 3);
    EXPECT_EQ(model.cell(Name, g->currentGridRow()), "Čerešničky");
    EXPECT_EQ(header->sortIndicatorSection(), Id);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, idHeader);
    EXPECT_EQ(idColumn(), QStringList({"100", "20", "10", "9", "2", "1"}));
    EXPECT_EQ(g->currentGridRow(), 4);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(changing.isEmpty()); // the song did not change
}

TEST_F(GridFixture, PaintsSelectionColourCellBackgroundsAndRowHeights) {
    StringGrid* g = grid();
    g->setSelectionColor(moneyGreen);
    model.setCellStyle(Name, 3, {StringTableModel::Bold, {}, {}});
    model.setCellStyle(Rating, 4, {{}, Qt::black, QColor(255, 200, 200)});
    model.setCellStyle(Name, 5,
                       {StringTableModel::Italic | StringTableModel::Underline, Qt::red, {}});
    // Model row heights of 26 also set the header height.
    model.setRowHeights(26);
    g->setFontPointSize(10);
    g->selectGridRow(2);
    QApplication::processEvents();

    EXPECT_EQ(g->rowHeight(0), 26);
    EXPECT_EQ(g->horizontalHeader()->height(), 26);
    EXPECT_EQ(g->font().pointSize(), 10);
    const QImage image = g->viewport()->grab().toImage();
    // Samples the colour 4 pixels inside the cell's right edge at its vertical centre. Row 2 must
    // show the selection colour, row 4 its own background, and row 3 anything but the selection
    // colour.
    auto pixelRightIn = [&](int gridRow, int column) {
        const QRect r = cellRect(gridRow, column);
        return image.pixelColor(r.right() - 4, r.center().y());
    };
    EXPECT_EQ(pixelRightIn(2, Rating), moneyGreen);
    EXPECT_EQ(pixelRightIn(4, Rating), QColor(255, 200, 200));
    EXPECT_NE(pixelRightIn(3, Rating), moneyGreen);

    // When the environment variable names a path, the whole window is saved there.
    if (const QString path = qEnvironmentVariable("LYRAVOX_GRID_SNAPSHOT"); !path.isEmpty())
        host.grab().save(path);
}

TEST_F(GridFixture, TenThousandRowsCanBeShownAndReachedAtTheEnd) {
    // The table has row 0 plus 10,000 songs, with only Id and name filled and columns 8, 17 and 18
    // at width 0.
    StringTable big(19, 10'001);
    for (int r = 1; r < big.rowCount(); ++r) {
        big.setCell(0, r, QString::number(r));
        big.setCell(1, r, QStringLiteral("Píseň %1").arg(r));
    }
    for (int c : {8, 17, 18})
        big.setColumnWidth(c, 0);
    model.setTable(std::move(big));
    StringGrid* g = grid();

    // Selecting the last row must scroll it into the viewport. Rows without a set height keep
    // StringTable::DefaultRowHeight.
    ASSERT_TRUE(g->selectGridRow(10'000));
    QApplication::processEvents();
    EXPECT_EQ(g->currentGridRow(), 10'000);
    EXPECT_TRUE(g->viewport()->rect().contains(cellRect(10'000, Id).center()));
    EXPECT_TRUE(g->isColumnHidden(17));
    EXPECT_EQ(g->rowHeight(9'999), StringTable::DefaultRowHeight);
}
