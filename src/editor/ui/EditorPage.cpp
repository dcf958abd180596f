/*
 * The editor page: a QPlainTextEdit, Memo1, under a three-row toolbar whose buttons call this
 * class's insert, transposition, chord and file commands. Most commands take Memo1's text cursor,
 * build text with the editor helper functions, write it through applyInsert or replaceAll and hand
 * the cursor back, so the caret and selection show. The host supplies the look, chord names,
 * transposition settings and saving, read at the moment of each command. An event filter on Memo1
 * sends its keys to Memo1KeyDown and emits exited when the focus moves elsewhere in the window.
 */
#include "editor/ui/EditorPage.h"

#include "editor/EditorHost.h"
#include "editor/EditorLookTexts.h"
#include "editor/EditorTransposition.h"
#include "editor/TextFileLoader.h"
#include "editor/TimeAndRhythm.h"
#include "editor/ui/EditorPictures.h"
#include "editor/ui/LineLengthWindow.h"
#include "editor/ui/TimeRhythmWindow.h"
#include "exchange/ChordSheet.h"
#include "platform/Dialogs.h"
#include "platform/LazyIcon.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "songtext/SongTextOperations.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The backgrounds of the four colour buttons, in the order Color1..Color4.
constexpr const char* ColourBackgrounds[] = {"#ffb3b3", "#b3e6b3", "#b3ccff", "#ffe0a0"};

QWidget* separator(QWidget* parent) {
    // An empty fixed-size widget, used as a gap between button groups.
    auto* line = new QWidget(parent);
    line->setFixedSize(8, 24);
    return line;
}

} // namespace

EditorPage::EditorPage(EditorHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName("PageEditace");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // A fixed-pitch font: the monospace request finds Liberation Mono where it is installed.
    QFont font(QStringLiteral("Liberation Mono"), 10);
    // The style hint lets font matching fall back to another fixed-pitch family when the named one
    // is missing.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    Memo1->setFont(font);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // eventFilter then sees Memo1's shortcut, key and focus events before the editor itself
    // handles them.
    Memo1->installEventFilter(this);
    // The custom policy replaces the editor's standard context menu with the variables menu.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The 15 items start with empty values; NastavPopiskyPromenne later fills in the look's
    // variables, and each item inserts the tag of its own number.
    for (int n = 1; n <= 15; ++n)
        connect(PopupMenu1->addAction(variableMenuCaption(n, QString())), &QAction::triggered, this,
                [this, n] { insertVariable(n); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });

    m_pictures = new EditorPictures(Memo1, ProgramFolder::root(), this);
    buildToolbar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Memo1, 1);
    // Tooltips come from m_hints, which buildToolbar fills, so this must run after it.
    NactiPopisky();
}

QToolButton* EditorPage::addTool(QWidget* row, const char* name, const QString& caption, int hint,
                                 const std::function<void()>& command) {
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    // A caption starting with ':' is a Qt resource path and becomes the icon; any other caption is
    // shown as text.
    if (caption.startsWith(u':')) {
        button->setIcon(lazyIcon(caption));
        button->setIconSize(QSize(20, 20));
    } else {
        button->setText(caption);
    }
    button->setAutoRaise(true);
    // NoFocus keeps the focus and the selection in the editor when a button is clicked, so
    // commands act on what the user selected.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(28, 28);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, command);
    row->layout()->addWidget(button);
    // m_tools lets tool() find a button by object name, as setChordBankAvailable does; m_hints
    // keeps its language text number for NactiPopisky.
    m_tools.insert(button->objectName(), button);
    m_hints.insert(button, hint);
    return button;
}

