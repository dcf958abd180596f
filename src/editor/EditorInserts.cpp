/*
 * Turns each insert command into the text that replaces the editor selection plus a caret offset,
 * and applies such an insert, an append or a whole-text replacement to a QTextDocument through a
 * cursor. insertFor builds the EditorInsert and applyInsert writes it; insertNotice is checked
 * against the whole text before the insert, and the small builders give the line, variable and
 * legend texts for the other toolbar commands. Each write sits between beginEditBlock and
 * endEditBlock, so it is undone in one step.
 */
#include "editor/EditorInserts.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// The caret goes back by the closing mark's length, so it ends just inside that mark: an empty
// selection with Chord gives "[]" with the caret between the brackets, and "|: Am :|" leaves it 3
// characters from the end, before " :|".
EditorInsert wrapped(const QString& opening, const QString& selected, const QString& closing) {
    return {opening + selected + closing, int(closing.size())};
}

// An offset of 0 leaves the caret after the whole text.
EditorInsert replaced(const QString& text) {
    return {text, 0};
}

} // namespace

EditorInsert insertFor(InsertCommand command, const QString& s) {
    switch (command) {
    case InsertCommand::Chord:
        return wrapped(QStringLiteral("["), s, QStringLiteral("]"));
    case InsertCommand::Label:
        return wrapped(QStringLiteral("<Label:"), s, QStringLiteral(">"));
    case InsertCommand::Note1:
        return wrapped(QStringLiteral("<Note1:"), s, QStringLiteral(">"));
    case InsertCommand::Note2:
        return wrapped(QStringLiteral("<Note2:"), s, QStringLiteral(">"));
    case InsertCommand::Tab:
        return wrapped(QStringLiteral("<Tab:"), s, QStringLiteral(">"));
    case InsertCommand::HighLight:
        return wrapped(QStringLiteral("<HighLight:"), s, QStringLiteral(">"));
    case InsertCommand::Tone:
        return wrapped(QStringLiteral("<$"), s, QStringLiteral("$>"));
    case InsertCommand::Hide:
        return wrapped(QStringLiteral("<Hide:"), s, QStringLiteral(">"));
    case InsertCommand::Color1:
    case InsertCommand::Color2:
    case InsertCommand::Color3:
    case InsertCommand::Color4: {
        // Relies on Color1..Color4 being consecutive enumerators: Color3 gives n = 3, so the
        // opening mark is "<Color3:".
        const int n = int(command) - int(InsertCommand::Color1) + 1;
        return wrapped(QStringLiteral("<Color%1:").arg(n), s, QStringLiteral(">"));
    }
    case InsertCommand::ChordIndex:
        return wrapped(QStringLiteral("{"), s, QStringLiteral("}"));
    case InsertCommand::Repeat:
        return wrapped(QStringLiteral("|: "), s, QStringLiteral(" :|"));
    case InsertCommand::PageBreak:
        // Here the selection is kept after the page-break mark rather than replaced, and the caret
        // ends after it.
        return {QStringLiteral("---NewPage---") + s, 0};
    case InsertCommand::PictureChord:
        return replaced(QStringLiteral("---PictureChord---"));
    case InsertCommand::Capo:
        return replaced(QStringLiteral("<Capo>"));
    case InsertCommand::OriginalMP3Key:
        return replaced(QStringLiteral("<OriginalMP3Key>"));
    }
    // Reached only for a value outside the enumerators; the selection is then written back
    // unchanged.
    return replaced(s);
}

int insertNotice(InsertCommand command, const QString& editorText) {
    // A substring test: "<Capo" matches any text that starts a tag with those characters, not only
    // a finished "<Capo>".
    if (command == InsertCommand::Capo && editorText.contains(QStringLiteral("<Capo")))
        return 100001307;
    if (command == InsertCommand::OriginalMP3Key &&
        editorText.contains(QStringLiteral("<OriginalMP3Key")))
        return 100001308;
    return 0;
}

QString lineText(int length) {
    // Out-of-range lengths are clamped, not refused: 0 gives one "_", 350 gives 200.
    return QString(qBound(1, length, 200), u'_');
}

QString variableTag(int number) {
    // Zero-padded to at least two digits: 7 gives "$VAR07", 12 gives "$VAR12"; a three-digit
    // number is written in full.
    return QStringLiteral("$VAR%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString colorLegend(bool oneLine) {
    QStringList tags;
    for (int n = 1; n <= 4; ++n)
        tags.append(QStringLiteral("<Color%1:---ColorName%1--->").arg(n));
    return tags.join(oneLine ? QStringLiteral(" ") : QStringLiteral("\n"));
}

QString legendToAppend(const QString& text, bool oneLine) {
    // A document's raw text ends blocks with U+2029, so that counts as a line end too; an empty
    // text, or one already ending a line, gets no extra break.
    const bool needsBreak = !text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r') &&
                            !text.endsWith(QChar::ParagraphSeparator);
    return (needsBreak ? QStringLiteral("\n") : QString()) + colorLegend(oneLine);
}

void applyInsert(QTextCursor& cursor, const EditorInsert& insert) {
    cursor.beginEditBlock();
    cursor.insertText(insert.text); // replaces the selection
    cursor.endEditBlock();
    // After insertText the position is the end of the inserted text; moving without an anchor
    // collapses the cursor there, minus the offset.
    cursor.setPosition(cursor.position() - insert.caretFromEnd);
}

void appendAtEnd(QTextCursor& cursor, const QString& text) {
    // A separate cursor does the append, so the caller's cursor is neither moved nor loses its
    // selection.
    QTextCursor end(cursor.document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.insertText(text);
    end.endEditBlock();
}

void replaceAll(QTextCursor& cursor, const QString& text) {
    cursor.beginEditBlock();
    // Selecting the whole document and inserting over it inside one edit block lets a single undo
    // bring the old text back.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}
