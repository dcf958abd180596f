/*
 * Checks the editor's text helpers: the insert each toolbar command builds and how it is applied,
 * the placeholder notices, line and variable tags, the colour legends, the time-and-rhythm text,
 * chord-aware search and transposition. Inserts run on a real QTextDocument, so the tests can also
 * see the caret, the selection and the undo stack. The search tests use a map from plain text back
 * to document positions, which lets a hit span chord marks.
 */
#include "editor/EditorInserts.h"

#include "editor/EditorSearch.h"
#include "editor/EditorTransposition.h"
#include "editor/TimeAndRhythm.h"
#include "songtext/ChordNames.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// One row per command: each command is tried once on a selection and once on a bare caret. The
// caret positions are counted in characters of the text afterwards.
struct InsertCase {
    InsertCommand command;
    QString withSelection;    // "ab XY cd" with "XY" selected: the text afterwards
    int caretWithSelection;   // caret afterwards
    QString withoutSelection; // "ab  cd" with the caret between the blanks
    int caretWithoutSelection;
};

// Wrapping commands leave the caret after the wrapped text and before the closing mark: Chord on
// "XY" gives "ab [XY] cd" with the caret at 6. PageBreak puts its tag before the selection and
// keeps the selection. PictureChord, Capo and OriginalMP3Key replace the selection with their tag,
// so both columns agree and the caret sits after the tag, e.g. 3 + 6 = 9 for "<Capo>".
const InsertCase insertCases[] = {
    {InsertCommand::Chord, "ab [XY] cd", 6, "ab [] cd", 4},
    {InsertCommand::Label, "ab <Label:XY> cd", 12, "ab <Label:> cd", 10},
    {InsertCommand::Note1, "ab <Note1:XY> cd", 12, "ab <Note1:> cd", 10},
    {InsertCommand::Note2, "ab <Note2:XY> cd", 12, "ab <Note2:> cd", 10},
    {InsertCommand::Tab, "ab <Tab:XY> cd", 10, "ab <Tab:> cd", 8},
    {InsertCommand::HighLight, "ab <HighLight:XY> cd", 16, "ab <HighLight:> cd", 14},
    {InsertCommand::Tone, "ab <$XY$> cd", 7, "ab <$$> cd", 5},
    {InsertCommand::Hide, "ab <Hide:XY> cd", 11, "ab <Hide:> cd", 9},
    {InsertCommand::Color1, "ab <Color1:XY> cd", 13, "ab <Color1:> cd", 11},
    {InsertCommand::Color2, "ab <Color2:XY> cd", 13, "ab <Color2:> cd", 11},
    {InsertCommand::Color3, "ab <Color3:XY> cd", 13, "ab <Color3:> cd", 11},
    {InsertCommand::Color4, "ab <Color4:XY> cd", 13, "ab <Color4:> cd", 11},
    {InsertCommand::ChordIndex, "ab {XY} cd", 6, "ab {} cd", 4},
    {InsertCommand::Repeat, "ab |: XY :| cd", 8, "ab |:  :| cd", 6},
    {InsertCommand::PageBreak, "ab ---NewPage---XY cd", 18, "ab ---NewPage--- cd", 16},
    {InsertCommand::PictureChord, "ab ---PictureChord--- cd", 21, "ab ---PictureChord--- cd", 21},
    {InsertCommand::Capo, "ab <Capo> cd", 9, "ab <Capo> cd", 9},
    {InsertCommand::OriginalMP3Key, "ab <OriginalMP3Key> cd", 19, "ab <OriginalMP3Key> cd", 19},
};

// Runs the insert on a document the way the editor does and checks text, caret and that one
// undo brings the text back.
void expectInsert(InsertCommand command, const QString& before, int selStart, int selEnd,
                  const QString& after, int caret) {
    QTextDocument document(before);
    // With the starting text not undoable, isUndoAvailable after one undo is false only if the
    // insert was a single step.
    document.clearUndoRedoStacks();
    QTextCursor cursor(&document);
    cursor.setPosition(selStart);
    cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
    // insertFor builds the replacement from the selected text, and applyInsert writes it through
    // the cursor, which must end with no selection.
    applyInsert(cursor, insertFor(command, cursor.selectedText()));
    EXPECT_EQ(document.toPlainText(), after);
    EXPECT_EQ(cursor.position(), caret);
    EXPECT_FALSE(cursor.hasSelection());
    document.undo();
    EXPECT_EQ(document.toPlainText(), before);
    EXPECT_FALSE(document.isUndoAvailable()); // the insert was one step
}

} // namespace