void EditorPage::buildToolbar() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(0);
    // Three short rows, so that the toolbar fits the page beside the song list.
    QWidget* row1 = new QWidget(Panel1);
    QWidget* row2 = new QWidget(Panel1);
    QWidget* row3 = new QWidget(Panel1);
    for (QWidget* row : {row1, row2, row3}) {
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(1);
        rows->addWidget(row);
    }
    using C = InsertCommand;
    // Turns an insert command into a button command.
    auto ins = [this](C c) { return [this, c] { insert(c); }; };

    addTool(row1, "SpeedButtonKrokZpet", ":/icons/edit-undo.png", 100000040, [this] {
        focusEditor();
        Memo1->undo();
        QTextCursor cursor = Memo1->textCursor();
        // The cursor is collapsed after the undo, so no selection remains.
        cursor.clearSelection();
        Memo1->setTextCursor(cursor);
    });
    addTool(row1, "SpeedButtonKopirovat", ":/icons/edit-copy.png", 100000042, [this] {
        focusEditor();
        Memo1->copy();
    });
    addTool(row1, "SpeedButtonVlozit", ":/icons/edit-paste.png", 100000043, [this] {
        focusEditor();
        Memo1->paste();
    });
    addTool(row1, "SpeedButtonOznacitVse", ":/icons/edit-select-all.png", 100000041, [this] {
        focusEditor();
        Memo1->selectAll();
    });
    row1->layout()->addWidget(separator(row1));
    addTool(row1, "SpeedButtonAkord", "[ ]", 100050001, ins(C::Chord));
    addTool(row1, "SpeedButtonNavesti", "<L>", 100050002, ins(C::Label));
    addTool(row1, "SpeedButtonPoznamka1", "<N1>", 100050003, ins(C::Note1));
    addTool(row1, "SpeedButtonPoznamka2", "<N2>", 100050004, ins(C::Note2));
    addTool(row1, "SpeedButtonTabulatura", "<Tab>", 100050005, ins(C::Tab));
    addTool(row1, "SpeedButtonZvyrazneni", "<HL>", 100050006, ins(C::HighLight));
    addTool(row1, "SpeedButtonTon", "<$ $>", 100050007, ins(C::Tone));
    addTool(row1, "SpeedButtonSkryty", "<Hide>", 100050008, ins(C::Hide));
    const char* colourNames[] = {"SpeedButtonBarva1", "SpeedButtonBarva2", "SpeedButtonBarva3",
                                 "SpeedButtonBarva4"};
    for (int i = 0; i < 4; ++i) {
        // Color1..Color4 and their hint numbers are both consecutive, so button i gets command
        // Color1 + i and hint 100050009 + i.
        QToolButton* b = addTool(row2, colourNames[i], QString::number(i + 1), 100050009 + i,
                                 ins(C(int(C::Color1) + i)));
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #888; "
                                        "border-radius: 3px; margin: 3px; }")
                             .arg(QLatin1String(ColourBackgrounds[i])));
    }
    static_cast<QHBoxLayout*>(row1->layout())->addStretch(1);
    addTool(row2, "SpeedButtonIndex", "{ }", 100050013, ins(C::ChordIndex));
    addTool(row2, "SpeedButtonRepetice", "|: :|", 100050014, ins(C::Repeat));

    addTool(row2, "SpeedButtonNovaStrana", "-NP-", 100050015, ins(C::PageBreak));
    addTool(row2, "SpeedButtonObrazkyAkordu", "-PC-", 100050016, ins(C::PictureChord));
    addTool(row2, "SpeedButtonKapodastr", "<Capo>", 100050017, ins(C::Capo));
    addTool(row2, "SpeedButtonToninaMP3", "<MP3>", 100050018, ins(C::OriginalMP3Key));
    addTool(row3, "SpeedButtonLegenda", "1-4", 100050019, [this] { insertColorLegend(); });
    addTool(row3, "SpeedButtonLinka", "___", 100050020, [this] { insertLine(); });
    // The button's own command does nothing; the connection below opens the variables menu just
    // under the button.
    QToolButton* variables = addTool(row3, "SpeedButtonPromenna", "$VAR", 100050021, [] {});
    connect(variables, &QToolButton::clicked, this, [this, variables] {
        PopupMenu1->popup(variables->mapToGlobal(QPoint(0, variables->height())));
    });
    addTool(row3, "SpeedButtonTakt", "3/4", 100050022, [this] { insertTimeAndRhythm(); });
    addTool(row3, "SpeedButton10", "<Pic>", 100050023,
            [this] { m_pictures->SpeedButton10Click(); });
    addTool(row3, "SpeedButton47", "<Pic\u2026>", 100050060,
            [this] { m_pictures->SpeedButton47Click(); });
    row3->layout()->addWidget(separator(row3));
    addTool(row3, "SpeedButtonOdstranitAkordy", ":/icons/edit-clear.png", 100050024,
            [this] { removeChords(); });
    addTool(row3, "SpeedButtonZavorky", "C\u2192[C]", 100050025, [this] {
        bracketChordNames();
    })->setEnabled(false);
    addTool(row3, "SpeedButtonTranspoDolu", ":/icons/go-down.png", 100050027,
            [this] { transpose(false); });
    addTool(row3, "SpeedButtonTranspoNahoru", ":/icons/go-up.png", 100050026,
            [this] { transpose(true); });
    addTool(row3, "SpeedButtonNacistTXT", ":/icons/document-open.png", 100050028,
            [this] { loadTextFile(); });
    static_cast<QHBoxLayout*>(row3->layout())->addStretch(1);
    // The quick words end the second row.
    row2->layout()->addWidget(separator(row2));
    // These buttons are not in m_hints; showQuickWords sets both their captions and their tooltips
    // from the look.
    for (int i = 0; i < 3; ++i) {
        auto* word = new QPushButton(row2);
        word->setObjectName(QStringLiteral("SpeedButtonSlovo%1").arg(i + 1));
        word->setFocusPolicy(Qt::NoFocus);
        word->setFlat(true);
        word->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 6px; }"));
        connect(word, &QPushButton::clicked, this, [this, i] { insertQuickWord(i + 1); });
        row2->layout()->addWidget(word);
        SpeedButtonSlovo[i] = word;
    }
    static_cast<QHBoxLayout*>(row2->layout())->addStretch(1);
}

