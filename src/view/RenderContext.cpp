#include "view/RenderContext.h"

#include "platform/RichText.h"
#include "settings/LookKeys.h"

#include <QTextBlock>
#include <QTextCursor>

bool RenderContext::check(int number) const {
    return look.flag(LookKeys::check(number));
}

QFont RenderContext::font(int number) const {
    return toQFont(look.font(LookKeys::font(number)));
}

QColor RenderContext::fontColour(int number) const {
    return toQColor(look.font(LookKeys::font(number)).color);
}

QTextCharFormat RenderContext::format(int fontNumber) const {
    QTextCharFormat format;
    format.setFont(font(fontNumber), QTextCharFormat::FontPropertiesAll);
    format.setForeground(fontColour(fontNumber));
    return format;
}

QColor RenderContext::colour(const QString& key) const {
    return toQColor(look.color(key));
}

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