TEST(EditorInserts, EveryCommandWithAndWithoutSelection) {
    for (const InsertCase& c : insertCases) {
        SCOPED_TRACE(c.withSelection.toStdString());
        // The first call selects "XY" at 3..5. The second uses an empty selection at 3, between
        // the two blanks.
        expectInsert(c.command, "ab XY cd", 3, 5, c.withSelection, c.caretWithSelection);
        expectInsert(c.command, "ab  cd", 3, 3, c.withoutSelection, c.caretWithoutSelection);
    }
}

TEST(EditorInserts, SelectionOverLinesStaysOneUndoStep) {
    // A selection across a newline is still wrapped as one undo step. Caret 10 is "|: " (3) plus
    // "one\ntwo" (7), just before the closing mark.
    expectInsert(InsertCommand::Repeat, "one\ntwo", 0, 7, "|: one\ntwo :|", 10);
}

TEST(EditorInserts, PlaceholderNoticesWarnOnlyWhenTheTagIsThere) {
    // The Capo notice is returned as soon as "<Capo" is present, even without the closing bracket.
    // Other tags and other commands give 0.
    EXPECT_EQ(insertNotice(InsertCommand::Capo, "x <Capo> y"), 100001307);
    EXPECT_EQ(insertNotice(InsertCommand::Capo, "x <Capo"), 100001307);
    EXPECT_EQ(insertNotice(InsertCommand::Capo, "<OriginalMP3Key>"), 0);
    EXPECT_EQ(insertNotice(InsertCommand::OriginalMP3Key, "<OriginalMP3Key>"), 100001308);
    EXPECT_EQ(insertNotice(InsertCommand::OriginalMP3Key, "<Capo>"), 0);
    EXPECT_EQ(insertNotice(InsertCommand::Chord, "<Capo>"), 0);
}

TEST(EditorInserts, LinesVariablesAndLegend) {
    // The length is clamped to 1..200: 0 gives one underscore and 500 gives 200.
    EXPECT_EQ(lineText(30), QString(30, u'_'));
    EXPECT_EQ(lineText(1), "_");
    EXPECT_EQ(lineText(200).size(), 200);
    EXPECT_EQ(lineText(0), "_");
    EXPECT_EQ(lineText(500).size(), 200);
    // Variable numbers are padded to two digits.
    EXPECT_EQ(variableTag(1), "$VAR01");
    EXPECT_EQ(variableTag(12), "$VAR12");
    EXPECT_EQ(colorLegend(true), "<Color1:---ColorName1---> <Color2:---ColorName2---> "
                                 "<Color3:---ColorName3---> <Color4:---ColorName4--->");
    EXPECT_EQ(colorLegend(false), "<Color1:---ColorName1--->\n<Color2:---ColorName2--->\n"
                                  "<Color3:---ColorName3--->\n<Color4:---ColorName4--->");
    // A newline goes in front of the legend only when the text is non-empty and does not already
    // end with one.
    EXPECT_EQ(legendToAppend("text", true), "\n" + colorLegend(true));
    EXPECT_EQ(legendToAppend("text\n", true), colorLegend(true));
    EXPECT_EQ(legendToAppend("", false), colorLegend(false));
}

