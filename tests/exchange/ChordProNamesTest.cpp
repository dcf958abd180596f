// Chord names between ChordPro's English (or German) spelling and the five naming systems.
#include "exchange/ChordProNames.h"

#include <gtest/gtest.h>

namespace {

using ChordProNames::FileNaming;

TranspositionSettings systemOf(int system, std::array<int, 6> ownChoice = {1, 1, 1, 1, 1, 1}) {
    TranspositionSettings settings;
    settings.system = system;
    settings.ownChoice = ownChoice;
    return settings;
}

// Own choice with the Czech tradition: "B" for B flat, "H" for B natural.
const std::array<int, 6> CzechBH{1, 2, 1, 2, 2, 0};
// Own choice naming B flat "Bb" and B natural "H": a "B" is no note there.
const std::array<int, 6> NoB{1, 1, 1, 1, 1, 0};

struct ImportCase {
    TranspositionSettings system;
    FileNaming file;
    QString chord;
    QString expected;
};

TEST(ChordProNames, FileChordsTakeTheSystemsNamesForBNaturalAndBFlat) {
    const QList<ImportCase> cases{
        // English files: "B" is B natural, "Bb" B flat.
        {systemOf(0), FileNaming::English, "B7", "H7"},
        {systemOf(0), FileNaming::English, "Bbm/D", "A#m/D"},
        {systemOf(1), FileNaming::English, "B", "H"},
        {systemOf(1), FileNaming::English, "Bb", "Bb"},
        {systemOf(1), FileNaming::English, "G/B", "G/H"},
        {systemOf(2), FileNaming::English, "Bm", "Bm"},
        {systemOf(2), FileNaming::English, "Bb", "A#"},
        {systemOf(3), FileNaming::English, "B", "B"},
        {systemOf(3), FileNaming::English, "Bbmaj7", "Bbmaj7"},
        {systemOf(4, CzechBH), FileNaming::English, "B", "H"},
        {systemOf(4, CzechBH), FileNaming::English, "Bb7", "B7"},
        {systemOf(4, NoB), FileNaming::English, "B", "H"},
        {systemOf(4, NoB), FileNaming::English, "Bb", "Bb"},
        // Other spellings stay as written when the system reads them alike.
        {systemOf(1), FileNaming::English, "C#m", "C#m"},
        {systemOf(0), FileNaming::English, "Ebsus4", "Ebsus4"},
        {systemOf(1), FileNaming::English, "Esus4", "Esus4"},
        {systemOf(1), FileNaming::English, "A#/C", "A#/C"},
        // What the file does not read as a note stays as written.
        {systemOf(1), FileNaming::English, "Hm", "Hm"},
        {systemOf(1), FileNaming::English, "N.C.", "N.C."},
        {systemOf(1), FileNaming::English, "Cb", "Cb"},
        {systemOf(1), FileNaming::English, "am", "am"},
        {systemOf(1), FileNaming::English, "(", "("},
        {systemOf(1), FileNaming::English, "*Riff", "*Riff"},
        // German files: "H" is B natural, "B" is B flat.
        {systemOf(1), FileNaming::German, "H7", "H7"},
        {systemOf(1), FileNaming::German, "B", "Bb"},
        {systemOf(2), FileNaming::German, "H", "B"},
        {systemOf(2), FileNaming::German, "B/D", "A#/D"},
        {systemOf(4, CzechBH), FileNaming::German, "B", "B"},
        {systemOf(4, CzechBH), FileNaming::German, "Es", "Es"},
    };
    for (const ImportCase& c : cases)
        EXPECT_EQ(ChordProNames::toSystem(c.chord, c.file, c.system), c.expected)
            << "system " << c.system.system << ": " << c.chord.toStdString();
}

struct ExportCase {
    TranspositionSettings system;
    QString chord;
    QString expected;
};

TEST(ChordProNames, SystemChordsBecomeEnglishNames) {
    const QList<ExportCase> cases{
        {systemOf(0), "Hmi", "Bmi"},      {systemOf(0), "B", "Bb"},
        {systemOf(1), "H7/F#", "B7/F#"},  {systemOf(1), "B", "Bb"},
        {systemOf(1), "Es", "Eb"},        {systemOf(1), "As/C", "Ab/C"},
        {systemOf(1), "G/H", "G/B"},      {systemOf(1), "Essus4", "Ebsus4"},
        {systemOf(1), "Asus2", "Asus2"},  {systemOf(2), "B", "B"},
        {systemOf(2), "A#", "A#"},        {systemOf(3), "Bb", "Bb"},
        {systemOf(3), "B7", "B7"},        {systemOf(4, CzechBH), "B", "Bb"},
        {systemOf(4, CzechBH), "H", "B"}, {systemOf(4, NoB), "B", "B"}, // unreadable: as written
        {systemOf(1), "[", "["},          {systemOf(1), "-", "-"},
        {systemOf(1), "G{2}", "G{2}"},    {systemOf(1), "Ami/G", "Ami/G"},
    };
    for (const ExportCase& c : cases)
        EXPECT_EQ(ChordProNames::toEnglish(c.chord, c.system), c.expected)
            << "system " << c.system.system << ": " << c.chord.toStdString();
}

} // namespace
