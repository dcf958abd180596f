// The song list's headless rules: header texts, column layouts, row scale, filter values and
// the search over the shown rows with chord-free song texts.
#include "database/DatabaseOperations.h"
#include "database/PlaylistFilter.h"
#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "database/SongSearch.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "songtext/SongTextOperations.h"
#include "support/TempProgramFolder.h"

#include <QFont>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Column indices the tests rely on: the header test reads column 1 as "Název"/"Title" and column 3
// as "Playlist", and the search tests put song text in column 8.
constexpr int Name = 1;
constexpr int Group = 3;
constexpr int Text = 8;

class SongListTest : public ::testing::Test {
protected:
    // Every test starts from a newly created settings file and the Czech table, so settings
    // written by one test never reach another.
    SongListTest() {
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        useLanguage("Czech");
    }
    void useLanguage(const char* language) {
        // The old table is released before the new one is installed, so two tables never exist at
        // once.
        table.reset();
        table = installBuiltInLanguage(language);
    }
    // Songs with the given cells: each row lists (column, text) pairs.
    static StringTable songs(const QVector<QVector<std::pair<int, QString>>>& rows) {
        // Row 0 holds the header and songs start at row 1, so the table has one row more than the
        // songs. Column 0 gets ids counted from 1, so two rows give a three-row table with ids "1"
        // and "2".
        StringTable t(SongColumnCount, int(rows.size()) + 1);
        SongList::writeSongHeader(t);
        for (int r = 0; r < rows.size(); ++r) {
            t.setCell(0, r + 1, QString::number(r + 1));
            for (const auto& [c, text] : rows[r])
                t.setCell(c, r + 1, text);
        }
        return t;
    }
    // The table with the data cells of `columns` held as UTF-8 bytes, as a loaded file leaves
    // them until they are read.
    static StringTable pending(StringTable t, const QList<int>& columns) {
        // Every non-empty cell of the listed columns is appended to one shared buffer and recorded
        // as (column, row, offset, length). Empty cells add no bytes and no span. Row 0 is
        // skipped, so the header stays plain text.
        QByteArray buffer;
        QList<std::tuple<int, int, qsizetype, qsizetype>> spans;
        for (int c : columns)
            for (int r = 1; r < t.rowCount(); ++r) {
                const QByteArray bytes = t.cell(c, r).toUtf8();
                if (!bytes.isEmpty())
                    spans.append({c, r, buffer.size(), bytes.size()});
                buffer += bytes;
            }
        t.setPendingBuffer(buffer);
        for (const auto& [c, r, at, size] : spans)
            t.setPendingCell(c, r, at, size);
        return t;
    }

    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
};

// Switching the language changes the song headers, while entries such as "IDPlayList" read the
// same in both. The playlist header has eight entries with empty columns 4 to 6.
TEST_F(SongListTest, HeaderTextsComeFromTheLanguageTable) {
    QStringList czech = SongList::songHeaderTexts();
    ASSERT_EQ(czech.size(), SongColumnCount);
    EXPECT_EQ(czech[1], QStringLiteral("Název"));
    EXPECT_EQ(czech[3], QStringLiteral("Playlist"));
    EXPECT_EQ(czech[13], QStringLiteral("Sloupec 2"));
    EXPECT_EQ(czech[18], QStringLiteral("IDPlayList"));
    useLanguage("English");
    const QStringList english = SongList::songHeaderTexts();
    EXPECT_EQ(english[1], QStringLiteral("Title"));
    EXPECT_EQ(english[14], QStringLiteral("Column 3"));
    EXPECT_EQ(SongList::playlistHeaderTexts(),
              (QStringList{"ID", "Title", "Artist", "IDPlayList", "", "", "", "Database"}));
}

