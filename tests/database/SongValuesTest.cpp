// The readers of the song record's cells: every text a file or an import may bring gives the
// value the page, the book, the player and the dialogs all use.
#include "database/SongValues.h"

#include <gtest/gtest.h>

TEST(SongValues, NumberCellsAreReadDefensively) {
    const struct {
        QString cell;
        int capo, tempo, rating, columns;
    } cases[] = {
        {"", 0, 100, 0, 0},
        {"x", 0, 100, 0, 0},
        {"abc", 0, 100, 0, 0},
        {"0", 0, 100, 0, 0},
        {"1", 1, 1, 1, 1},
        {"3", 3, 3, 3, 3},
        {" 2 ", 2, 2, 2, 2},
        {" 5 ", 5, 5, 5, 0},
        {"-3", 0, 100, 0, 0},
        {"-5", 0, 100, 0, 0},
        {"12", 0, 12, 0, 0},
        {"14", 2, 14, 0, 0}, // the capo plays the shapes of fret 2
        {"120", 0, 120, 0, 0},
        {"1000000", 4, 1000000, 0, 0},
        {"2000000000", 8, 2000000000, 0, 0},
        {"99999999999999", 3, 100, 0, 0}, // too large for a tempo
        {"2.5", 0, 100, 0, 0},
        {"+3", 3, 3, 3, 0}, // a whole number, but not the digit "Sloupce" stands for
        {"03", 3, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.cell.toStdString() + '"');
        EXPECT_EQ(SongValues::capo(c.cell), c.capo);
        EXPECT_EQ(SongValues::tempo(c.cell), c.tempo);
        EXPECT_EQ(SongValues::rating(c.cell), c.rating);
        EXPECT_EQ(SongValues::columns(c.cell), c.columns);
    }
}

TEST(SongValues, StoredRatingTellsNoRatingFromAnUnreadableCell) {
    const struct {
        QString cell;
        std::optional<int> stored;
    } cases[] = {
        {"", 0},
        {" ", 0},
        {"0", 0},
        {"4", 4},
        {" 3", 3},
        {"5", 5},
        {"6", std::nullopt},
        {"-1", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.cell.toStdString() + '"');
        EXPECT_EQ(SongValues::storedRating(c.cell), c.stored);
        EXPECT_EQ(SongValues::rating(c.cell), c.stored.value_or(0));
    }
}

TEST(SongValues, KeyIsOneOfTheTwelveNamesExactly) {
    const struct {
        QString cell;
        int key;
    } cases[] = {
        {"C", 0}, {"C#/Db", 1}, {"D#/Eb/Es", 3}, {"G#/Ab/As", 8}, {"A#/Bb/B", 10}, {"H/B", 11},
        {"", -1}, {"Eb", -1},   {"c", -1},       {" D", -1},      {"Am", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SongValues::key(c.cell), c.key) << '"' << c.cell.toStdString() << '"';
}

TEST(SongValues, MediaFileIsTrimmedWithForwardSlashes) {
    EXPECT_EQ(SongValues::mediaFile(" Live\\2020\\song.mp3 "), "Live/2020/song.mp3");
    EXPECT_EQ(SongValues::mediaFile("/music/song.mp3"), "/music/song.mp3");
    EXPECT_EQ(SongValues::mediaFile("  "), "");
    EXPECT_EQ(SongValues::mediaFile(""), "");
}
