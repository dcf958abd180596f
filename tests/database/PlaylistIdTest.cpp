/*
 * Tests the playlist-identity generator by pinning its number and clock sources to fixed values,
 * then sampling the default source for format, range and spread. FixedSource installs a source
 * when it is built and restores the default when it is destroyed, so each test leaves the global
 * source as it found it.
 */
#include "database/PlaylistId.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Nine digits, a four-digit year, five two-digit fields and three final digits, all joined by
// underscores.
const QRegularExpression PlaylistIdPattern(QStringLiteral("^\\d{9}_\\d{4}(_\\d{2}){5}_\\d{3}$"));

// Installs a fixed identity source for the lifetime of a test.
struct FixedSource {
    explicit FixedSource(PlaylistIdSource source) { setPlaylistIdSource(std::move(source)); }
    ~FixedSource() { setPlaylistIdSource({}); }
};

} // namespace

TEST(PlaylistId, GeneratesMissingIdentitiesOfSongRowsOnly) {
    int next = 0;
    const FixedSource source({[&next] { return ++next; },
                              [] { return QDateTime(QDate(2015, 8, 4), QTime(13, 20, 53, 65)); }});
    StringTable table(SongColumnCount, 4);
    table.setCell(18, 2, "kept");
    // Row 0 and the kept cell in row 2 stay untouched. Rows 1 and 3 draw numbers in row order, so
    // the kept row uses none and row 3 gets 2, not 3.
    GenerujNahodneIDPlayListu(table);

    EXPECT_EQ(table.cell(18, 0), "");
    // The number is padded to nine digits and the 65 milliseconds to three, giving 000000001 and
    // 065.
    EXPECT_EQ(table.cell(18, 1), "000000001_2015_08_04_13_20_53_065");
    EXPECT_EQ(table.cell(18, 2), "kept");
    EXPECT_EQ(table.cell(18, 3), "000000002_2015_08_04_13_20_53_065");
}

TEST(PlaylistId, FormatsTheNumberAndTheLocalTime) {
    const FixedSource source(
        {[] { return 10'000'000; },
         [] { return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)); }});
    EXPECT_EQ(NahodneIDPlayListu(), "010000000_2024_12_31_23_59_59_999");
}

TEST(PlaylistId, ClockSeededNumbersStayInRangeAndVary) {
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = NahodneIDPlayListu();
        ASSERT_TRUE(PlaylistIdPattern.match(id).hasMatch()) << qPrintable(id);
        const int number = id.left(9).toInt();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 10'000'000);
        seen.insert(id.left(9));
    }
    // The 1000 samples must yield more than 990 distinct numbers.
    EXPECT_GT(seen.size(), 990); // the random part really varies
}