TEST(EditorInserts, AppendingKeepsTheCaretAndIsOneUndoStep) {
    QTextDocument document("verse");
    document.clearUndoRedoStacks();
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    // The text goes at the end of the document while the cursor's selection 1..3 stays where it
    // was.
    appendAtEnd(cursor, "\nlegend");
    EXPECT_EQ(document.toPlainText(), "verse\nlegend");
    EXPECT_EQ(cursor.selectionStart(), 1);
    EXPECT_EQ(cursor.selectionEnd(), 3);
    document.undo();
    EXPECT_EQ(document.toPlainText(), "verse");
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST(TimeAndRhythm, TextByChoice) {
    const struct {
        TimeAndRhythm choice;
        QString text;
    } cases[] = {
        {{"3", "4", "", TimeAndRhythm::Form::Plain}, "Takt: 3---@@---4"},
        {{"3", "4", "Valčík - Waltz", TimeAndRhythm::Form::Plain},
         "Takt: 3---@@---4  Rytmus: Valčík - Waltz"},
        // Only the numerator: the time signature is left out.
        {{"3", "", "Polka", TimeAndRhythm::Form::Plain}, "Rytmus: Polka"},
        {{"", "4", "", TimeAndRhythm::Form::Plain}, ""},
        {{"6", "8", "", TimeAndRhythm::Form::HighLight}, "<HighLight:Takt: 6---@@---8>"},
        {{"", "", "Tango", TimeAndRhythm::Form::Note1}, "<Note1:Rytmus: Tango>"},
        {{"2", "2", "", TimeAndRhythm::Form::Note2}, "<Note2:Takt: 2---@@---2>"},
        {{"", "", "", TimeAndRhythm::Form::Note2}, ""},
    };
    // The two words passed in are the labels for the time and the rhythm. The time part needs both
    // numerator and denominator, so "3" alone or "4" alone drops it. A result with nothing in it
    // stays empty and is not wrapped in the form's tag.
    for (const auto& c : cases)
        EXPECT_EQ(timeAndRhythmText(c.choice, "Takt", "Rytmus"), c.text);
}

TEST(EditorSearch, MapSkipsChordMarks) {
    // The plain text drops each closed [..] mark, and positions[i] is the document index of plain
    // character i: a at 3, b at 4, c at 9. An unclosed "[" stays in the text as ordinary
    // characters, at 10.
    const SearchMap map = NactiPomocneMemo("[C]ab[G7]c[d");
    EXPECT_EQ(map.plain, "abc[d");
    EXPECT_EQ(map.positions, (QList<int>{3, 4, 9, 10, 11}));
}

TEST(EditorSearch, HitsIgnoreCaseSelectChordsInsideAndContinue) {
    const QString text = "[C]Hello [G]wor[Ami]ld, hello";
    EditorSearch search;
    // "World" spans a chord mark: the hit selects it with the mark.
    EXPECT_EQ(search.next(text, "world"), (EditorHit{12, 22}));
    EXPECT_EQ(text.mid(12, 22 - 12), "wor[Ami]ld");
    EXPECT_FALSE(search.next(text, "world"));
    // After no further hit the search starts at the first character again.
    EXPECT_EQ(search.next(text, "HELLO"), (EditorHit{3, 8}));
    EXPECT_EQ(search.next(text, "hello"), (EditorHit{24, 29}));
    // restart sends the search back to the first character without waiting for a miss.
    search.restart();
    EXPECT_EQ(search.next(text, "hello"), (EditorHit{3, 8}));
    // A hit continues from the character after the previous hit's first character.
    EditorSearch overlapping;
    EXPECT_EQ(overlapping.next("aaa", "aa"), (EditorHit{0, 2}));
    EXPECT_EQ(overlapping.next("aaa", "aa"), (EditorHit{1, 3}));
}

TEST(EditorTransposition, StepAndToneCase) {
    TranspositionSettings settings;
    settings.transpotony = true;
    // The second argument sets the direction: true raises C to Db, and false lowers D to Db. With
    // transpotony set, the <$..$> tone tags move too, and so does the bass after a slash (G to
    // Ab).
    EXPECT_EQ(transposeEditor("[C]la <$D$> [Ami/G]", true, settings, false),
              "[Db]la <$Eb$> [Bbmi/Ab]");
    // The look's tone case: the tone tags' content in lower case, chords as they were.
    EXPECT_EQ(transposeEditor("[D]x <$E$> <$F$>", false, settings, true), "[Db]x <$eb$> <$e$>");
    // With transpotony off, only the chords move and the tone tag keeps E.
    settings.transpotony = false;
    EXPECT_EQ(transposeEditor("[D]x <$E$>", false, settings, false), "[Db]x <$E$>");
}
