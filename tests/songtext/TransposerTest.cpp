/*
 * Tests transposeStep and transposeSteps, which move every chord root and bass note in
 * square-bracket marks by semitones. When asked, they also move the note in <$..$> tone tags.
 * Notes are written with the names of a StepNames built from a fixed system or an own choice. Most
 * cases run on both a QString and a QTextDocument to show that the two give the same text. Key
 * detection is covered through Najdi1 and keyNumber, and two property tests check pitch classes
 * over random songs for every fixed system and every accepted own choice.
 */
#include "songtext/Transposer.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

constexpr auto Up = TransposeDirection::Up;
constexpr auto Down = TransposeDirection::Down;

// tones defaults to true, so tone tags move along with the chords.
QString up(const QString& text, int system, bool tones = true) {
    return transposeStep(text, Up, StepNames(system), tones);
}
QString down(const QString& text, int system, bool tones = true) {
    return transposeStep(text, Down, StepNames(system), tones);
}

struct StepCase {
    int system;
    const char* text;
    TransposeDirection direction;
    const char* expected;
};

// own matters only when a case uses system 4. The default picks choice 1 for each variable note:
// Db, Eb, Gb, Ab, Bb and B.
void runCases(const std::vector<StepCase>& cases,
              const std::array<int, 6>& own = {1, 1, 1, 1, 1, 1}) {
    for (const StepCase& c : cases) {
        const StepNames names(c.system, own);
        EXPECT_EQ(transposeStep(c.text, c.direction, names, true), QString(c.expected))
            << "system " << c.system << " " << c.text << (c.direction == Up ? " up" : " down");
        // The rich-text document gives the same result through the same implementation.
        QTextDocument document;
        document.setPlainText(c.text);
        transposeStep(document, c.direction, names, true);
        // The same expected text must come out of the document overload, which changes the
        // document in place.
        EXPECT_EQ(document.toPlainText(), QString(c.expected)) << "document " << c.text;
    }
}

} // namespace

TEST(Transposer, EdgeCases) {
    // Two single steps from C, G and Ami reach D, A and Hmi, which matches transposeSteps by 2 in
    // the CLI test.
    EXPECT_EQ(up("[C]la [G]la [Ami]la", 1), "[Db]la [Ab]la [Bbmi]la");
    EXPECT_EQ(up(up("[C]la [G]la [Ami]la", 1), 1), "[D]la [A]la [Hmi]la");
    // H up wraps to C, and C down wraps to H or B depending on the system's name for note 11.
    EXPECT_EQ(up("[Hmi]", 0), "[Cmi]");
    EXPECT_EQ(down("[C]", 0), "[H]");
    EXPECT_EQ(down("[C]", 2), "[B]");
    EXPECT_EQ(up("[B]", 1), "[H]");
    EXPECT_EQ(up("[B]", 2), "[C]");
    // Essus4 holds root Es (3), so up gives E (4) and the sus4 suffix is kept. Esus4 is read as E,
    // so down gives Ebsus4.
    EXPECT_EQ(up("[Essus4]", 1), "[Esus4]");
    EXPECT_EQ(down("[Esus4]", 1), "[Ebsus4]");
    EXPECT_EQ(up("[Asus2]", 0), "[A#sus2]");
    EXPECT_EQ(up("[G/H]", 0), "[G#/C]");
}

