// The music content of the theory windows checked against tables the test computes itself with
// pitch-class arithmetic: fret names, scales, chord types, the circle of fifths, ear training,
// and the settings these windows keep.
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/TempProgramFolder.h"
#include "theory/CircleOfFifths.h"
#include "theory/EarTraining.h"
#include "theory/Fretboard.h"
#include "theory/Intervals.h"
#include "theory/ScaleType.h"
#include "theory/TheoryNotes.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The test's own note arithmetic.
const QStringList Czech{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "H"};
// Generator spells the same twelve pitch classes with sharps and "B" for 11. The test uses it for
// the strings sent to the sound side, such as play strings and answers. Czech gives the shown
// names instead, with "Bb" at 10 and "H" at 11.
const QStringList Generator{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Folds any integer, negatives included, into 0..11. For -1, -1 % 12 is -1 in C++, plus 12 gives
// 11, and % 12 keeps 11. For 14 the result is 2.
int pc(int semitones) {
    return ((semitones % 12) + 12) % 12;
}
// Indexes a twelve-name list by pitch class, so name(13) is "C#" and name(-2) is "Bb" with the
// default Czech list.
QString name(int semitones, const QStringList& names = Czech) {
    return names[pc(semitones)];
}
// MIDI number in the project's numbering (C4 = 48): 12 × octave + semitone.
int midi(int semitone, int octave) {
    // midi(4, 4) = 52 is the guitar's string 1. Dividing by 12 recovers the octave, and pc()
    // recovers the semitone.
    return 12 * octave + semitone;
}

} // namespace

// Rebuilds every fret name of the three tunings from midi() and name() and compares it with
// Fretboard's lists.
TEST(Fretboard, EveryFretOfEveryStandardTuningNamesTheNoteAboveTheOpenString) {
    // instrument is the index passed to Fretboard::instrument, and tuning runs from string 1 to
    // the last string.
    struct Case {
        int instrument;
        QList<std::pair<int, int>> tuning; // semitone, octave of string 1..n
    };
    const QList<Case> cases{
        {0, {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}}},
        {1, {{7, 2}, {2, 2}, {9, 1}, {4, 1}}},
        {2, {{7, 2}, {2, 2}, {9, 1}, {4, 1}, {11, 0}}},
    };
    // Both lists are asserted to hold 120 entries, ten octaves of twelve. fretPitches() returns
    // indexes into them.
    const QStringList pitches = Fretboard::pitchList(Czech);
    const QStringList names = Fretboard::nameList(Czech);
    ASSERT_EQ(pitches.size(), 120);
    ASSERT_EQ(names.size(), 120);
    for (const Case& c : cases) {
        const FretboardInstrument& instrument = Fretboard::instrument(c.instrument);
        // The string count must match first, because the loop below indexes c.tuning by the
        // instrument's own count.
        ASSERT_EQ(instrument.strings, c.tuning.size());
        for (int s = 0; s < instrument.strings; ++s) {
            const auto [note, octave] = c.tuning[s];
            EXPECT_EQ(instrument.notes[s], note);
            EXPECT_EQ(instrument.octaves[s], octave);
            // frets[k - 1] is fret k, since the open string is not in the list, so k runs 1..16.
            const auto frets = Fretboard::fretPitches(note, octave);
            for (int k = 1; k <= 16; ++k) {
                // Worked case: guitar string 1 is midi 52. At fret 5 that gives 57, name(57) is
                // "A" and 57 / 12 is 4, so the expected label is "A4".
                const int absolute = midi(note, octave) + k;
                const QString expected = name(absolute) + QString::number(absolute / 12);
                EXPECT_EQ(pitches[frets[k - 1]], expected) << c.instrument << " " << s << " " << k;
                EXPECT_EQ(names[frets[k - 1]], name(absolute));
            }
        }
    }
    // String 1 of the guitar: F, F#, G ... G# at fret 16.
    const auto e4 = Fretboard::fretPitches(4, 4);
    // 52 + 1 = 53, pitch class 5, "F".
    EXPECT_EQ(names[e4[0]], "F");
    // 52 + 16 = 68, pitch class 8, "G#".
    EXPECT_EQ(names[e4[15]], "G#");
    // Out-of-range instrument indexes count as the nearer end.
    EXPECT_EQ(Fretboard::instrument(-3).strings, 6);
    EXPECT_EQ(Fretboard::instrument(9).strings, 5);
}

