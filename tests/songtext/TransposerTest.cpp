#include "songtext/Transposer.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

constexpr auto Up = TransposeDirection::Up;
constexpr auto Down = TransposeDirection::Down;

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
        EXPECT_EQ(document.toPlainText(), QString(c.expected)) << "document " << c.text;
    }
}

} // namespace

TEST(Transposer, EdgeCases) {
    EXPECT_EQ(up("[C]la [G]la [Ami]la", 1), "[Db]la [Ab]la [Bbmi]la");
    EXPECT_EQ(up(up("[C]la [G]la [Ami]la", 1), 1), "[D]la [A]la [Hmi]la");
    EXPECT_EQ(up("[Hmi]", 0), "[Cmi]");
    EXPECT_EQ(down("[C]", 0), "[H]");
    EXPECT_EQ(down("[C]", 2), "[B]");
    EXPECT_EQ(up("[B]", 1), "[H]");
    EXPECT_EQ(up("[B]", 2), "[C]");
    EXPECT_EQ(up("[Essus4]", 1), "[Esus4]");
    EXPECT_EQ(down("[Esus4]", 1), "[Ebsus4]");
    EXPECT_EQ(up("[Asus2]", 0), "[A#sus2]");
    EXPECT_EQ(up("[G/H]", 0), "[G#/C]");
}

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
    runCases({{4, "[B/B]", Up, "[X/X]"}}, {1, 1, 1, 1, 0, 0});
}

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
        {1, "[esSUS4]", Up, "[EsuS4]"}, // four characters normalised before the test
        {1, "[Dsus4]", Up, "[Ebsus4]"}, // not special: the plain root moves
    });
}

TEST(Transposer, CaseNormalisation) {
    runCases({
        {1, "[cmaj7]", Down, "[Hmaj7]"},
        {1, "[CMaj7]", Up, "[Dbmaj7]"},
        {0, "[CMAJ7]", Up, "[C#maj7]"},
        {1, "[eB]", Up, "[E]"},     // two letters: upper then lower
        {1, "[fIS]", Up, "[GbiS]"}, // only two letters are normalised below four
        {1, "[a]", Up, "[Bb]"},
        {1, "[xyz9]", Up, "[Xyz9]"},   // unknown root keeps its letter, upper-cased
        {1, "[ Ami7]", Up, "[ Ami7]"}, // a blank first: nothing rewritten but the blank
        {1, "[:AMI]", Up, "[:AMI]"},
        {1, "[(]x[)]y[-]", Up, "[(]x[)]y[-]"},
    });
}

TEST(Transposer, SlashChordsAndStraySlashes) {
    runCases({
        {0, "[G/H]", Up, "[G#/C]"},
        {1, "[A#/C]", Up, "[H/Db]"},
        {1, "[A#mi/As]", Down, "[Ami/G]"},
        {1, "[C/E]text[D/F#]", Up, "[Db/F]text[Eb/G]"},
        // A "/" in lyrics counts as a bass note up to the next "]".
        {1, "and/or [C]", Up, "and/Or [Db]"},
        // The span "4 [Db" is case-normalised: the hazard the stray-slash notice warns of.
        {1, "1/4 [C]", Up, "1/4 [db]"},
        // A "/" without a "]" after it changes nothing.
        {1, "[C] and/or", Up, "[Db] and/or"},
    });
}

TEST(Transposer, TonesOnlyWhenAsked) {
    EXPECT_EQ(up("[C]<$c$> <$Fis$>", 1, true), "[Db]<$Db$> <$Gbis$>");
    EXPECT_EQ(up("[C]<$c$>", 1, false), "[Db]<$c$>");
    EXPECT_EQ(down("<$H$>", 3, true), "<$Bb$>");
}

TEST(Transposer, OnlyTheFirstNoteOfEachSpanChanges) {
    EXPECT_EQ(up("[CC]", 0), "[C#c]");
    EXPECT_EQ(up("[C][]", 0), "[C#][]");
    EXPECT_EQ(up("[C", 0), "[C");
}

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

TEST(Transposer, KeyDetectionRules) {
    const KeyCase cases[] = {
        {"[Essus4]", "Es"}, {"[assus2]", "As"}, {"[Esus4]", "E"},
        {"[ASUS2]", "A"},                                        // rule 1
        {"[F#mi]", "F#"},   {"[c#]", "C#"},     {"[X#7]", "X#"}, // rule 2
        {"[Ebmaj]", "Eb"},  {"[esmi]", "Es"},   {"[Ab]", "Ab"},
        {"[as]", "As"},     {"[Bb7]", "Bb"},    {"[Db]", "Db"},
        {"[gb]", "Gb"}, // rule 3
        {"[Hmi]", "H"},     {"[B]", "B"},       {"[ami]", "A"},
        {"[Cb]", "C"},                                        // rule 4
        {"[(]la [G]", "C"}, {"[)]", "C"},       {"[-]", "C"}, // rule 5
        {"[x7]", "X"},      {"[ G]", " "},      {"[7]", "7"}, // rule 6
        {"no chords", "C"}, {"", "C"},          {"text [Dmi] [G7]", "D"},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(Najdi1(QString(c.text)), QString(c.key)) << c.text;
    QTextDocument document;
    document.setPlainText("line\n[Gmi]la");
    EXPECT_EQ(Najdi1(document), "G");
}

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
    EXPECT_FALSE(KontrolaAkorduPovolene("[(]"));
    EXPECT_FALSE(KontrolaAkorduPovolene("[)]"));
    EXPECT_FALSE(KontrolaAkorduPovolene("[-]"));
    EXPECT_TRUE(KontrolaAkorduPovolene("[C]"));
}

// ---- Property: pitch classes ----

namespace {

const QStringList AllRoots{"C",  "C#", "Db", "D",  "D#", "Eb", "Es", "E",  "F", "F#",
                           "Gb", "G",  "G#", "Ab", "As", "A",  "A#", "Bb", "B", "H"};
const QStringList Suffixes{"", "mi", "7", "maj7", "mi7", "dim", "+", "sus4", "sus2", "6", "9"};

// The pitch classes of every chord root and bass note, read with the settings' names.
QList<int> pitchClasses(const QString& text, const TranspositionSettings& s) {
    QList<int> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'[' && text[i] != u'/')
            continue;
        const QString two = text.mid(i + 1, 2);
        const QString one = text.mid(i + 1, 1);
        int n = ChordNames::noteNumber(two, s);
        if (n < 0 || (two == "Es" && text.mid(i + 1, 4) == "Esus") ||
            (two == "As" && text.mid(i + 1, 4) == "Asus"))
            n = ChordNames::noteNumber(one, s);
        result.append(n);
    }
    return result;
}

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
    QRandomGenerator random(20240611);
    for (const TranspositionSettings& s : everySystem()) {
        const StepNames names(s);
        const QString song = randomSong(random, s);
        const QList<int> before = pitchClasses(song, s);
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

TEST(TransposerProperty, NUpThenNDownGivesTheSamePitchClasses) {
    QRandomGenerator random(7);
    for (const TranspositionSettings& s : everySystem()) {
        const StepNames names(s);
        const QString song = randomSong(random, s);
        const QList<int> before = pitchClasses(song, s);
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