// Every root spelling moves one step either way in each fixed system. Enharmonic inputs give the
// same output (C# and Db up both give D). B is note 10 in systems 0 and 1 and note 11 in systems 2
// and 3, so system 2 up turns A#, Bb, B and H into B, B, C, C.
TEST(Transposer, EveryRootOneStepInEachFixedSystem) {
    // Roots C, C#, Db, D, D#, Eb, Es, E, F, F#, Gb, G, G#, Ab, As, A, A#, Bb, B, H.
    const QString roots =
        "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]";
    runCases({
        {0, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Up,
         "[C#][D][D][D#][E][E][E][F][F#][G][G][G#][A][A][A][A#][H][H][H][C]"},
        {0, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Down,
         "[H][C][C][C#][D][D][D][D#][E][F][F][F#][G][G][G][G#][A][A][A][A#]"},
        {1, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Up,
         "[Db][D][D][Eb][E][E][E][F][Gb][G][G][Ab][A][A][A][Bb][H][H][H][C]"},
        {1, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Down,
         "[H][C][C][Db][D][D][D][Eb][E][F][F][Gb][G][G][G][Ab][A][A][A][Bb]"},
        {2, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Up,
         "[C#][D][D][D#][E][E][E][F][F#][G][G][G#][A][A][A][A#][B][B][C][C]"},
        {2, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Down,
         "[B][C][C][C#][D][D][D][D#][E][F][F][F#][G][G][G][G#][A][A][A#][A#]"},
        {3, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Up,
         "[Db][D][D][Eb][E][E][E][F][Gb][G][G][Ab][A][A][A][Bb][B][B][C][C]"},
        {3, "[C][C#][Db][D][D#][Eb][Es][E][F][F#][Gb][G][G#][Ab][As][A][A#][Bb][B][H]", Down,
         "[B][C][C][Db][D][D][D][Eb][E][F][F][Gb][G][G][G][Ab][A][A][Bb][Bb]"},
    });
    Q_UNUSED(roots);
}

// Notes are written only with the chosen names, and B follows the own choice's rule: B-flat here,
// H in the next group.
TEST(Transposer, OwnChoiceSystemUsesTheChosenNamesAndItsRuleForB) {
    // 1 C#, 3 Es, 6 F#, 8 As, 10 B, 11 H: "B" is B-flat.
    runCases({{4, "[C][D][F][G][A][H][B]", Up, "[C#][Es][F#][As][B][C][H]"},
              {4, "[C][D][E][G][A][H][B]", Down, "[H][C#][Es][F#][As][B][A]"},
              {4, "[Esus4][Asus2]", Down, "[Essus4][Assus2]"},
              {4, "[Assus2]", Up, "[Asus2]"}},
             {0, 2, 0, 2, 2, 0});
    // 10 Bb, 11 B: "B" is H.
    runCases({{4, "[B][A#]", Up, "[C][B]"}, {4, "[B][C]", Down, "[Bb][B]"}}, {1, 1, 1, 1, 1, 1});
    // 10 A#, 11 B.
    runCases({{4, "[B]", Down, "[A#]"}, {4, "[B]", Up, "[C]"}}, {1, 1, 1, 1, 0, 1});
    // 10 Bb, 11 H or 10 A#, 11 H: "B" cannot be read and becomes "X", never transposed again.
    runCases({{4, "[B]", Up, "[X]"}, {4, "[Bmi7]", Down, "[Xmi7]"}, {4, "[X]", Up, "[X]"}},
             {1, 1, 1, 1, 1, 0});
    // The bass note after "/" gets the same treatment, so both B become X.
    runCases({{4, "[B/B]", Up, "[X/X]"}}, {1, 1, 1, 1, 0, 0});
}

// Only the Es and As spellings are special: Essus4 and Assus2 keep the sus suffix and move from
// roots 3 and 8. A plain E or A before "sus" is never read as Es or As.
TEST(Transposer, SpecialSusSpellings) {
    runCases({
        {1, "[Essus4]", Up, "[Esus4]"},
        {1, "[Essus4]", Down, "[Dsus4]"},
        {1, "[Assus2]", Up, "[Asus2]"},
        {1, "[Assus2]", Down, "[Gsus2]"},
        {1, "[Esus4]", Up, "[Fsus4]"},
        {0, "[Esus4]", Down, "[D#sus4]"},
        {1, "[Esus4]", Down, "[Ebsus4]"},
        {0, "[Asus4]", Up, "[A#sus4]"},
        {1, "[Asus4]", Up, "[Bbsus4]"},
        {0, "[Asus4]", Down, "[G#sus4]"},
        {1, "[Asus4]", Down, "[Absus4]"},
        {1, "[esSUS4]", Up, "[ESUS4]"}, // read as "Essu", the suffix kept as written
        {1, "[Dsus4]", Up, "[Ebsus4]"}, // not special: the plain root moves
    });
}