void EditorPage::NactiPopisky() {
    // Calling this again updates every tool's tooltip from the current language texts.
    for (auto it = m_hints.cbegin(); it != m_hints.cend(); ++it)
        it.key()->setToolTip(NM(it.value()));
}

void EditorPage::NastavPopiskyPromenne(const Look& look) {
    const QList<QAction*> items = PopupMenu1->actions();
    // The count comes from the menu, which holds the 15 items the constructor added.
    for (int n = 1; n <= items.size(); ++n)
        items[n - 1]->setText(variableMenuCaption(n, lookVariable(look, n)));
}

void EditorPage::showQuickWords(const Look& look) {
    for (int i = 0; i < 3; ++i) {
        const QuickWordButton texts = quickWordButton(quickWord(look, i + 1));
        SpeedButtonSlovo[i]->setText(texts.caption);
        SpeedButtonSlovo[i]->setToolTip(texts.hint);
    }
}

void EditorPage::setChordBankAvailable(bool available) {
    tool("SpeedButtonZavorky")->setEnabled(available);
}

void EditorPage::focusEditor() {
    Memo1->setFocus(Qt::OtherFocusReason);
}

void EditorPage::insert(InsertCommand command) {
    focusEditor();
    // The notice does not stop the insert; it only tells that the placeholder is already in the
    // text.
    if (const int notice = insertNotice(command, Memo1->toPlainText()))
        SMS(NM(notice));
    QTextCursor cursor = Memo1->textCursor();
    // selectedText is empty without a selection, so the command then writes its marks alone at the
    // caret.
    applyInsert(cursor, insertFor(command, cursor.selectedText()));
    Memo1->setTextCursor(cursor);
}

void EditorPage::insertLine() {
    TForm10 window(this);
    if (window.exec() != QDialog::Accepted)
        return;
    focusEditor();
    QTextCursor cursor = Memo1->textCursor();
    // The dialog's length is clamped by lineText, and the line replaces any selection.
    applyInsert(cursor, {lineText(window.length()), 0});
    Memo1->setTextCursor(cursor);
}

