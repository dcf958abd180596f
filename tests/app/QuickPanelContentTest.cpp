/*
 * Checks quickPanelContent on a three-row table: for a row it gives the neighbouring rows'
 * first-column names and whether they exist, "first - second column" as the current text, and a
 * star count read from the given column. Row 0 gives no current text, and a negative column gives
 * zero stars.
 */
#include "app/QuickPanelContent.h"

#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(QuickPanelContent, NeighboursAndStars) {
    StringTable t(12, 4);
    // The star cells "5", " 3" and "x" give 5, 3 and 0, so a leading space is accepted and a
    // non-number counts as none.
    const char* rows[][3] = {{"A", "a", "5"}, {"B", "b", " 3"}, {"C", "c", "x"}};
    for (int r = 0; r < 3; ++r) {
        t.setCell(1, r + 1, rows[r][0]);
        t.setCell(2, r + 1, rows[r][1]);
        t.setCell(11, r + 1, rows[r][2]);
    }
    struct Case {
        int row;
        bool hasPrevious, hasNext;
        QString previous, next, current;
        int stars;
    } cases[] = {
        {1, false, true, "", "B", "A - a", 5},
        {2, true, true, "A", "C", "B - b", 3}, // read as the page reads it
        {3, true, false, "B", "", "C - c", 0},
    };
    for (const Case& c : cases) {
        const QuickPanelContent q = quickPanelContent(t, c.row, 11);
        EXPECT_EQ(q.hasPrevious, c.hasPrevious) << c.row;
        EXPECT_EQ(q.hasNext, c.hasNext) << c.row;
        EXPECT_EQ(q.previous, c.previous) << c.row;
        EXPECT_EQ(q.next, c.next) << c.row;
        EXPECT_EQ(q.current, c.current) << c.row;
        EXPECT_EQ(q.stars, c.stars) << c.row;
    }
    EXPECT_EQ(quickPanelContent(t, 1, -1).stars, 0);
    EXPECT_TRUE(quickPanelContent(t, 0, 11).current.isEmpty());
}