TEST_F(SongListTest, LayoutWidths) {
    // Seven pixels per character make the optimal widths easy to work out by hand. "A much longer
    // title" has 19 characters, so its width is 133 plus 20 padding, which is 153.
    const StringTable t = songs({{{Name, "Short"}}, {{Name, "A much longer title"}}});
    const auto perChar = [](const QString& s) { return int(s.size()) * 7; };
    const QString settings = SettingsFile::path();
    const QVector<int> basic = SongList::songWidths(SongList::Basic, t, perChar, settings);
    EXPECT_EQ(basic, (QVector<int>{40, 100, 100, 100, 80, 80, 80, 60, 0, 60, 80, 80, 80, 80, 80, 80,
                                   80, 0, 0}));
    const QVector<int> minimal = SongList::songWidths(SongList::Minimal, t, perChar, settings);
    EXPECT_EQ(minimal[0], 20);
    EXPECT_EQ(minimal[5], 40);
    EXPECT_EQ(minimal[8], 0);
    const QVector<int> optimal = SongList::songWidths(SongList::Optimal, t, perChar, settings);
    EXPECT_EQ(optimal[Name], 19 * 7 + 20); // the longest title
    // No row sets the Group column, so its width comes from the header alone: 8 characters times
    // 7, plus 20, is 76.
    EXPECT_EQ(optimal[Group], 8 * 7 + 20); // the header "Playlist" is measured too
    EXPECT_EQ(optimal[17], 0);
    // Custom: stored widths, where zero, negative or missing give the basic width.
    WriteIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcu01", 155);
    // Each key number is one more than the column it sets: 01 sets column 1, 02 sets column 2 and
    // 04 sets column 4. The stored 155 is used as it is, while 0 and -5 fall back to the basic 100
    // and 80.
    WriteIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcu02", 0);
    WriteIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcu04", -5);
    const QVector<int> custom = SongList::songWidths(SongList::Custom, t, perChar, settings);
    EXPECT_EQ(custom[1], 155);
    EXPECT_EQ(custom[2], 100);
    EXPECT_EQ(custom[4], 80);
    // The optimal playlist layout copies the first three song widths and fixes the rest. The
    // minimal layout ignores the given widths.
    EXPECT_EQ(SongList::playlistWidths(SongList::Optimal, optimal, settings),
              (QVector<int>{optimal[0], optimal[1], optimal[2], 0, 30, 30, 30, 70}));
    EXPECT_EQ(SongList::playlistWidths(SongList::Minimal, optimal, settings),
              (QVector<int>{20, 40, 40, 0, 30, 30, 30, 40}));
}

// Skipping texts that cannot be wider gives the same widths as measuring every cell.
TEST_F(SongListTest, OptimalWidthsEqualMeasuringEveryCell) {
    // The fixed seed makes the random cells the same on every run. There are 399 rows of 0 to 29
    // characters, mixing narrow, wide, accented and CJK letters.
    QRandomGenerator random(7);
    const QString letters = QStringLiteral("iIlWMm .ěščřžýáíéůABCwx0123AVfi春");
    StringTable t(SongColumnCount, 400);
    for (int r = 1; r < 400; ++r)
        for (int c = 0; c < SongColumnCount; ++c) {
            QString s;
            for (int i = int(random.bounded(30)); i > 0; --i)
                s += letters[int(random.bounded(letters.size()))];
            t.setCell(c, r, s);
        }
    const QFontMetrics metrics(QFont("Liberation Sans", 8));
    const auto measure = [&](const QString& s) { return metrics.horizontalAdvance(s); };
    // The per-character width function is what lets songWidths skip cells that cannot be wider.
    // The loop below checks the result against measuring every cell, including the empty row 0.
    const QVector<int> pruned =
        SongList::songWidths(SongList::Optimal, t, measure, SettingsFile::path(),
                             [&](QChar ch) { return metrics.horizontalAdvance(ch); });
    for (int c = 0; c < SongColumnCount; ++c) {
        // Columns that are never shown are skipped, because their width is not a measured one.
        if (SongList::isNeverShown(c))
            continue;
        int widest = 0;
        for (int r = 0; r < t.rowCount(); ++r)
            widest = qMax(widest, measure(t.cell(c, r)));
        EXPECT_EQ(pruned[c], widest + 20) << c;
    }
}

TEST_F(SongListTest, RowScale) {
    const QStringList entries = SongList::rowScaleEntries();
    // Sixteen entries run from "-10" to "+20", with the default "0" in between.
    ASSERT_EQ(entries.size(), 16);
    EXPECT_EQ(entries.first(), "-10");
    EXPECT_EQ(entries[SongList::DefaultRowScaleIndex], "0");
    EXPECT_EQ(entries.last(), "+20");
    struct Case {
        QString entry;
        int height, font, playlistHeight, playlistFont;
    };
    // Row height moves one pixel per step from 22: "+2" gives 24, "+20" gives 42 and "-10" gives
    // 12. For "-10" the playlist keeps 22/8, and the unreadable "x" gives the same result as "0".
    for (const Case& c :
         {Case{"+20", 42, 15, 42, 15}, Case{"0", 22, 8, 22, 8}, Case{"-10", 12, 4, 22, 8},
          Case{"+2", 24, 9, 24, 9}, Case{"x", 22, 8, 22, 8}}) {
        const int step = SongList::rowScaleStep(c.entry);
        EXPECT_EQ(SongList::songRowScale(step).rowHeight, c.height) << c.entry.toStdString();
        EXPECT_EQ(SongList::songRowScale(step).fontSize, c.font) << c.entry.toStdString();
        EXPECT_EQ(SongList::playlistRowScale(step).rowHeight, c.playlistHeight);
        EXPECT_EQ(SongList::playlistRowScale(step).fontSize, c.playlistFont);
    }
}