// Root letters are read in either case and written upper-case, and a second root letter is written
// lower-case, so "eB" is read as Eb. The suffix maj is written lower-case. A mark starting with an
// unknown root, a blank or punctuation is left as written.
TEST(Transposer, CaseNormalisation) {
    runCases({
        {1, "[cmaj7]", Down, "[Hmaj7]"},
        {1, "[CMaj7]", Up, "[Dbmaj7]"},
        {0, "[CMAJ7]", Up, "[C#maj7]"},
        {1, "[eB]", Up, "[E]"}, // two letters: upper then lower
        {1, "[a]", Up, "[Bb]"},
        {1, "[xyz9]", Up, "[xyz9]"},   // an unknown root leaves the mark as written
        {1, "[ Ami7]", Up, "[ Ami7]"}, // a blank first: nothing rewritten but the blank
        {1, "[:AMI]", Up, "[:AMI]"},
        {1, "[(]x[)]y[-]", Up, "[(]x[)]y[-]"},
    });
}

// Only a "/" inside a chord mark starts a bass note. Slashes in lyrics stay untouched even when a
// note letter follows them.
TEST(Transposer, SlashChordsAndStraySlashes) {
    runCases({
        {0, "[G/H]", Up, "[G#/C]"},
        {1, "[A#/C]", Up, "[H/Db]"},
        {1, "[A#mi/As]", Down, "[Ami/G]"},
        {1, "[C/E]text[D/F#]", Up, "[Db/F]text[Eb/G]"},
        // A "/" outside a chord mark is lyrics, never a bass note.
        {1, "and/or [C]", Up, "and/or [Db]"},
        {1, "1/4 [C]", Up, "1/4 [Db]"},
        {1, "la/G [C]", Up, "la/G [Db]"},
        // A "/" without a "]" after it changes nothing.
        {1, "[C] and/or", Up, "[Db] and/or"},
    });
}

namespace {

// One multi-step case: the chord placed in a line, the signed step count, the fixed system, and
// the expected chord.
struct StepsCase {
    const char* chord;
    int steps;
    int system;
    const char* expected;
};

// Each chord stands in a song line with CR LF breaks, in plain text and in the document.
void runStepsCases(const std::vector<StepsCase>& cases) {
    for (const StepsCase& c : cases) {
        const QString text = QString("\r\n[%1]la\r\n").arg(c.chord);
        const QString expected = QString("\r\n[%1]la\r\n").arg(c.expected);
        const StepNames names(c.system);
        EXPECT_EQ(transposeSteps(text, c.steps, names, true), expected)
            << c.chord << " " << c.steps << " system " << c.system;
        QTextDocument document;
        document.setPlainText(text);
        transposeSteps(document, c.steps, names, true);
        // The document's text is expected with LF breaks where the input had CR LF.
        EXPECT_EQ(document.toPlainText(), QString(expected).replace("\r\n", "\n"))
            << "document " << c.chord << " " << c.steps << " system " << c.system;
    }
}

} // namespace

// Suffixes keep their case, so M7 (major) and m (minor) stay distinct, and CΔ7 keeps its symbol.
// Only maj, in any case, is rewritten in lower case.
TEST(Transposer, SuffixesAreWrittenBackAsTheyStand) {
    runStepsCases({
        {"CM7", 1, 0, "C#M7"}, // major seventh, not minor
        {"CmM7", 2, 0, "DmM7"},
        {"CΔ7", 2, 1, "DΔ7"},
        {"C7SUS4", 1, 0, "C#7SUS4"},
        {"AM7/E", 1, 1, "BbM7/F"},
        {"cM7", -1, 1, "HM7"}, // a lower-case root is read and written upper-case
        {"EbM9", 1, 0, "EM9"},
        {"CMaj7", 1, 1, "Dbmaj7"}, // "maj" in any case is written "maj"
        {"F#MAJ7", 1, 1, "Gmaj7"},
    });
}

// Every "/" followed by a note moves that note, so each bass in C/E/G# moves. In 6/9 the 9 stays,
// since it is not a note name, and a trailing "/" with nothing after it stays as a bare slash.
TEST(Transposer, EverySlashInAChordMarkBeforeANoteIsABassNote) {
    runStepsCases({
        {"C6/9/G", 2, 1, "D6/9/A"},
        {"Am7/G/D", 2, 1, "Hm7/A/E"},
        {"Am7/G/D", 2, 2, "Bm7/A/E"},
        {"C6/9", 2, 1, "D6/9"},
        {"C/E/G#", 1, 0, "C#/F/A"},
        {"D/F#/A", -1, 1, "Db/F/Ab"},
        {"G/", 1, 0, "G#/"},
    });
}

