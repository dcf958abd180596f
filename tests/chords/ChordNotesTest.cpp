// String notes, their labels and the play string of a chord.
#include "chords/ChordNotes.h"

#include "chords/ChordInstrument.h"

#include <gtest/gtest.h>

using namespace ChordNoteRules;

namespace {
QStringList labels(const ChordNotes& n) {
    return QStringList(n.labels.begin(), n.labels.end());
}
} // namespace

TEST(ChordNotes, GuitarCPlaysTheDocumentedNoteString) {
    const auto& guitar = ChordInstrument::byIndex(0);
    const ChordNotes notes = notesOf(guitar, u"332010", 1, false);
    EXPECT_EQ(labels(notes), QStringList({"G2", "C3", "E3", "G3", "C4", "E4"}));
    EXPECT_EQ(noteString(guitar, notes),
              "I24,35;G3,C4,E4,G4,C5,E5,100;I24,5;G3;130,C4;130,E4;130,G4;130,C5;130,E5;130");
}

TEST(ChordNotes, SilentStringsAndOtherInstrumentsLeaveTheirNotesOut) {
    const auto& banjo = ChordInstrument::byIndex(3);
    // Positions 1 and 2 hold "0" in the delivered banks but have no string.
    const ChordNotes notes = notesOf(banjo, u"006000", 1, false);
    EXPECT_EQ(labels(notes), QStringList({"", "", "", "G3", "B3", "D4"}));
    EXPECT_EQ(noteString(banjo, notes), "I107,35;G4,B4,D5,100;I107,5;G4;130,B4;130,D5;130");
    const ChordNotes none = notesOf(ChordInstrument::byIndex(0), u"666666", 1, false);
    EXPECT_FALSE(none.anySounds());
    EXPECT_EQ(noteString(ChordInstrument::byIndex(0), none), "");
}

TEST(ChordNotes, BaseFretRowsAndTheHNaming) {
    const auto& guitar = ChordInstrument::byIndex(0);
    // Base fret 20, row 5: fret 24 of each tuning.
    EXPECT_EQ(labels(notesOf(guitar, u"555555", 20, false)),
              QStringList({"E4", "A4", "D5", "G5", "B5", "E6"}));
    // With "H" naming a stopped B string reads C4, an open one H3; "A#" stays.
    EXPECT_EQ(labels(notesOf(guitar, u"113331", 1, true)),
              QStringList({"F2", "A#2", "F3", "A#3", "D4", "F4"}));
    EXPECT_EQ(labels(notesOf(guitar, u"600010", 1, true)),
              QStringList({"", "A2", "D3", "G3", "C4", "E4"}));
    EXPECT_EQ(labels(notesOf(guitar, u"000000", 1, true))[4], "H3");
    EXPECT_EQ(withH("B3"), "H3");
    EXPECT_EQ(withH("A#3"), "A#3");
    // The ukulele "A": G string at fret 2, C string at fret 1.
    EXPECT_EQ(labels(notesOf(ChordInstrument::byIndex(1), u"662100", 1, false)),
              QStringList({"", "", "A2", "C#3", "E3", "A3"}));
}