void EditorPage::insertVariable(int number) {
    focusEditor();
    QTextCursor cursor = Memo1->textCursor();
    applyInsert(cursor, {variableTag(number), 0});
    Memo1->setTextCursor(cursor);
}

void EditorPage::insertQuickWord(int number) {
    focusEditor();
    const QString word = quickWord(m_host.editorLook(), number);
    // An unset quick word inserts nothing, but the editor still gets the focus.
    if (word.isEmpty())
        return;
    QTextCursor cursor = Memo1->textCursor();
    applyInsert(cursor, {word, 0});
    Memo1->setTextCursor(cursor);
}

void EditorPage::insertTimeAndRhythm() {
    TForm28 window(this);
    if (window.exec() != QDialog::Accepted)
        return;
    QTextCursor cursor = Memo1->textCursor();
    // The text goes in at the caret without replacing a selection; clearing it first keeps the
    // selected text.
    cursor.clearSelection();
    const QString text = timeAndRhythmText(window.choice(), NM(100001342), NM(100001343));
    if (!text.isEmpty())
        applyInsert(cursor, {text, 0});
    // Setting the cursor back even when nothing was inserted still drops the selection.
    Memo1->setTextCursor(cursor);
    focusEditor();
}

void EditorPage::insertColorLegend() {
    // Yes: one line; Retry: four lines; Cancel (Esc): nothing.
    const MsgResult answer =
        MujMessageDlg4(NM(100001354), NM(100001355), MsgType::Confirmation,
                       MsgButton::Yes | MsgButton::Retry | MsgButton::Cancel, MsgResult::Yes);
    // Any other answer, including Cancel or closing the box, leaves the text alone.
    if (answer != MsgResult::Yes && answer != MsgResult::Retry)
        return;
    QTextCursor cursor = Memo1->textCursor();
    // The legend always goes at the end of the document, wherever the caret is.
    appendAtEnd(cursor, legendToAppend(Memo1->document()->toRawText(), answer == MsgResult::Yes));
}

void EditorPage::removeChords() {
    focusEditor();
    QTextCursor cursor = Memo1->textCursor();
    // The cursor is handed back only when the command reports a change; otherwise the selection
    // stays as it was.
    if (removeChordsFromSelectionCommand(cursor))
        Memo1->setTextCursor(cursor);
}

void EditorPage::bracketChordNames() {
    const ChordNameSource* names = m_host.chordNameSource();
    if (!names)
        return;
    focusEditor();
    QTextCursor cursor = Memo1->textCursor();
    if (!cursor.hasSelection())
        return;
    QString selected = cursor.selectedText();
    // selectedText gives line breaks as U+2029; the chord command gets "\n" instead.
    selected.replace(QChar::ParagraphSeparator, u'\n');
    const std::optional<QString> bracketed = bracketChordNamesCommand(selected, *names);
    // No result leaves the text as it is.
    if (!bracketed)
        return;
    // The start is read before the insert, since applyInsert collapses the cursor at the end of
    // the new text.
    const int start = cursor.selectionStart();
    applyInsert(cursor, {*bracketed, 0});
    // The converted text stays selected, ready for another command.
    const int end = cursor.position();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
}

void EditorPage::transpose(bool up) {
    QString text = Memo1->document()->toRawText();
    // The raw text ends blocks with U+2029, while the transposition works on "\n" line breaks.
    text.replace(QChar::ParagraphSeparator, u'\n');
    const bool lowerTones = m_host.editorLook().flag(LookKeys::check(13));
    const QString result =
        transposeEditor(text, up, m_host.editorTranspositionSettings(), lowerTones);
    const int position = Memo1->textCursor().position();
    // Replacing only a changed text avoids an undo step that changes nothing.
    if (result != text) {
        QTextCursor cursor = Memo1->textCursor();
        replaceAll(cursor, result);
        // characterCount includes the last block's end, so count − 1 is the last valid caret
        // position; a caret beyond a shorter result moves there.
        cursor.setPosition(qMin(position, Memo1->document()->characterCount() - 1));
        Memo1->setTextCursor(cursor);
    }
    // The host is told even when the text did not change.
    m_host.editorTransposed();
    focusEditor();
}

