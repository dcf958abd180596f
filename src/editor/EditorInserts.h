#pragma once
// The editor's insert commands as text operations: what each writes around or instead of the
// selected text and where it leaves the caret, and the single undoable step that applies one
// to a document.

#include <QString>

class QTextCursor;

enum class InsertCommand {
    Chord,     // "[" S "]"
    Label,     // "<Label:" S ">"
    Note1,     // "<Note1:" S ">"
    Note2,     // "<Note2:" S ">"
    Tab,       // "<Tab:" S ">"
    HighLight, // "<HighLight:" S ">"
    Tone,      // "<$" S "$>"
    Hide,      // "<Hide:" S ">"
    Color1,    // "<Color1:" S ">" .. "<Color4:" S ">"
    Color2,
    Color3,
    Color4,
    ChordIndex,     // "{" S "}"
    Repeat,         // "|: " S " :|"
    PageBreak,      // "---NewPage---" S
    PictureChord,   // "---PictureChord---" instead of S
    Capo,           // "<Capo>" instead of S
    OriginalMP3Key, // "<OriginalMP3Key>" instead of S
};

// The text that replaces the selection and the caret counted back from its end.
struct EditorInsert {
    QString text;
    int caretFromEnd = 0;
    bool operator==(const EditorInsert&) const = default;
};

EditorInsert insertFor(InsertCommand command, const QString& selected);
// The notice shown before the insert because the text already holds the placeholder
// (100001307 capo, 100001308 MP3 key); 0 for none. The insert happens anyway.
int insertNotice(InsertCommand command, const QString& editorText);

// "Vložit linku": n characters "_" (n limited to 1..200).
QString lineText(int length);
// "Vložit proměnnou n": "$VAR01" .. "$VAR15".
QString variableTag(int number);
// The colour legend: one line of the four colour tags, or four lines of one tag each.
QString colorLegend(bool oneLine);
// What the legend command adds at the end of `text`: the legend on a line of its own.
QString legendToAppend(const QString& text, bool oneLine);

// Replaces the cursor's selection by the insert as one undoable step and leaves the cursor
// (collapsed) where the insert puts the caret.
void applyInsert(QTextCursor& cursor, const EditorInsert& insert);
// Appends text at the end of the cursor's document as one undoable step; the cursor keeps its
// position and selection.
void appendAtEnd(QTextCursor& cursor, const QString& text);
// Replaces the whole document's text as one undoable step (`SetEditText` with the undo flag).
void replaceAll(QTextCursor& cursor, const QString& text);