// Spellings the system does not read stay as written without any error: Cb, Fis, Des, double
// accidentals, N.C. and words. A readable bass note in the same mark still moves on its own, so
// Des/C gives Des/Db.
TEST(Transposer, MarksWithoutANameTheSystemReadsStayAsWritten) {
    runStepsCases({
        {"Cb", 1, 0, "Cb"},
        {"Fb", 1, 1, "Fb"},
        {"Fis", 1, 0, "Fis"},
        {"FIS7", 1, 0, "FIS7"},
        {"Des", 1, 1, "Des"},
        {"Cis", -3, 1, "Cis"},
        {"Ases", 1, 1, "Ases"},
        {"Hb", 1, 0, "Hb"},
        {"C##", 1, 0, "C##"},
        {"Abb", 1, 1, "Abb"},
        {"N.C.", 1, 0, "N.C."},
        {"NC", 1, 0, "NC"},
        {"n.c.", 5, 1, "n.c."},
        {"xyz", 1, 1, "xyz"},
        {"Refrén", 1, 1, "Refrén"},
        {"G/Fis", 1, 0, "G#/Fis"}, // a bass note on its own
        {"Des/C", 1, 1, "Des/Db"},
        // The names that are read stay read.
        {"Es", 1, 1, "E"},
        {"As7", -1, 1, "G7"},
        {"Essus4", 1, 1, "Esus4"},
        {"Asus2", 1, 0, "A#sus2"},
        {"Bb", 1, 2, "B"},
        {"Csus4", 1, 0, "C#sus4"},
    });
}

// n steps in one pass must equal n single steps, for each fixed system and for counts including 12
// and negatives. The song mixes every kind of mark above, and zero steps returns the text
// unchanged.
TEST(Transposer, SeveralStepsInOnePassEqualSingleStepsOneAfterAnother) {
    const QString song = "\r\n[C]la [Ami/G]la [F#7/Bb]la [Essus4] [Asus2] [CM7] [C6/9/G]\r\n"
                         "[Fis] [N.C.] [xyz] <$Es$> <$c$> and/or [B] [Gb/As]\r\n";
    for (int system = 0; system <= 3; ++system) {
        const StepNames names(system);
        for (int steps : {-11, -4, -1, 1, 2, 5, 12}) {
            QString stepwise = song;
            for (int i = 0; i < std::abs(steps); ++i)
                stepwise = transposeStep(stepwise, steps > 0 ? Up : Down, names, true);
            EXPECT_EQ(transposeSteps(song, steps, names, true), stepwise)
                << "system " << system << " steps " << steps;
        }
    }
    EXPECT_EQ(transposeSteps(song, 0, StepNames(1), true), song);
}

TEST(Transposer, TonesOnlyWhenAsked) {
    // Tone tags are read like chord roots: c is read as C and moves to Db, while Fes is not read
    // and stays. In system 3, H (11) down becomes note 10, written Bb.
    EXPECT_EQ(up("[C]<$c$> <$Fes$>", 1, true), "[Db]<$Db$> <$Fes$>");
    EXPECT_EQ(up("[C]<$c$>", 1, false), "[Db]<$c$>");
    EXPECT_EQ(down("<$H$>", 3, true), "<$Bb$>");
}

TEST(Transposer, OnlyTheFirstNoteOfEachSpanChanges) {
    // Only the first note after "[" moves, so the second C in [CC] stays. The empty [] and the
    // unclosed [C are left untouched.
    EXPECT_EQ(up("[CC]", 0), "[C#C]");
    EXPECT_EQ(up("[C][]", 0), "[C#][]");
    EXPECT_EQ(up("[C", 0), "[C");
}

// The rewritten note keeps the character format of the note it replaces, so position 5, just after
// the D of "[Db]", is still bold.
TEST(Transposer, DocumentKeepsTheFormatOfTheRewrittenNote) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("la ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("[C]", bold);
    cursor.insertText(" la\nnext [Ami/G]");
    transposeStep(document, Up, StepNames(1), true);
    EXPECT_EQ(document.toPlainText(), "la [Db] la\nnext [Bbmi/Ab]");
    QTextCursor probe(&document);
    probe.setPosition(5); // after "D"
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
}

