// The song dialog's headless rules and the song record changes: which list entry a stored cell
// selects and what saving gives back, the artist list, the checks of "Uložit" on real files,
// the stored form of a browsed file, appending, editing and rating songs.
#include "database/PlaylistId.h"
#include "database/SongDialogCheck.h"
#include "database/SongDialogModel.h"
#include "database/SongFilePaths.h"
#include "database/SongListColumns.h"
#include "database/SongRecords.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "settings/LanguageTable.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

// Lets googletest print QString values in failure messages as readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

class SongDialogTest : public ::testing::Test {
protected:
    // Each test starts with the built-in Czech texts, on which the list captions and dialog titles
    // expected below depend.
    SongDialogTest() { useLanguage("Czech"); }
    void useLanguage(const char* language) {
        // The old table is released before the next language is installed, so only one table
        // exists at a time.
        table.reset();
        table = installBuiltInLanguage(language);
    }
    // Songs with the given cells: each row lists (column, text) pairs; IDs 1..N.
    static StringTable songs(const QVector<QVector<std::pair<SongColumn, QString>>>& rows) {
        // Row 0 is the header from writeSongHeader; song r goes to row r + 1 with ID r + 1 in
        // column 0, and cells not listed stay empty.
        StringTable t(SongColumnCount, int(rows.size()) + 1);
        SongList::writeSongHeader(t);
        for (int r = 0; r < rows.size(); ++r) {
            t.setCell(0, r + 1, QString::number(r + 1));
            for (const auto& [c, text] : rows[r])
                t.setCell(column(c), r + 1, text);
        }
        return t;
    }
    void touch(const QString& path) {
        // Creates any missing parent folders, then an empty file; the ASSERT ends the test if the
        // file cannot be opened for writing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    // Fields that pass every check.
    static SongFields valid() {
        // Name, artist, group and a non-zero tempo are the fields whose absence the refusal cases
        // below test; MP3 and file stay empty and pass.
        SongFields f;
        f[SongColumn::Name] = "Song";
        f[SongColumn::Artist] = "Artist";
        f[SongColumn::List] = "Group";
        f[SongColumn::Tempo] = "100";
        return f;
    }

    // Gives each test its own program folder, whose MP3 and FILE subfolders the path checks use.
    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
};

TEST_F(SongDialogTest, StoredCellsSelectTheirEntryAndSaveBackUnchanged) {
    const struct {
        const char* list;
        QString cell;
        int index;     // the entry selected
        QString shown; // its text
        bool extra;    // an entry added for the cell
    } cases[] = {
        {"capo", "3", 3, "3", false},
        {"capo", "", 0, "0", false}, // an empty capo counts as "0"
        {"capo", "12", 12, "12", true},
        {"key", "Am", 13, "Am", true},
        {"key", "", 0, "", false},
        {"key", "G#/Ab/As", 9, "G#/Ab/As", false},
        {"rating", "4", 4, "Hodnocení 4", false},
        {"rating", "", 0, "Bez hodnocení", false},
        {"rating", "7", 6, "7", true},
        {"columns", "2", 2, "Dva sloupce", false},
        {"columns", "", 0, "Podle vzhledu", false},
        {"columns", "x", 4, "x", true},
        {"look", "Jazz", 2, "Jazz", false},
        {"look", "", 0, "", false},
        {"look", "Gone", 3, "Gone", true}, // a look whose file is gone
    };
    // For each list the standard entry count is checked below. A cell outside the standard entries
    // is added as one extra entry and selected, as capo "12" at index 12 and rating "7" at index 6
    // show.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " \"" + c.cell.toStdString() + "\"");
        const QString list = QString::fromLatin1(c.list);
        // The look list gets two look names; with its empty first entry that makes 3 standard
        // entries, so Jazz is at 2 and the missing Gone is added at 3.
        const SongChoice choice = list == "capo"     ? SongDialog::capoChoice(c.cell)
                                  : list == "key"    ? SongDialog::keyChoice(c.cell)
                                  : list == "rating" ? SongDialog::ratingChoice(c.cell)
                                  : list == "columns"
                                      ? SongDialog::columnsChoice(c.cell)
                                      : SongDialog::lookChoice(c.cell, {"Default", "Jazz"});
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(choice.texts.value(choice.index), c.shown);
        EXPECT_EQ(choice.texts.size(), choice.values.size());
        const int standard = list == "capo"      ? 12
                             : list == "key"     ? 13
                             : list == "rating"  ? 6
                             : list == "columns" ? 4
                                                 : 3;
        EXPECT_EQ(choice.texts.size(), standard + (c.extra ? 1 : 0));
        // An untouched list gives back the stored cell even where its shown text differs: an empty
        // capo shows "0" but still saves "".
        EXPECT_EQ(choice.value(), c.cell) << "an untouched list keeps the stored cell";
    }
    // A list the user changes stores the entry's value; back on the first entry, the cell.
    SongChoice capo = SongDialog::capoChoice("");
    EXPECT_EQ(capo.valueAt(5), "5");
    EXPECT_EQ(capo.valueAt(0), "");
    SongChoice rating = SongDialog::ratingChoice("7");
    EXPECT_EQ(rating.valueAt(0), "0");
    EXPECT_EQ(rating.valueAt(5), "5");
}

