// Runs lyravox-cli theory: scales, chord types, fretboards and the circle of fifths, checked
// against note arithmetic written here.
#include "support/ProgramRun.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Puts the theory subcommand in front of the given arguments and runs the tool.
ProgramRun theory(const QStringList& arguments) {
    return cli(QStringList{"theory"} + arguments);
}

// These are the twelve pitch classes from C, indexed so that (index + semitones) % 12 names a
// note. The Czech naming uses Bb and H at 10 and 11, where the English one has A# and B.
const QStringList Czech{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "H"};
const QStringList English{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

} // namespace

TEST(TheoryCli, ScalesAndChordsNameTheirNotesInBothNamings) {
    struct Case {
        QStringList args;
        QString out;
    };
    // Scales print the root again at the end and separate notes by two spaces. Chords separate
    // notes by one space. The root Es is accepted and printed as D#.
    const QList<Case> cases{
        {{"scale", "D", "dur"}, "D  E  F#  G  A  H  C#  D\n"},
        {{"scale", "D", "dur", "--names", "english"}, "D  E  F#  G  A  B  C#  D\n"},
        {{"scale", "A", "mol harmonická"}, "A  H  C  D  E  F  G#  A\n"},
        {{"scale", "Es", "pentatonika dur"}, "D#  F  G  Bb  C  D#\n"},
        {{"chord", "F#7/5-"}, "F# Bb C E\n"},
        {{"chord", "F#7/5-", "--names", "english"}, "F# A# C E\n"},
        {{"chord", "Hdim"}, "H D F G#\n"},
        {{"chord", "Cmi9-"}, "C D# G Bb C#\n"},
        {{"chord", "G4"}, "G C D\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = theory(c.args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
    }
    const ProgramRun list = theory({"scales"});
    ASSERT_EQ(list.code, 0);
    // scales prints one line per scale, 17 in all: the name, a tab and its semitone steps. The
    // first is dur, whose steps 2-2-1-2-2-2-1 give the D scale above.
    EXPECT_TRUE(list.out.startsWith("dur\t2-2-1-2-2-2-1\n"));
    EXPECT_EQ(list.out.count('\n'), 17);

    // An unknown scale, root, chord type or naming must fail with a message on standard error and
    // print nothing on standard output.
    for (const QStringList& bad :
         {QStringList{"scale", "D", "nic"}, QStringList{"scale", "X", "dur"},
          QStringList{"chord", "Csus7"}, QStringList{"chord", "C", "--names", "latin"}}) {
        const ProgramRun run = theory(bad);
        EXPECT_EQ(run.code, 1) << bad.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(TheoryCli, FretboardListsEveryFretAboveTheOpenStringAndFifthsCircle) {
    const ProgramRun run = theory({"fretboard", "--strings", "6", "--tuning", "D4,H3,G3,D3,A2,D2",
                                   "--frets", "12", "--names", "english"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    // Each string is given as {pitch-class index, octave}. Pitch = 12 × octave + index + fret, so
    // D4 at fret 12 is 48 + 2 + 12 = 62, printed as D5.
    const QList<std::pair<int, int>> tuning{{2, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {2, 2}};
    for (int s = 0; s < 6; ++s) {
        QStringList expected;
        for (int k = 0; k <= 12; ++k) {
            const int pitch = 12 * tuning[s].second + tuning[s].first + k;
            expected += English[pitch % 12] + QString::number(pitch / 12);
        }
        EXPECT_EQ(lines[s], expected.join(' '));
    }
    const ProgramRun bass = theory({"fretboard", "--strings", "5", "--frets", "1"});
    // Without --tuning, a five-string board runs G2 D2 A1 E1 H0, highest string first, and uses
    // the Czech names Bb and H.
    EXPECT_EQ(bass.out, "G2 G#2\nD2 D#2\nA1 Bb1\nE1 F1\nH0 C1\n");
    // Seven strings, 17 frets, fewer tuning notes than strings and a note in octave 9 must each be
    // refused.
    for (const QStringList& bad :
         {QStringList{"fretboard", "--strings", "7"}, QStringList{"fretboard", "--frets", "17"},
          QStringList{"fretboard", "--strings", "4", "--tuning", "E4,H3"},
          QStringList{"fretboard", "--strings", "4", "--tuning", "E9,H3,G3,D3"}}) {
        const ProgramRun failed = theory(bad);
        EXPECT_EQ(failed.code, 1) << bad.join(' ').toStdString();
        EXPECT_FALSE(failed.err.isEmpty());
    }

    const ProgramRun fifths = theory({"fifths"});
    ASSERT_EQ(fifths.code, 0);
    const QStringList circle = fifths.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(circle.size(), 12);
    for (int i = 0; i < 12; ++i) {
        // Each step adds 7 semitones. i = 1 gives G with relative minor (7 + 9) % 12 = 4, E, and
        // signature 1#. i = 7 gives 49 % 12 = 1, C#, written as 12 - 7 = 5 flats.
        const int key = (7 * i) % 12;
        const QString signature = i == 0   ? "0"
                                  : i <= 6 ? QString::number(i) + "#"
                                           : QString::number(12 - i) + "b";
        EXPECT_EQ(circle[i], Czech[key] + '\t' + Czech[(key + 9) % 12] + "mi\t" + signature);
    }
}
