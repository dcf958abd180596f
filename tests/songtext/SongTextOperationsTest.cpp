/*
 * Exercises the song text editing operations. They strip chord marks, wrap chord names found in
 * plain text into brackets using a small dictionary, do quick replacement, delete bracketed spans
 * inside a selection, and pick one line by index. The validation tests check which notices
 * checkSongText raises, in what order, and which one it shows. The commands that change text ask
 * first, with ScriptedDialogs supplying the queued Yes or No answers and recording each question
 * shown.
 */
#include "songtext/SongTextOperations.h"

#include "settings/LanguageTable.h"
#include "support/ScriptedDialogs.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A small chord dictionary, row by row as a chord bank would list it.
const ChordNameList Dictionary({"C",   "D",   "E",   "F",   "G",     "A",    "H",    "B",
                                "Cmi", "Dmi", "Emi", "Ami", "Hmi",   "C7",   "D7",   "G7",
                                "A7",  "Es",  "As",  "Fis", "Cmaj7", "Ami7", "Gsus4"});

} // namespace

// Every [..] span is removed. An unmatched "]" is dropped, and a "[" without a closing bracket is
// dropped along with everything after it.
TEST(SongTextOperations, OdeberAkordyZTextu) {
    EXPECT_EQ(OdeberAkordyZTextu("[G]first words [D]further words"), "first words further words");
    EXPECT_EQ(OdeberAkordyZTextu("[Ami]word[Em]\r\n[C][G]"), "word\r\n");
    EXPECT_EQ(OdeberAkordyZTextu("a] b [c"), "a b ");
    EXPECT_EQ(OdeberAkordyZTextu("no chords"), "no chords");
}

// The second argument is the name length being bracketed. A one-letter name is not bracketed when
// a blocking lower-case letter follows (Co, Ad, Hora, Eva, Ema). An upper-case letter, a digit or
// a text end does not block, and an existing [C] is not bracketed again.
TEST(SongTextOperations, NahradZavorkyOneLetterNamesAndBlockingLetters) {
    const QStringList names = Dictionary.chordNames();
    EXPECT_EQ(NahradZavorky("Co dělá C dur", 1, names), "Co dělá [C] dur");
    EXPECT_EQ(NahradZavorky("Ahoj A Ad", 1, names), "Ahoj [A] Ad");
    EXPECT_EQ(NahradZavorky("Hora Hned H", 1, names), "Hora Hned [H]");
    EXPECT_EQ(NahradZavorky("Eva Ema E", 1, names), "Eva Ema [E]");
    EXPECT_EQ(NahradZavorky("CD", 1, names), "[C][D]"); // upper case never blocks
    EXPECT_EQ(NahradZavorky("[C] xC", 1, names), "[C] x[C]");
    EXPECT_EQ(NahradZavorky("G", 1, names), "[G]");
    // Every blocking letter of every name blocks, and only those.
    for (QChar name : QStringView(u"CDEFGAHB")) {
        const QString blocking = blockingLetters(name);
        EXPECT_FALSE(blocking.isEmpty());
        for (QChar next : blocking)
            EXPECT_EQ(NahradZavorky(QString(name) + next, 1, {QString(name)}),
                      QString(name) + next);
        EXPECT_EQ(NahradZavorky(QString(name) + "7", 1, {QString(name)}),
                  "[" + QString(name) + "]7");
    }
    // Only note letters have blocking letters; for X, which is not a note name, the list is empty.
    EXPECT_EQ(blockingLetters(u'C'), "aioyeěščřžýáíéúólmů");
    EXPECT_EQ(blockingLetters(u'X'), "");
}

TEST(SongTextOperations, NahradZavorkyTwoAndThreeLetters) {
    const QStringList names = Dictionary.chordNames();
    // With length 2 a name is bracketed even with letters after it (Esmi gives [Es]mi), except
    // when the next letter is "i", so "Emi" is not taken for Em.
    EXPECT_EQ(NahradZavorky("C7 Es Esmi", 2, names), "[C7] [Es] [Es]mi");
    EXPECT_EQ(NahradZavorky("Emi Em", 2, {"Em"}), "Emi [Em]"); // "i" after a two-letter name
    EXPECT_EQ(NahradZavorky("Ami Hmi x", 3, names), "[Ami] [Hmi] x");
    EXPECT_EQ(NahradZavorky("[Ami]", 3, names), "[Ami]");
    // Length 3 brackets names placed back to back, and leaves existing brackets as they are.
    EXPECT_EQ(NahradZavorky("AmiAmi", 3, names), "[Ami][Ami]");
}