struct KeyCase {
    const char* text;
    const char* key;
};

// Najdi1 takes the key from the first chord mark, skipping [(], [)], [-] and N.C. or NC in any
// case; with no chord it returns C. The numbered rules: Es or As before sus is read as Es or As; a
// "#" second letter is kept; b or s after E, A, B, D or G is kept; otherwise one letter. Any other
// first character is upper-cased, even a blank or a digit. Cb gives C because its b is not kept.
TEST(Transposer, KeyDetectionRules) {
    const KeyCase cases[] = {
        {"[Essus4]", "Es"},
        {"[assus2]", "As"},
        {"[Esus4]", "E"},
        {"[ASUS2]", "A"}, // rule 1
        {"[F#mi]", "F#"},
        {"[c#]", "C#"},
        {"[X#7]", "X#"}, // rule 2
        {"[Ebmaj]", "Eb"},
        {"[esmi]", "Es"},
        {"[Ab]", "Ab"},
        {"[as]", "As"},
        {"[Bb7]", "Bb"},
        {"[Db]", "Db"},
        {"[gb]", "Gb"}, // rule 3
        {"[Hmi]", "H"},
        {"[B]", "B"},
        {"[ami]", "A"},
        {"[Cb]", "C"}, // rule 4
        {"[(]la [G]", "C"},
        {"[)]", "C"},
        {"[-]", "C"}, // rule 5
        {"[x7]", "X"},
        {"[ G]", " "},
        {"[7]", "7"}, // rule 6
        {"no chords", "C"},
        {"", "C"},
        {"text [Dmi] [G7]", "D"},
        {"[N.C.]la [Ami]", "A"},
        {"[NC] [nc] [Es]", "Es"},
        {"[N.C.]", "C"}, // no chord
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(Najdi1(QString(c.text)), QString(c.key)) << c.text;
    // The document overload finds the first chord on a later line the same way.
    QTextDocument document;
    document.setPlainText("line\n[Gmi]la");
    EXPECT_EQ(Najdi1(document), "G");
}

// keyNumber reads B as note 10 in systems 0 and 1 and as note 11 in systems 2 and 3. Es is 3 in
// all four, and an unknown name gives -1.
TEST(Transposer, KeyNumberReadsBBySystem) {
    TranspositionSettings s;
    for (int system : {0, 1, 2, 3}) {
        s.system = system;
        EXPECT_EQ(keyNumber("B", s), system < 2 ? 10 : 11);
        EXPECT_EQ(keyNumber("Es", s), 3);
        EXPECT_EQ(keyNumber("X", s), -1);
    }
}

TEST(Transposer, KontrolaAkorduPovolene) {
    // The three non-chord marks are refused and a normal chord mark is accepted.
    EXPECT_FALSE(KontrolaAkorduPovolene("[(]"));
    EXPECT_FALSE(KontrolaAkorduPovolene("[)]"));
    EXPECT_FALSE(KontrolaAkorduPovolene("[-]"));
    EXPECT_TRUE(KontrolaAkorduPovolene("[C]"));
}

// ---- Property: pitch classes ----

namespace {

// Root spellings read by the systems; randomSong draws chord roots and bass notes from this list.
const QStringList AllRoots{"C",  "C#", "Db", "D",  "D#", "Eb", "Es", "E",  "F", "F#",
                           "Gb", "G",  "G#", "Ab", "As", "A",  "A#", "Bb", "B", "H"};
// sus4 and sus2 after E or A form the Esus and Asus spellings that pitchClasses must read as E and
// A, and after Es or As they form Essus and Assus.
const QStringList Suffixes{"", "mi", "7", "maj7", "mi7", "dim", "+", "sus4", "sus2", "6", "9"};

// The pitch classes of every chord root and bass note, read with the settings' names.
QList<int> pitchClasses(const QString& text, const TranspositionSettings& s) {
    QList<int> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only "[" and "/" begin a note. The two-letter name is tried first, then one letter, so
        // "Es7" gives 3 and "E7" falls back to 4.
        if (text[i] != u'[' && text[i] != u'/')
            continue;
        const QString two = text.mid(i + 1, 2);
        const QString one = text.mid(i + 1, 1);
        int n = ChordNames::noteNumber(two, s);
        // In "Esus4" the two letters "Es" would read as 3, so the four-letter check falls back to
        // E. "Essus4" yields "Essu" and keeps Es.
        if (n < 0 || (two == "Es" && text.mid(i + 1, 4) == "Esus") ||
            (two == "As" && text.mid(i + 1, 4) == "Asus"))
            n = ChordNames::noteNumber(one, s);
        result.append(n);
    }
    return result;
}

// Builds 40 chords from a random root and suffix, with a bass note one time in four and a CR LF
// after every eighth chord.
QString randomSong(QRandomGenerator& random, const TranspositionSettings& s) {
    QString text = "\r\n";
    for (int i = 0; i < 40; ++i) {
        QString root = AllRoots[random.bounded(int(AllRoots.size()))];
        // A "B" is only written where the system reads it.
        if (root == "B" && ChordNames::bMeaning(s) == ChordNames::BMeaning::Unreadable)
            root = "Bb";
        text += "[" + root + Suffixes[random.bounded(int(Suffixes.size()))];
        if (random.bounded(4) == 0) {
            QString bass = AllRoots[random.bounded(int(AllRoots.size()))];
            if (bass == "B" && ChordNames::bMeaning(s) == ChordNames::BMeaning::Unreadable)
                bass = "A#";
            text += "/" + bass;
        }
        text += "]slovo ";
        if (i % 8 == 7)
            text += "\r\n";
    }
    return text;
}

// Gathers the four fixed systems plus own choices. Of the 2·3·2·3·3·2 = 216 combinations, the 36
// with e == 2 and f == 1 are skipped, leaving 180 and 184 settings in all.
std::vector<TranspositionSettings> everySystem() {
    std::vector<TranspositionSettings> all;
    for (int system = 0; system <= 3; ++system) {
        TranspositionSettings s;
        s.system = system;
        all.push_back(s);
    }
    // Every own choice that the settings window accepts (not "B" for both 10 and 11).
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 2; ++c)
                for (int d = 0; d < 3; ++d)
                    for (int e = 0; e < 3; ++e)
                        for (int f = 0; f < 2; ++f) {
                            if (e == 2 && f == 1)
                                continue;
                            TranspositionSettings s;
                            s.system = 4;
                            s.ownChoice = {a, b, c, d, e, f};
                            all.push_back(s);
                        }
    return all;
}

} // namespace