TEST_F(SongDialogTest, FilledFromARowAndForANewSong) {
    // A 64-character name checks that the dialog state keeps long names whole.
    const QString longName(64, u'N');
    const StringTable t = songs({{{SongColumn::Name, longName},
                                  {SongColumn::Artist, "A"},
                                  {SongColumn::Tempo, "2000"},
                                  {SongColumn::DB, "[C]text"},
                                  {SongColumn::Capo, ""},
                                  {SongColumn::TonalityMP3, "Am"},
                                  {SongColumn::IDPlayList, "id"}}});
    // forSong reads row 1. The song text and playlist identity are left empty in the fields, and
    // the tempo is parsed to an int.
    const SongDialogState edit = SongDialogState::forSong(t, 1, {"Default"});
    EXPECT_FALSE(edit.newSong);
    EXPECT_EQ(edit.fields[SongColumn::Name], longName) << "a long name is shown whole";
    EXPECT_EQ(edit.fields[SongColumn::DB], "") << "the song text is not the dialog's";
    EXPECT_EQ(edit.fields[SongColumn::IDPlayList], "");
    EXPECT_EQ(edit.tempo, 2000);
    EXPECT_EQ(edit.key.value(), "Am");
    EXPECT_EQ(edit.capo.value(), "");

    // A new song starts with tempo 100 and every list on its first entry; those entries save "0",
    // except look, whose first entry is empty.
    const SongDialogState fresh = SongDialogState::forNewSong(t, {"Default"});
    EXPECT_TRUE(fresh.newSong);
    EXPECT_EQ(fresh.tempo, 100);
    EXPECT_EQ(fresh.fields[SongColumn::Name], "");
    for (const SongChoice* c :
         {&fresh.capo, &fresh.key, &fresh.rating, &fresh.columns, &fresh.look})
        EXPECT_EQ(c->index, 0);
    EXPECT_EQ(fresh.capo.value(), "0");
    EXPECT_EQ(fresh.rating.value(), "0");
    EXPECT_EQ(fresh.columns.value(), "0");
    EXPECT_EQ(fresh.look.value(), "");
    EXPECT_EQ(SongDialog::title(true), "Nová píseň");
    EXPECT_EQ(SongDialog::title(false), "Vlastnosti písně");

    // A stored tempo is read by SongValues::tempo (its cases: SongValuesTest).
    const SongDialogState zero =
        SongDialogState::forSong(songs({{{SongColumn::Tempo, "0"}}}), 1, {"Default"});
    // A stored tempo of 0 falls back to the default 100.
    EXPECT_EQ(zero.tempo, 100);
}

