/*
 * Pins down how ChordNames turns a naming system into the twelve key-box names, where system 4
 * builds them from six per-note choices. It also covers how a note name is read back to a number
 * from 0 to 11, or -1, and what a written "B" means under each system. The settings tests check
 * that TranspositionSettings saves and loads through the settings file under a TempProgramFolder,
 * with ScriptedDialogs recording any message shown. The captions test needs a language table
 * loaded by ZvolJazyk before systemCaptions and separatorNames are read.
 */
#include "songtext/ChordNames.h"

#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Joining with single spaces lets a whole twelve-name list be compared as one readable string.
QString joined(const QStringList& names) {
    return names.join(' ');
}

} // namespace

TEST(ChordNames, KeyBoxNamesOfTheFourFixedSystems) {
    // Systems 0 and 2 spell the black keys with sharps and systems 1 and 3 with flats. Note 11 is
    // H in systems 0 and 1 and B in systems 2 and 3.
    EXPECT_EQ(joined(ChordNames::keyBoxNames(0)), "C C# D D# E F F# G G# A A# H");
    EXPECT_EQ(joined(ChordNames::keyBoxNames(1)), "C Db D Eb E F Gb G Ab A Bb H");
    EXPECT_EQ(joined(ChordNames::keyBoxNames(2)), "C C# D D# E F F# G G# A A# B");
    EXPECT_EQ(joined(ChordNames::keyBoxNames(3)), "C Db D Eb E F Gb G Ab A Bb B");
}

TEST(ChordNames, OwnChoiceNamesEachVariableNote) {
    // In system 4 the six choices name notes 1, 3, 6, 8, 10 and 11, in that order. Here {0, 2, 1,
    // 2, 2, 0} picks C#, Es, Gb, As, B and H, so note 10 has the names A#, Bb, B and note 11 has
    // H, B.
    EXPECT_EQ(joined(ChordNames::keyBoxNames(4, {0, 2, 1, 2, 2, 0})),
              "C C# D Es E F Gb G As A B H");
    // Choice 0 for note 11 gives H and choice 1 gives B, as the second row shows with A# for note
    // 10 and B for note 11.
    EXPECT_EQ(joined(ChordNames::keyBoxNames(4, {1, 1, 0, 0, 0, 1})),
              "C Db D Eb E F F# G G# A A# B");
    // An out-of-range choice counts as the first name.
    EXPECT_EQ(joined(ChordNames::keyBoxNames(4, {7, -1, 1, 1, 1, 1})),
              "C C# D D# E F Gb G Ab A Bb B");
}

// What "B" means follows from the names given to notes 10 and 11. If note 11 is named B, it reads
// as H (11). If note 10 is named B, it reads as B-flat (10). If neither is named B, it is
// Unreadable. The four fixed systems are settled by whether they end in H or B.
TEST(ChordNames, MeaningOfBBySystem) {
    struct Case {
        int system;
        std::array<int, 6> own;
        ChordNames::BMeaning meaning;
        int number;
    } cases[] = {
        {0, {1, 1, 1, 1, 1, 1}, ChordNames::BMeaning::BFlat, 10},
        {1, {1, 1, 1, 1, 1, 1}, ChordNames::BMeaning::BFlat, 10},
        {2, {1, 1, 1, 1, 1, 1}, ChordNames::BMeaning::H, 11},
        {3, {1, 1, 1, 1, 1, 1}, ChordNames::BMeaning::H, 11},
        {4, {1, 1, 1, 1, 1, 1}, ChordNames::BMeaning::H, 11},          // 10 Bb, 11 B
        {4, {1, 1, 1, 1, 2, 0}, ChordNames::BMeaning::BFlat, 10},      // 10 B, 11 H
        {4, {1, 1, 1, 1, 1, 0}, ChordNames::BMeaning::Unreadable, 10}, // 10 Bb, 11 H
        {4, {1, 1, 1, 1, 0, 0}, ChordNames::BMeaning::Unreadable, 10}, // 10 A#, 11 H
    };
    for (const Case& c : cases) {
        TranspositionSettings s;
        s.system = c.system;
        s.ownChoice = c.own;
        EXPECT_EQ(ChordNames::bMeaning(s), c.meaning) << c.system;
        // In the Unreadable cases noteNumber still returns 10, so only bMeaning can tell an
        // unreadable "B" apart from a B-flat.
        EXPECT_EQ(ChordNames::noteNumber("B", s), c.number) << c.system;
    }
}