TEST_F(SongListTest, ColumnVisibilityFollowsTheCheckBoxes) {
    WriteBoolC(SettingsFile::path(), "Nastaveni", "Sloupec2", false); // column 1
    WriteBoolC(SettingsFile::path(), "Nastaveni", "Sloupec9", false); // column 9
    // Columns 8, 17 and 18 are expected hidden although no setting touches them. The untouched
    // columns 0 and 16 stay shown.
    const QVector<bool> shown = SongList::shownColumns(SettingsFile::path());
    EXPECT_TRUE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_FALSE(shown[8]);
    EXPECT_FALSE(shown[9]);
    EXPECT_TRUE(shown[16]);
    EXPECT_FALSE(shown[17]);
    EXPECT_FALSE(shown[18]);
}

TEST_F(SongListTest, FilterValuesStartWithAllAndKeepARealGroupNamedLikeTheHeader) {
    const StringTable t = songs({{{Group, "Rock"}},
                                 {{Group, "Playlist"}},
                                 {{Group, ""}},
                                 {{Group, "  "}},
                                 {{Group, "rock"}},
                                 {{Group, "Ballads"}},
                                 {{Group, "country"}}});
    ASSERT_EQ(t.cell(Group, 0), QStringLiteral("Playlist")); // the header reads the same
    // " " comes first and stands for all. Empty and blank groups are dropped, and "rock" merges
    // into the "Rock" that came first. The rest is sorted ignoring case. The real group "Playlist"
    // stays, even though the header row reads the same.
    const QStringList values = PlaylistFilter::values(t);
    EXPECT_EQ(values, (QStringList{" ", "Ballads", "country", "Playlist", "Rock"}));
    EXPECT_EQ(PlaylistFilter::values(songs({})), QStringList{" "});
}

TEST_F(SongListTest, FilterValuesAndHighestIdReadCellsHeldAsBytesAlike) {
    StringTable t = songs({{{Group, "Rock"}},
                           {{Group, "rock"}},
                           {{Group, "  "}},
                           {{Group, "Žal"}},
                           {{Group, "Rock"}},
                           {{Group, "Ballads"}}});
    const QStringList ids{" 12 ", "7", QStringLiteral("\u00a031"), "x", "-4", "+5"};
    for (int r = 0; r < ids.size(); ++r)
        t.setCell(0, r + 1, ids[r]);
    const StringTable held = pending(t, {0, Group});
    // This check makes sure the cells really are held as bytes, so the comparison below is not
    // between two decoded tables.
    ASSERT_FALSE(held.pendingUtf8(Group, 1).isEmpty());
    EXPECT_EQ(PlaylistFilter::values(held), PlaylistFilter::values(t));
    EXPECT_EQ(PlaylistFilter::values(held), (QStringList{" ", "Ballads", "Rock", "Žal"}));
    // The no-break space trims as the text does; plain ASCII IDs are never decoded.
    EXPECT_EQ(GetNejvetsiID(t), 31);
    EXPECT_EQ(GetNejvetsiID(held), 31);
    // Column 0 is still pending after GetNejvetsiID has read it.
    EXPECT_FALSE(held.pendingUtf8(0, 1).isEmpty());
}

TEST_F(SongListTest, FieldSelectorListsShownColumnsThenTheThreeFixedEntries) {
    QVector<bool> none(SongColumnCount, false);
    // With no shown columns, only the three fixed entries remain. With columns 2 and 5 shown,
    // those come first in column order, followed by the fixed three, for five in all.
    const auto fixed = SongSearch::fieldEntries(none);
    ASSERT_EQ(fixed.size(), 3);
    EXPECT_EQ(fixed[0].field.kind, SongSearch::Field::SongText);
    EXPECT_EQ(fixed[1].field.kind, SongSearch::Field::AllColumns);
    EXPECT_EQ(fixed[2].field.kind, SongSearch::Field::Notebook);
    QVector<bool> some = none;
    some[2] = some[5] = true;
    const auto entries = SongSearch::fieldEntries(some);
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].field, (SongSearch::Field{SongSearch::Field::Column, 2}));
    EXPECT_EQ(entries[1].field, (SongSearch::Field{SongSearch::Field::Column, 5}));
}

