/*
 * A row of command buttons acting on a text editor that the bar does not own: undo, select all,
 * copy, paste, marker insertion, fonts, highlighting and caret moves. The add helper makes each
 * button, and button() finds it again by object name; that lookup is how enabled states are set
 * later. Undo and copy follow the editor's availability signals once refreshCommands has set their
 * first state. The title lines button is enabled only while a title space is known. m_font is the
 * font the choosers start from, and rememberFont replaces it.
 */
#include "print/ui/PreviewEditBar.h"

#include "platform/Dialogs.h"
#include "platform/RichText.h"
#include "print/EditMarkers.h"
#include "print/ui/CommandButton.h"
#include "print/ui/FlowLayout.h"
#include "settings/LanguageTable.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {
enum Text {
    Undo = 100080108,
    // Each enumerator after Undo is one more than the one before, so these commands' text numbers
    // run consecutively from Undo.
    SelectAll,
    Copy,
    Paste,
    PageBreak,
    SelectionFont,
    EmptyLinesFont,
    ContentsMark,
    Highlighter,
    RememberFont,
    ToStart,
    ToEnd,
};
constexpr int TitleLines = 100080153;
constexpr int SelectFirst = 100000546;
constexpr int WindowTitle = 100000532;
} // namespace

PreviewEditBar::PreviewEditBar(QTextEdit* editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_font(QStringLiteral("Arial"), 12) {
    setObjectName("EditBar");
    auto* row = new FlowLayout(this);
    // The handler may be any callable. It becomes the button's clicked slot with this bar as
    // context, so the connection ends when the bar is destroyed.
    const auto add = [&](const char* name, int text, const char* icon, auto handler) {
        QToolButton* b = makeCommandButton(this, name, text, QLatin1String(icon));
        connect(b, &QToolButton::clicked, this, handler);
        row->addWidget(b);
    };
    add("EditUndo", Undo, "edit-undo.png", [this] { m_editor->undo(); });
    add("EditSelectAll", SelectAll, "edit-select-all.png", [this] { m_editor->selectAll(); });
    add("EditCopy", Copy, "edit-copy.png", [this] { m_editor->copy(); });
    add("EditPaste", Paste, "edit-paste.png", [this] { m_editor->paste(); });
    add("EditPageBreak", PageBreak, "page-break.svg", [this] { pageBreak(); });
    add("EditTitleLines", TitleLines, "title-lines.svg", [this] {
        // The button is disabled without a title space, and a click is ignored in that case too.
        if (!m_titleSpace)
            return;
        // Edits go through a copy of the editor's cursor, which is then set back, so the caret
        // stands where the insertion left it.
        QTextCursor cursor = m_editor->textCursor();
        EditMarkers::insertTitleSpace(cursor, *m_titleSpace);
        m_editor->setTextCursor(cursor);
        m_editor->setFocus();
    });
    add("EditSelectionFont", SelectionFont, "font-selection.svg", [this] { changeFont(); });
    add("EditEmptyLinesFont", EmptyLinesFont, "font-empty-lines.svg", [this] { emptyLinesFont(); });
    add("EditContentsMark", ContentsMark, "contents-mark.svg", [this] { contentsMark(); });
    add("EditHighlighter", Highlighter, "highlighter.svg", [this] { highlight(); });
    add("EditRememberFont", RememberFont, "font-remember.svg", [this] { rememberFont(); });
    add("EditToStart", ToStart, "caret-to-start.svg",
        [this] { m_editor->moveCursor(QTextCursor::Start); });
    add("EditToEnd", ToEnd, "caret-to-end.svg", [this] { m_editor->moveCursor(QTextCursor::End); });
    // Starts without a title space, so the title lines button starts disabled.
    setTitleSpace(std::nullopt);
    // Undo and copy only when there is a step to undo or a selection to copy.
    connect(m_editor, &QTextEdit::undoAvailable, button("EditUndo"), &QWidget::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, button("EditCopy"), &QWidget::setEnabled);
    // The signals report only changes; this sets the states for the editor's current content.
    refreshCommands();
}

void PreviewEditBar::refreshCommands() {
    button("EditUndo")->setEnabled(m_editor->document()->isUndoAvailable());
    button("EditCopy")->setEnabled(m_editor->textCursor().hasSelection());
}

void PreviewEditBar::setTitleSpace(const std::optional<EditMarkers::TitleSpace>& space) {
    m_titleSpace = space;
    button("EditTitleLines")->setEnabled(space.has_value());
}

QToolButton* PreviewEditBar::button(const QString& name) const {
    // Returns null when no button has that name, so every name used here must match one given in
    // the constructor.
    return findChild<QToolButton*>(name);
}

void PreviewEditBar::pageBreak() {
    QTextCursor cursor = m_editor->textCursor();
    EditMarkers::insertPageBreak(cursor);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

void PreviewEditBar::contentsMark() {
    QTextCursor cursor = m_editor->textCursor();
    EditMarkers::insertContentsMark(cursor);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

void PreviewEditBar::changeFont() {
    QTextCursor selection = m_editor->textCursor();
    const auto font = Dialogs::instance().chooseFont(m_font, NM(SelectionFont));
    if (!font)
        return;
    // The colour stays the selection's: the font chooser offers none.
    QTextCharFormat format;
    // Only the properties the chosen font sets are merged; the rest of each selected character's
    // format stays.
    format.setFont(*font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    selection.mergeCharFormat(format);
    m_editor->setTextCursor(selection);
}

void PreviewEditBar::emptyLinesFont() {
    // The chooser starts from m_font: Arial 12 until rememberFont replaces it.
    const auto font = Dialogs::instance().chooseFont(m_font, NM(EmptyLinesFont));
    if (!font)
        return;
    QTextDocument* document = m_editor->document();
    QTextCharFormat format;
    format.setFont(*font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    QTextCursor cursor(document);
    // One edit block, so a single undo reverts the change on every empty line at once.
    cursor.beginEditBlock();
    // An empty line's height is the font of its paragraph mark.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.length() <= 1) {
            cursor.setPosition(block.position());
            cursor.mergeBlockCharFormat(format);
        }
    cursor.endEditBlock();
}

void PreviewEditBar::highlight() {
    QTextCursor selection = m_editor->textCursor();
    // Yellow is only the chooser's starting colour; on cancel nothing is applied.
    if (const auto colour = Dialogs::instance().chooseColor(Qt::yellow, NM(Highlighter))) {
        RichText::applyBackground(selection, *colour);
        m_editor->setTextCursor(selection);
    }
}

void PreviewEditBar::rememberFont() {
    const QTextCursor selection = m_editor->textCursor();
    // Without a selection there is no character to take a font from, so the user is asked to
    // select first.
    if (!selection.hasSelection()) {
        Dialogs::instance().message(NM(WindowTitle), NM(SelectFirst), MsgType::Information);
        return;
    }
    // The first selected character: the format after the selection's start.
    QTextCursor first(m_editor->document());
    first.setPosition(selection.selectionStart() + 1);
    m_font = first.charFormat().font();
}
