/*
 * Reads the look for one rendering, caching check boxes and fonts by number on their first read.
 * Colours and alignments are read from the look every time. It also extracts text from, and
 * removes empty blocks in, the document being built.
 */
#include "view/RenderContext.h"

#include "platform/RichText.h"
#include "settings/LookKeys.h"

#include <QTextBlock>
#include <QTextCursor>

// The cache fills on the first read. `setCheck` writes both the look and the cache, so later reads
// see the new value.
bool RenderContext::check(int number) const {
    const auto known = m_checks.constFind(number);
    if (known != m_checks.cend())
        return *known;
    return m_checks[number] = look.flag(LookKeys::check(number));
}

void RenderContext::setCheck(int number, bool on) {
    look.setFlag(LookKeys::check(number), on);
    m_checks[number] = on;
}

// On a miss, builds the QFont, its colour, and a character format carrying both, then stores them
// in `m_fonts`. `font`, `fontColour` and `format` copy their part out of the returned reference at
// once.
const RenderContext::Font& RenderContext::lookFont(int number) const {
    const auto known = m_fonts.constFind(number);
    if (known != m_fonts.cend())
        return *known;
    const LookFont font = look.font(LookKeys::font(number));
    Font made{toQFont(font), toQColor(font.color), {}};
    made.format.setFont(made.font, QTextCharFormat::FontPropertiesAll);
    made.format.setForeground(made.colour);
    return *m_fonts.insert(number, made);
}

QFont RenderContext::font(int number) const {
    return lookFont(number).font;
}

QColor RenderContext::fontColour(int number) const {
    return lookFont(number).colour;
}

QTextCharFormat RenderContext::format(int fontNumber) const {
    return lookFont(fontNumber).format;
}

QColor RenderContext::colour(const QString& key) const {
    return toQColor(look.color(key));
}

// Any value other than 1 or 2, negatives and unknown values included, gives left.
Qt::Alignment RenderContext::alignment(int value) {
    switch (value) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment RenderContext::alignmentOf(int centrovaniNumber) const {
    return alignment(look.number(LookKeys::alignment(centrovaniNumber)));
}

QString RenderContext::text(qsizetype start, qsizetype end) const {
    QTextCursor cursor = RichText::select(document, start, end);
    return cursor.selectedText();
}

// A block of length 1 holds only its separator, and a document's only block is never removed. For
// a block after another, the selection takes the separator before it, joining the two blocks. For
// the first block, the selection takes the separator after it. For example, an empty block at
// position 10 removes 9..10.
void RenderContext::deleteLineIfEmpty(qsizetype position) {
    const QTextBlock block = document.findBlock(int(position));
    if (!block.isValid() || block.length() > 1 || document.blockCount() < 2)
        return;
    QTextCursor cursor(&document);
    if (block.previous().isValid()) {
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}