// The label octave and the played octave differ by one. Pitch index (4, 2) plays "E3" and (11, 0)
// plays "B1".
TEST(Fretboard, PlayedNotesAreOneOctaveAboveTheLabelAndBFollowsTheKeyNames) {
    EXPECT_EQ(Fretboard::playedNote(Fretboard::pitchIndex(4, 2)), "E3"); // open low E: MIDI 40
    EXPECT_EQ(Fretboard::playedNote(Fretboard::pitchIndex(11, 0)), "B1");
    struct Case {
        QString name;
        QStringList keys;
        QString generator;
    };
    // The two key lists differ only in what index 10 or 11 is called, so one name like "B" must
    // resolve by the list given.
    const QStringList bIsFlat{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"};
    const QStringList bIsNatural{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // "B" is A# where "B" names index 10 and B where it names 11. Flat and "s" spellings resolve
    // to the sharp form, and naturals pass through.
    const QList<Case> cases{
        {"B", bIsFlat, "A#"}, {"H", bIsFlat, "B"}, {"B", bIsNatural, "B"}, {"Bb", Czech, "A#"},
        {"Es", Czech, "D#"},  {"Eb", Czech, "D#"}, {"Db", Czech, "C#"},    {"Gb", Czech, "F#"},
        {"Ab", Czech, "G#"},  {"As", Czech, "G#"}, {"F#", Czech, "F#"},    {"A", Czech, "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TheoryNotes::GetRaelNote(c.name, c.keys), c.generator) << c.name.toStdString();
}

// readSteps takes single digits separated by "-" between "<" and ">", and returns nine slots with
// the unused ones zero.
TEST(Scales, StepsAreReadBetweenTheBracketsAndMalformedTypesFail) {
    using Scales::StepError;
    struct Case {
        QString type;
        std::array<int, 9> steps;
        StepError error;
    };
    // "<12-2>" reads 1, then meets "2" where a separator belongs and stops with 1 and no error.
    // "<3->" stops at the closing bracket after the dash.
    const QList<Case> cases{
        {"dur - interval <2-2-1-2-2-2-1>", {2, 2, 1, 2, 2, 2, 1, 0, 0}, StepError::None},
        {"x - interval <1-1-1-1-1-1-1-1-1-1>", {1, 1, 1, 1, 1, 1, 1, 1, 1}, StepError::None},
        {"x <3->", {3, 0, 0, 0, 0, 0, 0, 0, 0}, StepError::None},
        // A two-digit step is not a step: its second digit sits where a "-" belongs.
        {"x <12-2>", {1, 0, 0, 0, 0, 0, 0, 0, 0}, StepError::None},
        {"x <2-a-1>", {}, StepError::BadCharacter},
        {"x 2-2-1", {}, StepError::NoBrackets},
        {"x >2-2<", {}, StepError::NoBrackets},
        {"", {}, StepError::NoBrackets},
    };
    for (const Case& c : cases) {
        // Preset to a non-None value so that a None case passes only if readSteps writes the
        // error.
        StepError error = StepError::BadCharacter;
        // The failure cases expect an all-zero array together with their error.
        EXPECT_EQ(Scales::readSteps(c.type, &error), c.steps) << c.type.toStdString();
        EXPECT_EQ(error, c.error) << c.type.toStdString();
    }
    // The expectations show a zero dropped inside {2, 1, 0, 4, 9}, yet an empty result for {2, 0,
    // 3} and for a blank name.
    EXPECT_EQ(Scales::makeType("moje", {2, 1, 0, 4, 9}), "moje - interval <2-1-4-9>");
    EXPECT_EQ(Scales::makeType("moje", {2, 0, 3}), "");
    EXPECT_EQ(Scales::makeType(" ", {2, 2}), "");
    // nameOf keeps the text before " - interval".
    EXPECT_EQ(Scales::nameOf("mol harmonická - interval <2-1-2-2-1-3-1>"), "mol harmonická");
}

TEST(Scales, EveryShippedScaleOnEveryRootMatchesTheTestsOwnArithmetic) {
    // The shipped settings text is decrypted with the program's settings password. An empty
    // optional ends the test here.
    const auto text = DeCryptStream(Cipher::settingsPassword(), "Settings");
    ASSERT_TRUE(text.has_value());
    // readTypes takes the scale-type list out of the parsed INI document, in stored order.
    const QStringList types = Scales::readTypes(IniDocument::parse(*text));
    // The shipped list and its semitone patterns, written out here.
    const QList<std::pair<QString, QList<int>>> expected{
        {"dur", {2, 2, 1, 2, 2, 2, 1}},
        {"mol přirozená", {2, 1, 2, 2, 1, 2, 2}},
        {"mol harmonická", {2, 1, 2, 2, 1, 3, 1}},
        {"mol melodická", {2, 1, 2, 2, 2, 2, 1}},
        {"jónská", {2, 2, 1, 2, 2, 2, 1}},
        {"dórská", {2, 1, 2, 2, 2, 1, 2}},
        {"frygická", {1, 2, 2, 2, 1, 2, 2}},
        {"lydická", {2, 2, 2, 1, 2, 2, 1}},
        {"mixolydická", {2, 2, 1, 2, 2, 1, 2}},
        {"aiolská", {2, 1, 2, 2, 1, 2, 2}},
        {"lokrická", {1, 2, 2, 1, 2, 2, 2}},
        {"pentatonika dur", {2, 2, 3, 2, 3}},
        {"pentatonika mol", {3, 2, 2, 3, 2}},
        {"blues", {3, 2, 1, 1, 3, 2}},
        {"celotónová", {2, 2, 2, 2, 2, 2}},
        {"chromatická", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"zmenšená", {2, 1, 2, 1, 2, 1, 2, 1}},
    };
    // Both the count and the order of the shipped types must match the table above.
    ASSERT_EQ(types.size(), expected.size());
    for (int i = 0; i < types.size(); ++i) {
        const auto& [scaleName, steps] = expected[i];
        EXPECT_EQ(Scales::nameOf(types[i]), scaleName);
        Scales::StepError error;
        const auto read = Scales::readSteps(types[i], &error);
        EXPECT_EQ(error, Scales::StepError::None);
        // Each type is rebuilt on all twelve roots from the steps written here, not from the ones
        // read.
        for (int root = 0; root < 12; ++root) {
            QStringList names{name(root)};
            // Play names start in octave 4. at / 12 raises the octave once the running sum passes
            // 11.
            QStringList play{Generator[root] + QString::number(4)};
            int at = root;
            for (int step : steps) {
                at += step;
                names += name(at);
                // Worked case, A (9) with the first type: 9, 11, then 13, which is pitch class 1
                // in octave 4 + 1, "C#5".
                play += Generator[pc(at)] + QString::number(4 + at / 12);
            }
            const Scales::Scale scale = Scales::showScale(root, read, Czech, 4);
            EXPECT_EQ(scale.line, names.join("  ")) << scaleName.toStdString() << root;
            // The tempo ",80;" follows only the first note, and the rest are joined by commas.
            EXPECT_EQ(scale.playString, play.first() + ",80;" + play.mid(1).join(','));
        }
    }
    // C major: C  D  E  F  G  A  H  C, played C4 ... B4, C5.
    const Scales::Scale major = Scales::showScale(0, Scales::readSteps(types[0]), Czech, 4);
    EXPECT_EQ(major.line, "C  D  E  F  G  A  H  C");
    EXPECT_EQ(major.playString, "C4,80;D4,E4,F4,G4,A4,B4,C5");
    // A malformed type shows the root alone.
    const Scales::Scale root = Scales::showScale(2, Scales::readSteps("x <?>"), Czech, 3);
    EXPECT_EQ(root.line, "D");
    EXPECT_EQ(root.playString, "D3");
}

// Some rows share a semitone count; for example "prima zvětšená" and "sekunda malá" are both 1.
TEST(Intervals, TheTableListsEveryIntervalWithItsSemitones) {
    const QList<std::pair<const char*, int>> expected{
        {"prima čistá", 0},      {"prima zvětšená", 1},    {"prima zmenšená", -1},
        {"sekunda velká", 2},    {"sekunda zvětšená", 3},  {"sekunda malá", 1},
        {"sekunda zmenšená", 0}, {"tercie velká", 4},      {"tercie zvětšená", 5},
        {"tercie malá", 3},      {"tercie zmenšená", 2},   {"kvarta čistá", 5},
        {"kvarta zvětšená", 6},  {"kvarta zmenšená", 4},   {"kvinta čistá", 7},
        {"kvinta zvětšená", 8},  {"kvinta zmenšená", 6},   {"sexta velká", 9},
        {"sexta zvětšená", 10},  {"sexta malá", 8},        {"sexta zmenšená", 7},
        {"septima velká", 11},   {"septima zvětšená", 12}, {"septima malá", 10},
        {"septima zmenšená", 9}, {"oktáva čistá", 12},
    };
    ASSERT_EQ(Intervals::rows().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(QString::fromUtf8(Intervals::rows()[i].name),
                  QString::fromUtf8(expected[i].first));
        EXPECT_EQ(Intervals::rows()[i].semitones, expected[i].second) << i;
    }
    // The test requires only that the chosen row has s semitones, not which of the equal rows it
    // is.
    for (int s = 0; s <= 12; ++s)
        EXPECT_EQ(Intervals::rows()[Intervals::rowOfSemitone(s)].semitones, s);
}

TEST(Intervals, ChordTypesSoundTheirCentralEuropeanNotesAndAreRecognisedFromMarks) {
    // Semitones above the root, the test's own reading of each chord type.
    const QList<std::pair<QString, QList<int>>> types{
        {"", {0, 4, 7}},          {"2", {0, 2, 4, 7}},      {"4", {0, 5, 7}},
        {"6", {0, 4, 7, 9}},      {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"+", {0, 4, 8}},         {"-", {0, 4, 6}},         {"7/4", {0, 5, 7, 10}},
        {"7/5-", {0, 4, 6, 10}},  {"7/5+", {0, 4, 8, 10}},  {"9", {0, 4, 7, 10, 2}},
        {"9-", {0, 4, 7, 10, 1}}, {"9+", {0, 4, 7, 10, 3}}, {"13", {0, 4, 7, 10, 2, 9}},
        {"dim", {0, 3, 6, 9}},
    };
    ASSERT_EQ(Intervals::chordTypes().size(), types.size());
    for (int t = 0; t < types.size(); ++t) {
        const auto& [suffix, tones] = types[t];
        for (bool minor : {false, true}) {
            QList<int> expected = tones;
            // Minor turns the major third 4 into 3. Types without a 4, such as "4" and "dim", stay
            // the same in minor.
            const bool third = tones.contains(4);
            if (minor && third)
                expected.replace(expected.indexOf(4), 3);
            // The suffix is kept when the chord is major or has no third. Minor "+" and "-" become
            // "mi5+" and "mi5-", and the rest get "mi", so "" becomes "mi" and "7" becomes "mi7".
            const QString written = !minor || !third                 ? suffix
                                    : suffix == "+" || suffix == "-" ? "mi5" + suffix
                                                                     : "mi" + suffix;
            EXPECT_EQ(Intervals::chordSuffix(t, minor), written);
            // Roots C, F# and Bb cover one-letter, sharp and two-letter Czech flat spellings.
            for (int root : {0, 6, 10}) {
                const auto parsed = Intervals::parseChord(Czech[root] + written);
                ASSERT_TRUE(parsed.has_value()) << (Czech[root] + written).toStdString();
                EXPECT_EQ(parsed->root, root);
                // Sets of pitch classes, so tone order and octave do not matter.
                std::set<int> got, want;
                for (int s : Intervals::chordTones(parsed->chord.type, parsed->chord.minor))
                    got.insert(pc(root + s));
                for (int s : expected)
                    want.insert(pc(root + s));
                EXPECT_EQ(got, want) << (Czech[root] + written).toStdString();
            }
            // The rows that mark the chord name it back.
            const auto match = Intervals::nameChord(Intervals::chordRows(t, minor));
            ASSERT_TRUE(match.has_value());
            std::set<int> named, want;
            for (int s : Intervals::chordTones(match->type, match->minor))
                named.insert(pc(s));
            for (int s : expected)
                want.insert(pc(s));
            EXPECT_EQ(named, want) << written.toStdString();
        }
    }
    // F#7/5-: F#, A#, C, E.
    const auto f = Intervals::parseChord("F#7/5-");
    ASSERT_TRUE(f);
    QStringList notes;
    for (int s : Intervals::chordTones(f->chord.type, f->chord.minor))
        notes += name(f->root + s);
    EXPECT_EQ(notes.join(' '), "F# Bb C E");
    // An unknown suffix and an empty text both parse to nothing.
    EXPECT_FALSE(Intervals::parseChord("Hsus7"));
    EXPECT_FALSE(Intervals::parseChord(""));
    EXPECT_FALSE(Intervals::nameChord({}));
    // Marks that form no chord type name nothing: C, D, F#.
    EXPECT_FALSE(Intervals::nameChord({0, 3, 12}));
}

TEST(Intervals, CountsAreTheDistancesBetweenMarkedTonesByPitch) {
    // One flag per table row, all false to start.
    QList<bool> marked(Intervals::Rows, false);
    // Type 4 is "7" in the list above.
    for (int row : Intervals::chordRows(4, false)) // X7: 0, 4, 7, 10
        marked[row] = true;
    // Marked rows get the distance from the previous marked tone, and unmarked rows get -1.
    const QList<int> steps = Intervals::stepsOfMarked(marked);
    QList<int> got;
    for (int row = 0; row < steps.size(); ++row) {
        if (marked[row])
            got += steps[row];
        else
            EXPECT_EQ(steps[row], -1);
    }
    // Tones 0, 4, 7 and 10 give 0, then 4 - 0, 7 - 4 and 10 - 7.
    EXPECT_EQ(got, (QList<int>{0, 4, 3, 3}));
}

TEST(CircleOfFifths, PicturesKeysAndSignaturesFollowTheCircle) {
    // Walking fifths from G gives the pictures' keys; from C the signatures 0..6 sharps, then
    // flats back.
    for (int p = 0; p < 12; ++p) {
        // Picture p shows key 7 + 7p. p = 0 is G (7), p = 10 gives 77 mod 12 = 5, F, and p = 11
        // gives 0, C.
        const int key = pc(7 + 7 * p);
        EXPECT_EQ(CircleOfFifths::keyOfPicture(p), key);
        EXPECT_EQ(CircleOfFifths::pictureOfKey(key), p);
    }
    EXPECT_EQ(CircleOfFifths::pictureOfKey(0), 11);
    EXPECT_EQ(CircleOfFifths::pictureOfKey(5), 10); // F: "Kadence11"
    // Picture names count from 1 with two digits: picture 0 is "Kadence01" and picture 10 is
    // "Kadence11".
    EXPECT_EQ(CircleOfFifths::pictureName(10), "Kadence11");
    EXPECT_EQ(CircleOfFifths::pictureName(0), "Kadence01");
    const QList<int> order = CircleOfFifths::circleOrder();
    // Positive counts are sharps and negative ones flats. order[7] = 49 mod 12 = 1 takes -5.
    const QList<int> signature{0, 1, 2, 3, 4, 5, 6, -5, -4, -3, -2, -1};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(order[i], pc(7 * i));
        EXPECT_EQ(CircleOfFifths::accidentals(order[i]), signature[i]) << i;
        // The relative minor lies three semitones down, so C gives 9.
        EXPECT_EQ(CircleOfFifths::relativeMinor(order[i]), pc(order[i] - 3));
        const auto major = CircleOfFifths::majorFunctions(order[i]);
        EXPECT_EQ(major.subdominant, pc(order[i] + 5));
        EXPECT_EQ(major.dominant, pc(order[i] + 7));
        // The minor tonic is order[i] + 9, the same pitch class as the relative minor.
        EXPECT_EQ(CircleOfFifths::minorFunctions(order[i]).tonic, pc(order[i] + 9));
    }
    EXPECT_EQ(CircleOfFifths::accidentalText(2), "2#");
    EXPECT_EQ(CircleOfFifths::accidentalText(3), "3b");
}

TEST(EarTraining, ExercisesUnderAFixedSeedKeepTheirRules) {
    // Mode 1 is asserted to spell index 1 "Db" and gives 24 names.
    const QStringList display = EarTraining::displayNames(1, Czech); // flats
    EXPECT_EQ(display.size(), 24);
    EXPECT_EQ(display[1], "Db");
    // Keys here count from 1. Key 2 is semitone 1, shown "Db4" but answered with the sharp
    // spelling "C#4", and key 24 is semitone 11 an octave up.
    EXPECT_EQ(EarTraining::keyDisplay(2, 4, display), "Db4");
    EXPECT_EQ(EarTraining::keyAnswer(2, 4), "C#4");
    EXPECT_EQ(EarTraining::keyAnswer(24, 4), "B5");

    // A fixed seed makes all 200 rounds repeatable.
    std::mt19937 random(20260101);
    for (int round = 0; round < 200; ++round) {
        EarTrainingSettings s;
        // The different moduli vary difficulty 0..9, octave 0..4 and the four flags in changing
        // combinations.
        s.difficulty = round % 10;
        s.octave = round % 5;
        s.oneOctave = round % 3 == 0;
        s.naturalOnly = round % 4 == 0;
        s.sorted = round % 2 == 0;
        s.descending = round % 5 == 0;
        const EarTraining::Exercise e = EarTraining::Exercise::make(s, display, random);
        // Difficulty d gives d + 1 notes, so 0 gives one note.
        ASSERT_EQ(e.notes().size(), s.difficulty + 1);
        QList<int> pitches;
        for (const auto& note : e.notes()) {
            // A note sits in the settings octave + 2. Without oneOctave it may also sit in the
            // octave above.
            const int octave = s.octave + 2;
            EXPECT_TRUE(note.octave == octave || (!s.oneOctave && note.octave == octave + 1));
            if (s.naturalOnly) {
                // Natural notes are the only one-character Czech names, since sharps and "Bb" have
                // two characters.
                EXPECT_EQ(Czech[note.semitone].size(), 1) << note.semitone;
            }
            EXPECT_EQ(note.answer, Generator[note.semitone] + QString::number(note.octave));
            EXPECT_EQ(note.display, display[note.semitone] + QString::number(note.octave));
            pitches += midi(note.semitone, note.octave);
        }
        // Equal neighbours are allowed in either direction.
        if (s.sorted) {
            for (int j = 1; j < pitches.size(); ++j)
                EXPECT_TRUE(s.descending ? pitches[j - 1] >= pitches[j]
                                         : pitches[j - 1] <= pitches[j]);
        }
    }
    // The same seed draws the same exercise.
    EarTrainingSettings s;
    // Two generators with the same seed must give identical note strings.
    std::mt19937 a(7), b(7);
    EXPECT_EQ(EarTraining::Exercise::make(s, display, a).noteString(100),
              EarTraining::Exercise::make(s, display, b).noteString(100));
}

TEST(EarTraining, PressingTheNotesInOrderSolvesAndHintsRevealWithoutMovingTheGuess) {
    EarTrainingSettings s;
    s.difficulty = 3;
    s.sorted = true;
    std::mt19937 random(42);
    EarTraining::Exercise e =
        EarTraining::Exercise::make(s, EarTraining::displayNames(0, Czech), random);
    // Difficulty 3 gives four notes.
    ASSERT_EQ(e.notes().size(), 4);
    QStringList answers;
    for (const auto& n : e.notes())
        answers += n.answer;
    // The tempo passed to noteString follows only the first note.
    EXPECT_EQ(e.noteString(120), answers[0] + ",120;" + answers.mid(1).join(','));

    // A note that is not the next one only sounds.
    const QString wrong = answers[0] == "C4" ? "D4" : "C4";
    // A wrong press returns false and guess() stays at 1, the position of the next expected note
    // counted from 1.
    EXPECT_FALSE(e.press(wrong));
    EXPECT_EQ(e.guess(), 1);
    // revealNext shows note 0 without marking it found or moving the guess.
    e.revealNext();
    EXPECT_TRUE(e.shown(0));
    EXPECT_FALSE(e.shown(1));
    EXPECT_FALSE(e.found(0));
    EXPECT_EQ(e.guess(), 1);
    // Each correct note pressed in order returns true and marks that note found.
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(e.press(answers[j])) << j;
        EXPECT_TRUE(e.found(j));
    }
    EXPECT_TRUE(e.solved());
    // Pressing after the last note does nothing.
    EXPECT_FALSE(e.press(answers[3]));
    // After four notes guess() is 5, one past the last, and further presses return false.
    EXPECT_EQ(e.guess(), 5);

    // Drawn from the same generator, so it continues the seeded sequence.
    EarTraining::Exercise hints =
        EarTraining::Exercise::make(s, EarTraining::displayNames(0, Czech), random);
    hints.revealAll();
    for (int j = 0; j < 4; ++j)
        EXPECT_TRUE(hints.shown(j));
    hints.revealNext(); // nothing left to reveal
    // The counter goes on to 5 even though only four notes exist.
    EXPECT_EQ(hints.revealed(), 5);
}

TEST(TheorySettings, ReadValuesAreClampedAndScaleListsShrinkWithoutStaleKeys) {
    // A fresh program folder, with SettingsFile::path() pointing into it.
    TempProgramFolder folder;
    const QString file = SettingsFile::path();
    ASSERT_TRUE(VytvorNovyINIFile(file));
    // Damaged values.
    WriteIntegerC(file, "Nastaveni", "NastaveniSluchOB", 40);
    WriteIntegerC(file, "Nastaveni", "NastaveniSluchTon", -2);
    WriteIntegerC(file, "Nastaveni", "NastaveniSluchRychlost", 5000);
    WriteIntegerC(file, "Nastaveni", "NastaveniHmatniku", 7);
    WriteIntegerC(file, "Nastaveni", "NastaveniHmatnikuCombo4", 99);
    WriteIntegerC(file, "Nastaveni", "NastaveniHmatnikuCombo12", -1);
    WriteIntegerC(file, "Nastaveni", "NastaveniDruhStupnice", 900);
    const EarTrainingSettings ear = EarTrainingSettings::load(file);
    EXPECT_EQ(ear.notes(), 10);
    EXPECT_EQ(ear.octaveNumber(), 2);
    EXPECT_EQ(ear.speed, 200);
    FretboardSettings fret = FretboardSettings::load(file);
    EXPECT_EQ(fret.instrument, 2);
    EXPECT_EQ(fret.notes[2], 11);
    EXPECT_EQ(fret.octaves[2], 0);
    // With no stored types the 17 shipped ones are loaded.
    EXPECT_EQ(fret.scaleTypes.size(), 17);
    EXPECT_EQ(fret.scaleType, 16);

    // 60 types, then 3: keys 4.. are emptied, also beyond 50.
    fret.scaleTypes.clear();
    for (int i = 0; i < 60; ++i)
        fret.scaleTypes += QString("s%1 - interval <2-2>").arg(i);
    ASSERT_TRUE(fret.save(file));
    // Keys count from 1, so the 60th type "s59" sits under Hodnota60.
    EXPECT_EQ(ReadStringC(file, "Nastaveni", "StupniceIntervalyHodnota60", ""),
              "s59 - interval <2-2>");
    fret.scaleTypes = fret.scaleTypes.mid(0, 3);
    ASSERT_TRUE(fret.save(file));
    // Read with default "x": an empty result shows that the key was overwritten with empty text,
    // including keys beyond 50.
    for (int n : {4, 50, 51, 60})
        EXPECT_EQ(ReadStringC(file, "Nastaveni", QString("StupniceIntervalyHodnota%1").arg(n), "x"),
                  "")
            << n;
    EXPECT_EQ(FretboardSettings::load(file).scaleTypes, fret.scaleTypes);
    // More than 500 types keep the first 500.
    for (int i = 3; i < 520; ++i)
        fret.scaleTypes += QString("t%1 - interval <1-1>").arg(i);
    ASSERT_TRUE(fret.save(file));
    EXPECT_EQ(FretboardSettings::load(file).scaleTypes.size(), 500);

    // The other values round-trip.
    EarTrainingSettings e;
    e.difficulty = 5;
    e.naming = 2;
    e.sorted = true;
    e.descending = true;
    ASSERT_TRUE(e.save(file));
    const EarTrainingSettings back = EarTrainingSettings::load(file);
    EXPECT_EQ(back.difficulty, 5);
    EXPECT_EQ(back.naming, 2);
    EXPECT_TRUE(back.sorted);
    EXPECT_TRUE(back.descending);
}
