/*
 * Converts the book's markers between their stored form and their visible edit form. `show` turns
 * each stored contents marker into a red mark and each forced page break into a red line before
 * its block. `hide` reverses both, putting each contents marker back in the paper colour. Both
 * walk from the document's end so earlier positions and block numbers stay valid while they edit.
 * Each runs inside one edit block, so a single undo reverts it. The insert functions add markers
 * at the caret, then restore its character format so typing continues in the user's font.
 */
#include "print/EditMarkers.h"

#include "platform/RichText.h"
#include "print/Paginator.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace EditMarkers {

namespace {
constexpr int PageBreakText = 100000523;
constexpr int ContentsText = 100000524;

// Every occurrence of `text`, last first, so replacing one keeps the others' positions valid.
QList<qsizetype> occurrencesFromEnd(const QTextDocument& document, const QString& text) {
    // Each search starts after the previous match, so overlapping matches are not counted twice.
    // Prepending leaves the list with the last match first.
    QList<qsizetype> found;
    for (qsizetype at = RichText::find(document, text, 0, Qt::CaseSensitive); at >= 0;
         at = RichText::find(document, text, at + text.size(), Qt::CaseSensitive))
        found.prepend(at);
    return found;
}
} // namespace

QString pageBreakLine() {
    const QString hyphens(24, u'-');
    return hyphens + NM(PageBreakText) + hyphens;
}

QString contentsMark() {
    return QStringLiteral("--") + NM(ContentsText) + QStringLiteral("--");
}

QTextCharFormat markerFormat() {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setForeground(QColor(Qt::red));
    format.clearBackground();
    return format;
}

int show(QTextDocument& document) {
    int shown = 0;
    QTextCursor edit(&document);
    // All replacements form one undo step.
    edit.beginEditBlock();
    const QString mark = contentsMark();
    for (const qsizetype at : occurrencesFromEnd(document, ContentsMarker)) {
        QTextCursor cursor = RichText::select(document, at, at + ContentsMarker.size());
        cursor.insertText(mark, markerFormat());
        ++shown;
    }
    QList<int> breaks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            breaks.prepend(block.blockNumber());
    const QString line = pageBreakLine();
    for (const int number : breaks) {
        const QTextBlock block = document.findBlockByNumber(number);
        QTextCursor cursor(block);
        QTextBlockFormat kept = block.blockFormat();
        // The text block loses its forced break, because in edit mode the visible line stands for
        // it.
        kept.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        // The block is split at its start: the empty first part becomes the marker line.
        cursor.insertBlock(kept, block.charFormat());
        // The split leaves the cursor in the new text block, so it steps back to the empty first
        // part. That part's original format, which still holds the break, is then reset to a
        // default block format.
        cursor.movePosition(QTextCursor::PreviousBlock);
        cursor.setBlockFormat(QTextBlockFormat());
        // The block's own character format is set as well, so the line's height follows Arial 12.
        cursor.setBlockCharFormat(markerFormat());
        cursor.insertText(line, markerFormat());
        ++shown;
    }
    edit.endEditBlock();
    return shown;
}

void hide(QTextDocument& document, const QColor& paper) {
    QTextCursor edit(&document);
    edit.beginEditBlock();
    const QString mark = contentsMark();
    // In edit mode the visible contents mark is what is searched for, not the stored marker.
    for (const qsizetype at : occurrencesFromEnd(document, mark)) {
        QTextCursor cursor = RichText::select(document, at, at + mark.size());
        // The text before the mark (or after it at a line start) gives the font.
        const QTextBlock block = document.findBlock(int(at));
        // This is the position just after the first character that follows the mark. A cursor's
        // format there is that character's format. For example, a mark of 8 characters at 100
        // gives 109.
        const int after = int(at + mark.size()) + 1;
        QTextCharFormat format = block.charFormat();
        QTextCursor beside(&document);
        if (at > block.position()) {
            beside.setPosition(int(at));
            format = beside.charFormat();
        } else if (after < block.position() + block.length()) {
            beside.setPosition(after);
            format = beside.charFormat();
        }
        // An image format would turn the inserted marker into a picture, so the block's format is
        // used instead.
        if (format.isImageFormat())
            format = block.charFormat();
        // Drawn in the paper colour, the marker does not show in print but still takes up its line
        // height.
        format.setForeground(paper);
        cursor.insertText(ContentsMarker, format);
    }
    const QString line = pageBreakLine();
    QList<int> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().trimmed() == line)
            lines.prepend(block.blockNumber());
    for (const int number : lines) {
        const QTextBlock block = document.findBlockByNumber(number);
        const QTextBlock next = block.next();
        QTextCursor cursor(block);
        if (next.isValid()) {
            // The next block's formats are read before the removal and set again on the remaining
            // block afterwards, now with the forced break.
            QTextBlockFormat format = next.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            const QTextCharFormat nextChars = next.charFormat();
            // The selection runs from the line's start to the next block's start, so the line and
            // its separator go together.
            cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(nextChars);
        } else if (block.previous().isValid()) {
            // A break after the last line breaks nothing: the line goes.
            cursor.setPosition(block.previous().position() + block.previous().length() - 1);
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.select(QTextCursor::BlockUnderCursor);
            cursor.removeSelectedText();
        }
    }
    edit.endEditBlock();
}

void insertPageBreak(QTextCursor& cursor) {
    // The caret's formats are saved before inserting, because the inserted marker text changes
    // them.
    const QTextCharFormat before = cursor.charFormat();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    cursor.beginEditBlock();
    // The marker line gets a default block format, so it carries no break or paragraph settings of
    // its own.
    cursor.insertBlock(QTextBlockFormat(), markerFormat());
    cursor.insertText(pageBreakLine(), markerFormat());
    QTextBlockFormat after = paragraph;
    after.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // The text after the caret continues in a block with the original paragraph's format, minus
    // any forced break, and in the caret's former character format.
    cursor.insertBlock(after, before);
    cursor.setCharFormat(before);
    cursor.endEditBlock();
}

void insertContentsMark(QTextCursor& cursor) {
    const QTextCharFormat before = cursor.charFormat();
    cursor.insertText(contentsMark(), markerFormat());
    cursor.setCharFormat(before);
}

TitleSpace TitleSpace::fromLook(const Look& look) {
    TitleSpace space;
    space.artist = look.flag(QStringLiteral("Check4"));
    space.artistFont = toQFont(look.font(QStringLiteral("Font4")));
    space.name = look.flag(QStringLiteral("Check3"));
    // The song-name line uses "Font11" when "Check14" is set, otherwise "Font3".
    space.nameFont = toQFont(look.font(
        look.flag(QStringLiteral("Check14")) ? QStringLiteral("Font11") : QStringLiteral("Font3")));
    return space;
}

void insertTitleSpace(QTextCursor& cursor, const TitleSpace& space) {
    const QTextCharFormat before = cursor.charFormat();
    cursor.beginEditBlock();
    const auto line = [&](const QFont& font) {
        QTextCharFormat format;
        format.setFont(font);
        // A single blank in the given font makes the line as tall as that font. The new block then
        // returns to the caret's original character format.
        cursor.insertText(QStringLiteral(" "), format);
        cursor.insertBlock(cursor.blockFormat(), before);
    };
    if (space.artist)
        line(space.artistFont);
    if (space.name)
        line(space.nameFont);
    cursor.setCharFormat(before);
    cursor.endEditBlock();
}

} // namespace EditMarkers
