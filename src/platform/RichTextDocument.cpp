// The document operations of the rich-text layer (see RichText.h).
#include "platform/RichText.h"
#include "platform/PlainTextSearch.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>
#include <climits>

namespace RichText {

EditBlock::EditBlock(QTextDocument& document) : m_cursor(&document) {
    m_cursor.beginEditBlock();
}

EditBlock::~EditBlock() {
    m_cursor.endEditBlock();
}

void prepareUnwrapped(QTextDocument& document) {
    document.setDocumentMargin(0);
    document.setTextWidth(-1);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    // Rendering rebuilds the document from scratch: nothing to undo.
    document.setUndoRedoEnabled(false);
}

namespace {

// Lines longer than this are searched character by character from the starting position:
// their text is put together from all their format runs on every reading, which a line of
// thousands of chords would pay for each of thousands of searches. Song lines stay far below.
constexpr int LongLine = 2048;

bool sameCharacter(QChar a, QChar b, Qt::CaseSensitivity cs) {
    if (a == QChar::Nbsp)
        a = u' ';
    return a == b || (cs == Qt::CaseInsensitive &&
                      QChar::toCaseFolded(a.unicode()) == QChar::toCaseFolded(b.unicode()));
}

qsizetype findInLongLine(const QTextDocument& document, const QTextBlock& block,
                         const QString& text, qsizetype offset, Qt::CaseSensitivity cs) {
    const qsizetype end = block.position() + block.length() - 1; // before the block's end
    for (qsizetype at = block.position() + offset; at + text.size() <= end; ++at) {
        qsizetype k = 0;
        while (k < text.size() && sameCharacter(document.characterAt(int(at + k)), text[k], cs))
            ++k;
        if (k == text.size())
            return at;
    }
    return -1;
}

} // namespace

qsizetype find(const QTextDocument& document, const QString& text, qsizetype from,
               Qt::CaseSensitivity cs) {
    if (text.isEmpty())
        return -1;
    if (from < 0 || from > INT_MAX) {
        const QTextDocument::FindFlags flags = cs == Qt::CaseSensitive
                                                   ? QTextDocument::FindCaseSensitively
                                                   : QTextDocument::FindFlags();
        const QTextCursor found = document.find(text, int(from), flags);
        return found.isNull() ? -1 : found.selectionStart();
    }
    // The search of QTextDocument::find (block by block, a non-breaking space read as a
    // space) without its result cursor: placing that cursor lays the document out up to the
    // hit, and rendering searches between edits hundreds of times a song.
    QTextBlock block = document.findBlock(int(from));
    qsizetype offset = from - (block.isValid() ? block.position() : 0);
    for (; block.isValid(); block = block.next(), offset = 0) {
        if (block.length() > LongLine) {
            const qsizetype at = findInLongLine(document, block, text, offset, cs);
            if (at >= 0)
                return at;
            continue;
        }
        QString line = block.text();
        if (line.contains(QChar::Nbsp))
            line.replace(QChar::Nbsp, u' ');
        if (offset > line.size())
            continue;
        const qsizetype at = line.indexOf(text, offset, cs);
        if (at >= 0)
            return block.position() + at;
    }
    return -1;
}

QTextCursor select(QTextDocument& document, qsizetype start, qsizetype end) {
    QTextCursor cursor(&document);
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    return cursor;
}

namespace {

// Replaces hit by hit, searching on after each replacement.
int replaceEach(QTextDocument& document, const QString& searched, const QString& replacement,
                Qt::CaseSensitivity cs) {
    EditBlock batch(document);
    int count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = find(document, searched, from, cs);
        if (at < 0)
            break;
        QTextCursor cursor = select(document, at, at + searched.size());
        cursor.insertText(replacement);
        from = at + replacement.size();
        ++count;
    }
    return count;
}

} // namespace

int replaceAll(QTextDocument& document, const QString& searched, const QString& replacement,
               Qt::CaseSensitivity cs) {
    if (searched.isEmpty())
        return 0;
    // The search goes on after each inserted replacement, so it never reads a replacement and
    // its hits are the non-overlapping ones of the text before replacing, from the left. They
    // are found in one plain copy of the text (a non-breaking space read as a space and a line
    // break between blocks, as the search reads them) and replaced from the last back, so the
    // earlier positions stay. A searched text holding a line break is left to the search.
    if (!searchableInPlainText(searched))
        return replaceEach(document, searched, replacement, cs);
    const QString text = document.toPlainText();
    QList<qsizetype> hits;
    for (qsizetype at = text.indexOf(searched, 0, cs); at >= 0;
         at = text.indexOf(searched, at + searched.size(), cs))
        hits.append(at);
    if (hits.isEmpty())
        return 0;
    // One layout update for all replacements.
    EditBlock batch(document);
    for (qsizetype k = hits.size() - 1; k >= 0; --k) {
        QTextCursor cursor = select(document, hits[k], hits[k] + searched.size());
        cursor.insertText(replacement);
    }
    return int(hits.size());
}

void applyFont(QTextCursor& selection, const QFont& font, const QColor& color) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(color);
    selection.mergeCharFormat(format);
}

void applyBackground(QTextCursor& selection, const QColor& background) {
    QTextCharFormat format;
    format.setBackground(background);
    selection.mergeCharFormat(format);
}

void applyRaise(QTextCursor& selection, qreal pixels) {
    // Qt offsets the baseline by a percentage of the run's font height.
    QTextCharFormat current = selection.charFormat();
    const QFontMetricsF metrics(current.font());
    QTextCharFormat format;
    format.setBaselineOffset(metrics.height() > 0 ? pixels * 100.0 / metrics.height() : 0.0);
    selection.mergeCharFormat(format);
}

void setAlignment(QTextCursor& cursor, Qt::Alignment alignment) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
}

void setIndent(QTextCursor& cursor, qreal pixels) {
    QTextBlockFormat format;
    format.setLeftMargin(pixels);
    cursor.mergeBlockFormat(format);
}

void setTabStops(QTextCursor& cursor, const QList<qreal>& pixels) {
    QList<QTextOption::Tab> tabs;
    for (const qreal x : pixels)
        tabs.append(QTextOption::Tab(x, QTextOption::LeftTab));
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    cursor.mergeBlockFormat(format);
}

void insertImage(QTextCursor& cursor, const QImage& image, const QString& name) {
    QTextDocument* document = cursor.document();
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
}

void keepShapes(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void forgetLayout(QTextDocument& document) {
    // Measuring creates a new layout on demand.
    document.setDocumentLayout(nullptr);
}

qreal characterX(const QTextDocument& document, qsizetype position) {
    const QTextBlock block = document.findBlock(int(position));
    if (!block.isValid())
        return 0;
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const int inBlock = int(position) - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return rect.x();
    return rect.x() + line.cursorToX(inBlock);
}

int lineOf(const QTextDocument& document, qsizetype position) {
    const QTextBlock block = document.findBlock(int(position));
    return block.isValid() ? block.blockNumber() : qMax(0, document.blockCount() - 1);
}

qreal contentWidth(const QTextDocument& document) {
    qreal width = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            width = qMax(width, rect.x() + line.x() + line.naturalTextWidth());
        }
    }
    return width;
}

qreal contentHeight(const QTextDocument& document) {
    return document.documentLayout()->documentSize().height();
}

qreal textWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e6);
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return width;
}

} // namespace RichText