TEST(SongTextOperations, BracketingTheSelection) {
    // bracketChordNames runs over the whole dictionary. Longer names such as Ami7 and Cmaj7 come
    // out whole rather than split at a shorter prefix, marks already bracketed are not doubled,
    // and CR LF breaks are kept.
    EXPECT_EQ(bracketChordNames("Co dělá C dur", Dictionary), "Co dělá [C] dur");
    EXPECT_EQ(bracketChordNames("[Ami] text", Dictionary), "[Ami] text");
    EXPECT_EQ(bracketChordNames("[Ami7] x", Dictionary), "[Ami7] x"); // "[[" and "]]" cleaned
    EXPECT_EQ(bracketChordNames("G7 Ami7 Cmaj7 Gsus4 Ami", Dictionary),
              "[G7] [Ami7] [Cmaj7] [Gsus4] [Ami]");
    EXPECT_EQ(bracketChordNames("Ami\r\nEmi Fis", Dictionary), "[Ami]\r\n[Emi] [Fis]");
}

TEST(SongTextOperations, BracketingCommandAsksFirst) {
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(MsgResult::No);
    // Answering No returns no value. The one question shown is checked to be a question; then Yes
    // returns the bracketed text.
    EXPECT_FALSE(bracketChordNamesCommand("C dur", Dictionary).has_value());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].isQuestion);
    dialogs.answers.enqueue(MsgResult::Yes);
    EXPECT_EQ(bracketChordNamesCommand("C dur", Dictionary), QString("[C] dur"));
}

TEST(SongTextOperations, RychleNahrazeni) {
    // Replacement is case-sensitive ("La" stays) and works in one pass, so "[[C]]" becomes "[C]]".
    // An empty search string returns the text unchanged.
    EXPECT_EQ(RychleNahrazeni("la", "lo", "la La la"), "lo La lo");
    EXPECT_EQ(RychleNahrazeni("", "x", "abc"), "abc");
    EXPECT_EQ(RychleNahrazeni("[[", "[", "[[C]]"), "[C]]");
}

TEST(SongTextOperations, SmazatVMemoRemovesSpansInsideTheSelectionOnly) {
    // A "[" without a closing "]" is kept along with the rest of the text.
    EXPECT_EQ(smazatVTextu("[", "]", "[C]la [G]la [x"), "la la [x");
    QTextDocument document;
    document.setPlainText("[C]one [D]two\n[E]three [F]four");
    QTextCursor cursor(&document);
    // The selection runs from 4 to 24, which wholly covers [D] and [E] but cuts through [C] and
    // [F]. Only the pairs wholly inside it are deleted, and the selection shrinks to match.
    cursor.setPosition(4);                           // inside "one", after [C]
    cursor.setPosition(24, QTextCursor::KeepAnchor); // before "[F" ends
    SmazatVMemo("[", "]", cursor);
    EXPECT_EQ(document.toPlainText(), "[C]one two\nthree [F]four");
    EXPECT_EQ(cursor.selectedText(), QString("ne two") + QChar::ParagraphSeparator + "three [");
}

TEST(SongTextOperations, RemoveChordsCommandAsksFirst) {
    ScriptedDialogs dialogs;
    QTextDocument document;
    document.setPlainText("[C]one [D]two");
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    dialogs.answers.enqueue(MsgResult::No);
    // With No the document is untouched and the command returns false; Yes removes every mark in
    // the selection.
    EXPECT_FALSE(removeChordsFromSelectionCommand(cursor));
    EXPECT_EQ(document.toPlainText(), "[C]one [D]two");
    dialogs.answers.enqueue(MsgResult::Yes);
    EXPECT_TRUE(removeChordsFromSelectionCommand(cursor));
    EXPECT_EQ(document.toPlainText(), "one two");
}