TEST(TransposerProperty, TwelveStepsUpReturnEveryRootToItsPitchClass) {
    // A fixed seed keeps the random songs the same on every run.
    QRandomGenerator random(20240611);
    for (const TranspositionSettings& s : everySystem()) {
        const StepNames names(s);
        const QString song = randomSong(random, s);
        const QList<int> before = pitchClasses(song, s);
        // A -1 here would mean randomSong wrote a name the system cannot read, which makes the
        // pitch-class checks meaningless.
        ASSERT_FALSE(before.contains(-1)) << song.toStdString();
        QString text = song;
        for (int step = 1; step <= 12; ++step) {
            text = transposeStep(text, Up, names, true);
            QList<int> expected = before;
            for (int& n : expected)
                n = (n + step) % 12;
            ASSERT_EQ(pitchClasses(text, s), expected)
                << "system " << s.system << " step " << step << "\n"
                << text.toStdString();
        }
    }
}

// Only pitch classes are compared, since a spelling can come back under the system's own name: Es
// up then down in system 1 returns as Eb.
TEST(TransposerProperty, NUpThenNDownGivesTheSamePitchClasses) {
    QRandomGenerator random(7);
    for (const TranspositionSettings& s : everySystem()) {
        const StepNames names(s);
        const QString song = randomSong(random, s);
        const QList<int> before = pitchClasses(song, s);
        // n climbs from 1 in random strides of 1 to 3, up to 12, so a different set of step counts
        // is tried for each setting.
        for (int n = 1; n <= 12; n += 1 + int(random.bounded(3))) {
            const QString there = transposeSteps(song, n, names, true);
            const QString back = transposeSteps(there, -n, names, true);
            ASSERT_EQ(pitchClasses(back, s), before) << "system " << s.system << " n " << n;
            // Down first, then up, too.
            ASSERT_EQ(pitchClasses(
                          transposeSteps(transposeSteps(song, -n, names, true), n, names, true), s),
                      before);
        }
    }
}
