// Imported songs appended to the song table as new songs.
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordSheet.h"

#include "database/PlaylistId.h"
#include "database/SongDialogCheck.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(ChordProDatabase, AppendedSongsGetNewIdsAndTheDefaultsOfANewSong) {
    // Row 0 is left empty, and rows 1 and 2 hold IDs 7 and 3, so the highest ID is not in the last
    // row.
    StringTable table(SongColumnCount, 3);
    table.setCell(column(SongColumn::Id), 1, "7");
    table.setCell(column(SongColumn::Id), 2, "3");
    int next = 0;
    // A counter and a fixed clock make the IDPlayList values predictable.
    setPlaylistIdSource({[&next] { return ++next; },
                         [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)); }});
    ChordProSong withFields;
    withFields.name = "A";
    withFields.tempo = "90";
    withFields.capo = "2";
    withFields.tonality = "G";
    withFields.text = "\r\n[C]a";
    withFields.artist = "X";
    ChordProSong bare; // a file without an artist
    bare.name = "B";
    const int first = ChordProDatabase::appendSongs(table, {withFields, bare});
    // The source is reset before any ASSERT can return early, so the fake source never reaches
    // later tests.
    setPlaylistIdSource({});
    // appendSongs returns the row index of the first appended song; the table had rows 0 to 2, so
    // the new songs are rows 3 and 4.
    EXPECT_EQ(first, 3);
    ASSERT_EQ(table.rowCount(), 5);
    const auto cell = [&table](SongColumn c, int row) { return table.cell(column(c), row); };
    // The highest existing ID, 7, plus 1 gives 8, and the next song gets 9.
    EXPECT_EQ(cell(SongColumn::Id, 3), "8"); // after the highest ID, not the last one
    EXPECT_EQ(cell(SongColumn::Id, 4), "9");
    EXPECT_EQ(cell(SongColumn::Tempo, 3), "90");
    EXPECT_EQ(cell(SongColumn::Capo, 3), "2");
    EXPECT_EQ(cell(SongColumn::TonalityMP3, 3), "G");
    EXPECT_EQ(cell(SongColumn::DB, 3), "\r\n[C]a");
    // Fields the file left empty get these values instead of staying blank.
    EXPECT_EQ(cell(SongColumn::Tempo, 4), "100");
    EXPECT_EQ(cell(SongColumn::Capo, 4), "0");
    EXPECT_EQ(cell(SongColumn::Artist, 3), "X");
    EXPECT_EQ(cell(SongColumn::Artist, 4), "?");
    for (int row : {3, 4}) {
        EXPECT_EQ(cell(SongColumn::List, row), "1");
        EXPECT_EQ(cell(SongColumn::Evaluation, row), "0");
        EXPECT_EQ(cell(SongColumn::Sloupce, row), "0");
        EXPECT_EQ(cell(SongColumn::Vzhled, row), "");
    }
    // The counter value is padded to nine digits and followed by the clock's year, month, day,
    // hour, minute, second and millisecond, each zero-padded; the second song takes counter value
    // 2.
    EXPECT_EQ(cell(SongColumn::IDPlayList, 3), "000000001_2026_01_02_03_04_05_006");
    EXPECT_EQ(cell(SongColumn::IDPlayList, 4), "000000002_2026_01_02_03_04_05_006");
}

// An imported song meets the rules of the song properties dialog (a name, an artist and a list),
// whatever its file left out, so that saving its properties is not refused.
TEST(ChordProDatabase, ImportedSongsPassTheSongDialogCheck) {
    ChordProSong blank;
    // A name made only of blanks must still end up as "?".
    blank.name = "  ";
    ChordSheet::Song sheet;
    sheet.text = "[C]la\r\n";
    StringTable table(SongColumnCount, 1);
    ChordProDatabase::appendSongs(table, {blank});
    const QStringList sheetRow = ChordSheet::songRecord(sheet);
    // Row 2 is filled from the record that ChordSheet builds; value(c) gives an empty string for
    // any column the record lacks.
    table.insertRow(2);
    for (int c = 0; c < SongColumnCount; ++c)
        table.setCell(c, 2, sheetRow.value(c));
    for (int row : {1, 2}) {
        const SongFields fields = SongFields::ofRow(table, row);
        EXPECT_EQ(fields[SongColumn::Name], "?") << row;
        EXPECT_EQ(fields[SongColumn::Artist], "?") << row;
        EXPECT_EQ(fields[SongColumn::List], "1") << row;
        EXPECT_TRUE(SongDialog::check(fields, fields, false).accepted()) << row;
    }
}

} // namespace