// Uses default settings and leaves "B" out, since its number depends on the system. Matching is
// case-sensitive: lower-case "c" gives -1 just like "X". Es and As are read as well as the sharp
// and flat spellings.
TEST(ChordNames, NoteNumbersOfEveryNameRead) {
    const TranspositionSettings s;
    const QList<QPair<QString, int>> names{
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3}, {"Es", 3},
        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8}, {"Ab", 8},
        {"As", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"H", 11}, {"X", -1}, {"c", -1}};
    for (const auto& [name, number] : names)
        EXPECT_EQ(ChordNames::noteNumber(name, s), number) << name.toStdString();
}

// How the song view names them in each naming system: SongRendererTest.
TEST(ChordNames, Mp3KeyNamesAreTheTwelveKeysInNoteOrder) {
    // Index 10 holds all three spellings of that note, joined with slashes, so the list does not
    // depend on the chosen naming system.
    EXPECT_EQ(ChordNames::mp3KeyNames().size(), 12);
    EXPECT_EQ(ChordNames::mp3KeyNames().at(10), "A#/Bb/B");
}

// A missing file loads as a default-constructed TranspositionSettings with no dialog. Once
// KontrolaNastaveni has written the file, system 1 is expected, both transpose flags on and
// povoltranspo off. A save then round-trips every field, including the own choices and oddznak.
TEST(ChordNames, SettingsRoundTripAndDefaults) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString file = SettingsFile::path();
    // A missing file gives the defaults without a message.
    EXPECT_EQ(TranspositionSettings::load(file), TranspositionSettings());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    ASSERT_TRUE(KontrolaNastaveni(file));
    const TranspositionSettings defaults = TranspositionSettings::load(file);
    EXPECT_EQ(defaults.system, 1);
    EXPECT_TRUE(defaults.transpotony);
    EXPECT_TRUE(defaults.transpoKap);
    EXPECT_FALSE(defaults.povoltranspo);

    TranspositionSettings s;
    s.system = 4;
    s.ownChoice = {0, 2, 0, 2, 2, 0};
    s.povoltranspo = true;
    s.transpotony = false;
    s.transpoKap = false;
    s.oddznak = 2;
    ASSERT_TRUE(s.save(file));
    EXPECT_EQ(TranspositionSettings::load(file), s);
    // The fallbacks -1 and true differ from the saved values, so a key that is missing in the
    // Nastaveni section fails these checks instead of passing by chance.
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "Transpozicenas51", -1), 2);
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "Transpozicenas", -1), 4);
    EXPECT_FALSE(ReadBoolC(file, "Nastaveni", "Transpotony", true));
}

TEST(ChordNames, SystemCaptionsCarryTheNoteSequences) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // Captions come from the language table, so the settings file must exist and ZvolJazyk must
    // return a table before systemCaptions is called.
    ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
    auto table = ZvolJazyk(SettingsFile::path());
    ASSERT_NE(table, nullptr);
    const QStringList captions = ChordNames::systemCaptions();
    // There is one caption per system, own choice included. Each caption is a translated label,
    // then " - # >> " or " - b >> ", then the twelve names joined by " - ".
    ASSERT_EQ(captions.size(), 5);
    EXPECT_EQ(captions[0],
              NM(100000239) + " - # >> C - C# - D - D# - E - F - F# - G - G# - A - A# - H");
    EXPECT_TRUE(captions[3].endsWith(" - b >> C - Db - D - Eb - E - F - Gb - G - Ab - A - Bb - B"));
    EXPECT_FALSE(NM(100000241).isEmpty());
    // Three separators: a translated entry first, then the literal "-" and "*".
    EXPECT_EQ(ChordNames::separatorNames(), (QStringList{NM(100000242), "-", "*"}));
}