void EditorPage::loadTextFile() {
    // Only a non-empty editor asks before being overwritten; any answer but Yes stops here.
    if (!Memo1->document()->isEmpty() &&
        MujMessageDlg(NM(100001344), NM(100001345), MsgType::Confirmation,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    FileDialogRequest request;
    request.caption = NM(100050028);
    request.directory = ProgramFolder::path(QStringLiteral("TXT"));
    request.filter = QStringLiteral("TXT|*.txt");
    const QString path = Dialogs::instance().openFileName(request);
    if (path.isEmpty())
        return;
    const TextFileLoader::Result loaded = TextFileLoader::load(path);
    if (!loaded.ok) {
        SMS(NM(loaded.errorText) + u' ' + path);
        return;
    }
    QString text = loaded.text;
    // A chords-over-lyrics sheet becomes the program's inline chords, as a pasted sheet does.
    if (ChordSheet::isChordSheet(text)) {
        text = ChordSheet::toSongText(text);
        // toSongText's result may carry CR LF, which is brought back to the "\n" that load
        // returns.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QTextCursor cursor = Memo1->textCursor();
    // The loaded text replaces everything as one undoable step, and the caret starts at the top.
    replaceAll(cursor, text);
    cursor.setPosition(0);
    Memo1->setTextCursor(cursor);
    focusEditor();
}

void EditorPage::showSearchHit(const QString& searched, bool newSearch) {
    // A new search starts at the first character; otherwise it continues after the previous hit.
    if (newSearch)
        m_search.restart();
    const std::optional<EditorHit> hit = m_search.next(Memo1->document()->toRawText(), searched);
    QTextCursor cursor = Memo1->textCursor();
    // Without a hit the caret goes to the start with nothing selected; with a hit the hit is
    // selected, anchored at its start.
    cursor.setPosition(hit ? hit->start : 0);
    if (hit)
        cursor.setPosition(hit->end, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

bool EditorPage::Memo1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is dropped, so a keypad key with Ctrl counts like Ctrl alone.
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A:
            Memo1->selectAll();
            return true;
        case Qt::Key_S:
            m_host.UlozeniMemoDoDatabaze();
            return true;
        case Qt::Key_F6:
            transpose(true);
            return true;
        case Qt::Key_F5:
            transpose(false);
            return true;
        // Other Ctrl keys, Ctrl+Z among them, are left to the editor's own handling.
        default:
            return false;
        }
    }
    // F3 and F2 count only without modifiers; with Shift or Alt they pass through.
    if (m == Qt::NoModifier && key == Qt::Key_F3) {
        insert(InsertCommand::Chord);
        return true;
    }
    if (m == Qt::NoModifier && key == Qt::Key_F2) {
        insert(InsertCommand::Label);
        return true;
    }
    return false;
}

bool EditorPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Memo1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The editor's keys and its undo win over window shortcuts while it has the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers m = key->modifiers() & ~Qt::KeypadModifier;
        const bool ctrl = m == Qt::ControlModifier;
        if ((ctrl &&
             (key->key() == Qt::Key_A || key->key() == Qt::Key_S || key->key() == Qt::Key_Z ||
              key->key() == Qt::Key_F5 || key->key() == Qt::Key_F6)) ||
            (m == Qt::NoModifier && (key->key() == Qt::Key_F2 || key->key() == Qt::Key_F3))) {
            // Accepting the override keeps a window shortcut from taking the key, so it reaches
            // Memo1 as a key press, for Memo1KeyDown or the editor's own undo.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Memo1KeyDown(key->key(), key->modifiers()))
            return true;
        break;
    }
    case QEvent::FocusOut: {
        // Another window coming up (a dialog, a menu) is no exit from the editor.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window, a popup or the menu bar emits nothing; any other reason,
        // such as a click into another widget, emits exited.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            emit exited();
        break;
    }
    default:
        break;
    }
    // Events not consumed above go on to the editor.
    return QWidget::eventFilter(watched, event);
}
