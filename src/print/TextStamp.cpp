/*
 * Paints the text tool's document onto a page. In picture mode the document layout draws itself.
 * In the character modes, each layout line is collected as glyphs: the character, its fragment's
 * format, and its x and top from the layout. The glyphs are then drawn one by one with their own
 * font and pen. stampTextOnPage replays the page's picture and the stamp into a new picture that
 * replaces it.
 */
#include "print/TextStamp.h"

#include "print/PageExport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// One character of a line as the text field lays it out.
struct Glyph {
    QChar character;
    QTextCharFormat format;
    qreal x = 0;
    qreal top = 0;
};

bool painted(QChar c) {
    return c != QLatin1Char('\r') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
           c != QChar::LineSeparator && c != QChar::ParagraphSeparator;
}

// Returns the format of the fragment holding this document position, or the block's own char
// format when no fragment covers it.
QTextCharFormat formatAt(const QTextBlock& block, int position) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length())
            return fragment.charFormat();
    }
    return block.charFormat();
}

void paintLine(QPainter& painter, const QList<Glyph>& line, TextStampMode mode) {
    // Example: a glyph with top 10 and text height 20 gives 25, and one with top 10 and height 40
    // gives 40. In bottom alignment both then stand on 40.
    qreal base = 0;
    for (const Glyph& glyph : line)
        base = std::max(base, glyph.top + 0.75 * QFontMetricsF(glyph.format.font()).height());
    for (const Glyph& glyph : line) {
        const QFont font = glyph.format.font();
        painter.setFont(font);
        const QBrush brush = glyph.format.foreground();
        painter.setPen(brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color());
        const qreal y = mode == TextStampMode::BottomAligned
                            ? base
                            : glyph.top + QFontMetricsF(font).ascent();
        painter.drawText(QPointF(glyph.x, y), QString(glyph.character));
    }
}

void paintCharacters(QPainter& painter, const QTextDocument& text, TextStampMode mode) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        const QString characters = block.text();
        for (int l = 0; l < lines->lineCount(); ++l) {
            const QTextLine line = lines->lineAt(l);
            QList<Glyph> glyphs;
            // The line's end is capped at the block text's length, so the indexing stays inside
            // it.
            const int end = std::min<int>(line.textStart() + line.textLength(), characters.size());
            for (int i = line.textStart(); i < end; ++i) {
                if (!painted(characters[i]) || characters[i].isSpace())
                    continue;
                glyphs.append({characters[i], formatAt(block, block.position() + i),
                               origin.x() + line.cursorToX(i), origin.y() + line.y()});
            }
            // Each layout line is painted on its own, so a common base line never reaches across
            // wrapped lines.
            paintLine(painter, glyphs, mode);
        }
    }
}

} // namespace

void paintTextStamp(QPainter& painter, const QTextDocument& text, QPointF at, TextStampMode mode) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(at);
    if (mode == TextStampMode::Picture)
        text.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    else
        paintCharacters(painter, text, mode);
    painter.restore();
}

void stampTextOnPage(Page& page, const QTextDocument& text, QPointF at, TextStampMode mode) {
    QPicture drawn;
    {
        QPainter painter(&drawn);
        PageExport::drawPage(painter, page);
        paintTextStamp(painter, text, at, mode);
    }
    // The new picture keeps the old page's bounds wherever the text lands.
    drawn.setBoundingRect(page.picture.boundingRect());
    page.picture = drawn;
}