TEST(SongTextOperations, VratSpravnyTextProLine) {
    // Lines are split at CR LF, lone LF, lone CR and the paragraph separator that QTextDocument
    // uses. Index 0 is the empty line before the first break, and an index past the end or below
    // zero gives an empty string.
    const QString text = "\r\nfirst\r\nsecond\nthird\rfourth";
    EXPECT_EQ(VratSpravnyTextProLine(text, 0), "");
    EXPECT_EQ(VratSpravnyTextProLine(text, 1), "first");
    EXPECT_EQ(VratSpravnyTextProLine(text, 2), "second");
    EXPECT_EQ(VratSpravnyTextProLine(text, 3), "third");
    EXPECT_EQ(VratSpravnyTextProLine(text, 4), "fourth");
    EXPECT_EQ(VratSpravnyTextProLine(text, 5), "");
    EXPECT_EQ(VratSpravnyTextProLine(text, -1), "");
    EXPECT_EQ(VratSpravnyTextProLine(QString("a") + QChar::ParagraphSeparator + "b", 1), "b");
}

// The expected outcome for one text: whether "[" and "]" pair up, and the notice numbers in the
// order they are raised.
struct CheckCase {
    const char* text;
    bool balanced;
    QList<int> notices;
};

// The checks run in a fixed order: old repeat signs, then stray slash, then bad chord start.
// shownNotice is the last one raised, or 0 when there is none. Unbalanced brackets raise no notice
// in these cases. A slash inside a chord mark, a <Tab: tag or the 3---@@---4 marker is not stray.
// One after a label tag's first ">" or inside the lower-case <tab: is stray.
TEST(SongTextValidation, EachCheckInOrderTheLastOneStays) {
    using namespace SongTextNotice;
    const CheckCase cases[] = {
        {"[G]la [D]la", true, {}},
        {"[G]la [D la", false, {}},
        {"[G]la ]D] la", false, {}},
        {"3/4 la", true, {StraySlash}},
        {"3---@@---4 la", true, {}},
        {"<Tab:e|--3/5--|\r\n>", true, {}},
        {"[A#/C] la", true, {}},
        {"|:la la:|", true, {}},
        {"/:la la:/", true, {OldRepeatSigns}},
        {"/:la la:/ 1/2", true, {OldRepeatSigns, StraySlash}},
        {"[ G]la", true, {BadChordStart}},
        {"[7]la", true, {BadChordStart}},
        {"[(]la[)] [-]", true, {}},
        {"[()]", true, {BadChordStart}},
        {"[]", true, {BadChordStart}},
        {"/: [.] x/y", true, {OldRepeatSigns, StraySlash, BadChordStart}},
        {"<Label:1> a>b/c", true, {StraySlash}},
        {"<tab:a/b>", true, {StraySlash}},
    };
    for (const CheckCase& c : cases) {
        const SongTextCheck check = checkSongText(c.text);
        EXPECT_EQ(check.bracketsBalanced, c.balanced) << c.text;
        EXPECT_EQ(check.notices, c.notices) << c.text;
        EXPECT_EQ(check.shownNotice(), c.notices.isEmpty() ? 0 : c.notices.last()) << c.text;
    }
    // Every character that may not follow "[".
    for (QChar c : QStringView(u"{}[]* ?!@#$%^&+=:;\"_<>\\.,|§¨~0123456789"))
        EXPECT_TRUE(hasBadChordStart(QString("x[") + c + "]")) << QString(c).toStdString();
    // Note letters in either case, parentheses, "-", "/" and the two quote marks may start a
    // chord.
    for (QChar c : QStringView(u"ABCDEFGHabcdefgh()-/'`"))
        EXPECT_FALSE(hasBadChordStart(QString("x[") + c + "]")) << QString(c).toStdString();
}

TEST(SongTextValidation, BracketFailureText) {
    // Song and artist lead the message, each followed by " - ".
    EXPECT_EQ(bracketFailureText("Song", "Artist"), "Song - Artist - " + NM(100001579));
}