TEST_F(SongListTest, SongTextsAreSearchedWithoutChordsIgnoringCase) {
    const StringTable t = songs(
        {{{Text, "[Am]Sing a [C]song\r\nof the sea"}}, {{Text, "[G]Amen, hal[C]le[D]lujah"}}});
    const QVector<int> rows{1, 2};
    const SongSearch::Field text{SongSearch::Field::SongText, Text};
    struct Case {
        const char* needle;
        int row; // -1: no hit
    };
    // Bracketed chords are removed before matching. "[C]" and "C" find nothing because no C is
    // left. "am" misses row 1, where "Am" was a chord, and hits "Amen" in row 2. "hallelujah" only
    // matches once "hal", "le" and "lujah" are joined. "songof" fails because the line break stays
    // in the text.
    for (const Case& c : {Case{"am", 2}, Case{"[C]", -1}, Case{"C", -1}, Case{"SONG", 1},
                          Case{"hallelujah", 2}, Case{"songof", -1}, Case{"sea", 1}}) {
        const SongSearch::Hit hit = SongSearch::find(t, rows, c.needle, text);
        EXPECT_EQ(hit.gridRow, c.row) << c.needle;
        // The same definition as the chord-free text the song text operations give.
        bool any = false;
        for (int r : rows)
            any |= OdeberAkordyZTextu(t.cell(Text, r)).contains(c.needle, Qt::CaseInsensitive);
        EXPECT_EQ(hit.isValid(), any) << c.needle;
    }
}

TEST_F(SongListTest, AHitInTheSongTextCoversTheChordsInsideIt) {
    const QString song = QStringLiteral("[G]Amen, hal[C]le[D]lujah, hallelujah");
    // rawStart and rawEnd span the original text, including the chords inside the hit. index
    // counts in the chord-free text, so passing index + 1 resumes after the start of the last hit.
    const SongSearch::TextHit first = SongSearch::findInSongText(song, "HALLELUJAH");
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(song.mid(first.rawStart, first.rawEnd - first.rawStart),
              QStringLiteral("hal[C]le[D]lujah"));
    const SongSearch::TextHit second =
        SongSearch::findInSongText(song, "hallelujah", first.index + 1);
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(song.mid(second.rawStart), QStringLiteral("hallelujah"));
    EXPECT_FALSE(SongSearch::findInSongText(song, "hallelujah", second.index + 1).isValid());
}

TEST_F(SongListTest, SearchFollowsTheShownOrderRowByRowLeftToRight) {
    // Row 1 has x in columns 1 and 4, row 2 has it in column 2, and row 3 has none. "X" finds "x"
    // because case is ignored.
    const StringTable t = songs({{{Name, "x"}, {4, "x"}}, {{2, "x"}}, {{Name, "none"}}});
    const SongSearch::Field all{SongSearch::Field::AllColumns, -1};
    // Shown order 2, 1 (for example after a sort or with a filter hiding row 3).
    const QVector<int> shown{2, 1};
    SongSearch::Hit hit = SongSearch::find(t, shown, "X", all);
    EXPECT_EQ(std::make_pair(hit.gridRow, hit.column), std::make_pair(2, 2));
    hit = SongSearch::findNext(t, shown, "X", all, hit);
    EXPECT_EQ(std::make_pair(hit.gridRow, hit.column), std::make_pair(1, Name));
    hit = SongSearch::findNext(t, shown, "X", all, hit);
    EXPECT_EQ(std::make_pair(hit.gridRow, hit.column), std::make_pair(1, 4));
    EXPECT_FALSE(SongSearch::findNext(t, shown, "X", all, hit).isValid());
    // One column only; the notebook is not searched here.
    const SongSearch::Field names{SongSearch::Field::Column, Name};
    EXPECT_EQ(SongSearch::find(t, shown, "x", names).gridRow, 1);
    EXPECT_FALSE(SongSearch::find(t, shown, "x", {SongSearch::Field::Notebook, -1}).isValid());
    // matchingIds takes no shown order, so it returns the ids of every matching row in table
    // order.
    EXPECT_EQ(SongSearch::matchingIds(t, "x", all), (QStringList{"1", "2"}));
}

} // namespace