TEST_F(SongDialogTest, ArtistListComesFromTheSongsOnly) {
    // Runs in two languages because the artist column's header text differs between them, and the
    // list must leave out the header row whatever its text.
    for (const char* language : {"Czech", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const QString header = SongList::songHeaderTexts()[column(SongColumn::Artist)];
        const StringTable plain = songs({{{SongColumn::Artist, "beta"}},
                                         {{SongColumn::Artist, "Alpha"}},
                                         {{SongColumn::Artist, "ALPHA"}},
                                         {{SongColumn::Artist, "  "}},
                                         {{SongColumn::Artist, "Čáp"}}});
        // Blank artists are dropped, and the case variants collapse to the spelling met first, so
        // ALPHA goes and Alpha stays.
        EXPECT_EQ(SongDialog::artistList(plain), QStringList({"Alpha", "beta", "Čáp"}));
        EXPECT_FALSE(SongDialog::artistList(plain).contains(header));
        // A real artist named like the header stays.
        const StringTable named = songs({{{SongColumn::Artist, header}}});
        EXPECT_EQ(SongDialog::artistList(named), QStringList({header}));
    }
    const StringTable groups = songs(
        {{{SongColumn::List, "Rock"}}, {{SongColumn::List, " "}}, {{SongColumn::List, "Folk"}}});
    // groupList drops a blank group the same way and puts Folk before Rock.
    EXPECT_EQ(SongDialog::groupList(groups), QStringList({"Folk", "Rock"}));
}

TEST_F(SongDialogTest, SaveChecksRunInOrderOnRealFiles) {
    touch(folder.path("MP3", "top.mp3"));
    touch(folder.path("MP3", "sub/deep.mp3"));
    touch(folder.path("FILE", "sheet.pdf"));
    // This file is outside both media folders, so it can be reached only by an absolute path.
    touch(folder.path("elsewhere", "abs.mp3"));
    // A folder named like an MP3 file, showing that the check needs an actual file.
    QDir().mkpath(folder.path("MP3", "dir.mp3"));
    // A file below the working directory is not a file of the MP3 folder.
    const QString previous = QDir::currentPath();
    QDir().mkpath(folder.path("cwd"));
    touch(folder.path("cwd", "loose.mp3"));
    // The working directory is process-wide, so it is restored after the cases.
    QDir::setCurrent(folder.path("cwd"));

    const struct {
        const char* what;
        std::vector<std::pair<SongColumn, QString>> set;
        // The code check returns; 0 lets the save go ahead. A case that fails two checks gets the
        // earlier check's code, which fixes the order: required fields, then the MP3, then the
        // file, then the group characters.
        int refusal;
    } cases[] = {
        {"valid", {}, 0},
        {"no name", {{SongColumn::Name, ""}}, 100000258},
        {"no artist", {{SongColumn::Artist, ""}}, 100000258},
        {"no group", {{SongColumn::List, ""}}, 100000258},
        {"group a single space", {{SongColumn::List, " "}}, 100000258},
        {"tempo 0", {{SongColumn::Tempo, "0"}}, 100000258},
        {"required before MP3", {{SongColumn::Name, ""}, {SongColumn::MP3, "none.mp3"}}, 100000258},
        {"MP3 in MP3/", {{SongColumn::MP3, "top.mp3"}}, 0},
        {"MP3 in a sub-folder, backslash", {{SongColumn::MP3, "sub\\deep.mp3"}}, 0},
        {"MP3 by absolute path", {{SongColumn::MP3, folder.path("elsewhere", "abs.mp3")}}, 0},
        {"MP3 missing", {{SongColumn::MP3, "none.mp3"}}, 100000263},
        {"MP3 case differs", {{SongColumn::MP3, "TOP.mp3"}}, 100000263},
        {"MP3 is a folder", {{SongColumn::MP3, "dir.mp3"}}, 100000263},
        {"MP3 only below the working directory", {{SongColumn::MP3, "loose.mp3"}}, 100000263},
        {"MP3 before file", {{SongColumn::MP3, "none.mp3"}, {SongColumn::File, "none"}}, 100000263},
        {"file in FILE/", {{SongColumn::File, "sheet.pdf"}}, 0},
        {"file missing", {{SongColumn::File, "top.mp3"}}, 100000264},
        {"file before group characters",
         {{SongColumn::File, "none"}, {SongColumn::List, "a.b"}},
         100000264},
        {"group with a space", {{SongColumn::List, "Rock Pop"}}, 100000259},
        {"group with a section sign", {{SongColumn::List, "a§"}}, 100000259},
        {"group with Czech letters", {{SongColumn::List, "Čeština"}}, 0},
    };
    for (const auto& c : cases) {
        SongFields f = valid();
        for (const auto& [col, value] : c.set)
            f[col] = value;
        // An empty original, as for a new song; the refusals here depend only on the fields.
        EXPECT_EQ(SongDialog::check(f, SongFields(), true).refusal, c.refusal) << c.what;
    }
    QDir::setCurrent(previous);

    // Each character is placed after an x, so it is found in a later position, not only first.
    for (QChar ch : QStringLiteral(" !^*(){}[]\\/?<>:;~$|+.\u00A7#%&,\"@"))
        EXPECT_TRUE(SongDialog::hasForbiddenGroupCharacter(QString(u'x') + ch))
            << int(ch.unicode());
    // Underscore, hyphen, digits and an apostrophe are allowed.
    EXPECT_FALSE(SongDialog::hasForbiddenGroupCharacter("Folk_Rock-2'"));
}

TEST_F(SongDialogTest, ChangingNameOrArtistOfAnUnsavedDatabaseAsksFirst) {
    SongFields original = valid();
    SongFields renamed = valid();
    renamed[SongColumn::Name] = "Other";
    SongFields tempo = valid();
    tempo[SongColumn::Tempo] = "120";
    SongFields reartisted = valid();
    reartisted[SongColumn::Artist] = "Other";
    SongFields noArtistBefore = valid();
    noArtistBefore[SongColumn::Artist] = "";

    // A question is asked only when the name or the artist changes while the third argument is
    // true; the cases below show an empty original or an original without an artist asks nothing.
    EXPECT_TRUE(SongDialog::check(renamed, original, true).askBeforeSave);
    EXPECT_TRUE(SongDialog::check(reartisted, original, true).askBeforeSave);
    EXPECT_FALSE(SongDialog::check(renamed, original, false).askBeforeSave) << "saved database";
    EXPECT_FALSE(SongDialog::check(tempo, original, true).askBeforeSave) << "name kept";
    EXPECT_FALSE(SongDialog::check(renamed, SongFields(), true).askBeforeSave) << "new song";
    EXPECT_FALSE(SongDialog::check(renamed, noArtistBefore, true).askBeforeSave);
    // Fields that are refused give no question, only the refusal.
    EXPECT_FALSE(SongDialog::check(SongFields(), original, true).askBeforeSave)
        << "a refusal asks nothing";
}

TEST_F(SongDialogTest, BrowsedFilesAreStoredRelativeToTheirMediaFolder) {
    const QString mp3 = folder.path("MP3");
    QDir().mkpath(mp3 + "/Live/2020");
    const struct {
        QString chosen;
        QString stored;
    } cases[] = {
        {mp3 + "/song.mp3", "song.mp3"},
        {mp3 + "/Live/2020/song.mp3", "Live/2020/song.mp3"},
        {mp3 + "/Live/../song.mp3", "song.mp3"},
        {folder.path("MP3x", "song.mp3"), folder.path("MP3x", "song.mp3")},
        {folder.path("mp3", "song.mp3"), folder.path("mp3", "song.mp3")},
        {folder.path("FILE", "song.mp3"), folder.path("FILE", "song.mp3")},
        {"/music/song.mp3", "/music/song.mp3"},
    };
    // Only paths inside the MP3 folder become relative, with ".." folded away. A sibling whose
    // name starts with MP3, a lowercase mp3 folder and the FILE folder all keep the full path.
    for (const auto& c : cases)
        EXPECT_EQ(SongFilePaths::storedPath(SongFilePaths::Kind::MP3, c.chosen), c.stored)
            << c.chosen.toStdString();
    // The same folder reached through a link is still the MP3 folder.
    ASSERT_TRUE(QFile::link(mp3, folder.path("linked")));
    touch(mp3 + "/Live/x.mp3");
    EXPECT_EQ(
        SongFilePaths::storedPath(SongFilePaths::Kind::MP3, folder.path("linked", "Live/x.mp3")),
        "Live/x.mp3");
    // resolve turns the stored backslash form into a path under the MP3 folder, and exists finds
    // that file.
    EXPECT_EQ(SongFilePaths::resolve(SongFilePaths::Kind::MP3, "Live\\x.mp3"), mp3 + "/Live/x.mp3");
    EXPECT_TRUE(SongFilePaths::exists(SongFilePaths::Kind::MP3, "Live\\x.mp3"));
    // Containment is exact and canonical: a "mp3" folder or a way out through ".." is outside.
    touch(folder.path("mp3", "y.mp3"));
    touch(folder.path("SETTINGS", "Settings.ini"));
    const QString escaped =
        SongFilePaths::resolve(SongFilePaths::Kind::MP3, "..\\SETTINGS\\Settings.ini");
    EXPECT_EQ(escaped, folder.path("SETTINGS", "Settings.ini"));
    EXPECT_FALSE(SongFilePaths::isInside(mp3, escaped));
    EXPECT_FALSE(SongFilePaths::isInside(mp3, folder.path("mp3", "y.mp3")));
    EXPECT_TRUE(SongFilePaths::isInside(mp3, folder.path("linked", "Live/x.mp3")));
    EXPECT_FALSE(SongFilePaths::isInside(mp3, mp3)) << "the folder itself is not inside";
}

TEST_F(SongDialogTest, NewSongsNumberFromOneInAnEmptyDatabase) {
    int next = 0;
    // IDs come from the counter and the clock function is left empty; the source is reset below so
    // later tests get the default back.
    setPlaylistIdSource({[&next] { return ++next; }, {}});
    StringTableModel model;
    // An empty database: the header row and no songs.
    StringTable empty(SongColumnCount, 1);
    SongList::writeSongHeader(empty);
    model.setTable(empty);
    // highest carries the largest ID handed out. appendSong raises it and returns the new song's
    // row.
    int highest = 0;
    SongFields f = valid();
    f[SongColumn::Note] = "note";
    f[SongColumn::Vzhled] = "Jazz";
    // The song text given in the fields is not written; a new song's text starts empty.
    f[SongColumn::DB] = "ignored";
    const int first = SongRecords::appendSong(model, f, highest);
    const int second = SongRecords::appendSong(model, f, highest);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(model.cell(0, 1), "1");
    EXPECT_EQ(model.cell(0, 2), "2");
    EXPECT_EQ(highest, 2);
    EXPECT_EQ(model.cell(column(SongColumn::Note), 1), "note");
    EXPECT_EQ(model.cell(column(SongColumn::Vzhled), 1), "Jazz");
    EXPECT_EQ(model.cell(column(SongColumn::DB), 1), "") << "the song text starts empty";
    EXPECT_EQ(model.cell(column(SongColumn::Karaoke), 1), "");
    // Column 18 holds the playlist identity drawn from the counter, 1 then 2, padded to nine
    // digits.
    EXPECT_TRUE(model.cell(18, 1).startsWith("000000001_"));
    EXPECT_TRUE(model.cell(18, 2).startsWith("000000002_"));
    setPlaylistIdSource({});

    // The blank song that stands in for an empty list keeps 1; the next song gets 2.
    StringTable blank(SongColumnCount, 2);
    SongList::writeSongHeader(blank);
    blank.setCell(0, 1, "1");
    model.setTable(blank);
    // With one blank song and highest at 1, the next song gets 2 rather than reusing 1.
    highest = 1;
    EXPECT_EQ(model.cell(0, SongRecords::appendSong(model, f, highest)), "2");
    // An ID above the remembered highest one is never repeated.
    model.setCell(0, 2, "40");
    EXPECT_EQ(model.cell(0, SongRecords::appendSong(model, f, highest)), "41");
}

TEST_F(SongDialogTest, EditingWritesOnlyTheDialogsColumnsAndRatingsAreChecked) {
    StringTableModel model;
    // Besides the name, the row holds song text, karaoke and identity cells that editing must
    // keep.
    model.setTable(songs({{{SongColumn::Name, "Old"},
                           {SongColumn::DB, "text"},
                           {SongColumn::Karaoke, "100"},
                           {SongColumn::IDPlayList, "id"}}}));
    SongFields f = valid();
    f[SongColumn::DB] = "not written";
    f[SongColumn::IDPlayList] = "not written";
    // applyEdit writes the dialog's fields to row 1; the ID, song text, karaoke and playlist
    // identity keep their stored values even though f carries other text for DB and IDPlayList.
    SongRecords::applyEdit(model, 1, f);
    const QStringList row = model.gridRowCells(1);
    EXPECT_EQ(row[column(SongColumn::Id)], "1");
    EXPECT_EQ(row[column(SongColumn::Name)], "Song");
    EXPECT_EQ(row[column(SongColumn::Tempo)], "100");
    EXPECT_EQ(row[column(SongColumn::DB)], "text");
    EXPECT_EQ(row[column(SongColumn::Karaoke)], "100");
    EXPECT_EQ(row[column(SongColumn::IDPlayList)], "id");

    const int rating = column(SongColumn::Evaluation);
    for (const char* value : {"0", "3", "5"}) {
        EXPECT_TRUE(SongRecords::NastavHodnoceni(model, 1, value));
        EXPECT_EQ(model.cell(rating, 1), value);
    }
    // Only "0" to "5" are accepted; "6", an empty text, "-1" and "3 " with a trailing space are
    // refused.
    for (const char* value : {"6", "", "-1", "3 "})
        EXPECT_FALSE(SongRecords::NastavHodnoceni(model, 1, value)) << value;
    // Row 0 is the header and row 2 is past the single song, so both are refused.
    EXPECT_FALSE(SongRecords::NastavHodnoceni(model, 0, "1")) << "the header is no song";
    EXPECT_FALSE(SongRecords::NastavHodnoceni(model, 2, "1"));
    // Refused calls change nothing: the rating stays at the last accepted "5" and the header keeps
    // its text.
    EXPECT_EQ(model.cell(rating, 1), "5");
    EXPECT_EQ(model.cell(rating, 0), SongList::songHeaderTexts()[rating]);
}

} // namespace
