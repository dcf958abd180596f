#include "print/Paginator.h"

#include "platform/RichText.h"
#include "print/PageSetup.h"
#include "print/PrintUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>

namespace {

// A band: the text of one layout page (one text rectangle high, at the full text width).
struct Band {
    bool hasLines = false;
    qreal widest = 0; // right edge of the widest line, from the rectangle's left edge
    QStringList titles;
};

// A contents entry found before the layout: the block holding the marker and its title.
struct Marked {
    int block;
    int position; // of the marker inside the block, after the markers are removed
    QString title;
};

// Takes the contents titles out of the document and removes the markers, so that the pages
// carry no hidden marker text (a PDF reader would still find text in the paper colour).
QList<Marked> takeMarkers(QTextDocument& document, bool collectContents) {
    QList<Marked> marked;
    if (collectContents)
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const qsizetype at = text.indexOf(ContentsMarker);
            if (at < 0)
                continue;
            // The title is the whole paragraph without its markers, however it wraps.
            QString title = text;
            title.remove(ContentsMarker).remove(QChar::ObjectReplacementCharacter);
            title.remove(QChar::LineSeparator);
            marked.append({block.blockNumber(), int(at), title.trimmed()});
        }
    RichText::replaceAll(document, ContentsMarker, QString(), Qt::CaseSensitive);
    RichText::replaceAll(document, IgnoredPageBreak, QString(), Qt::CaseSensitive);
    return marked;
}

QList<Band> measureBands(const QTextDocument& document, qreal bandHeight, int bandCount,
                         const QList<Marked>& marked) {
    QList<Band> bands(bandCount);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto bandOf = [&](qreal y) {
        // The layout works in 1/64 pixel: a line at a band's top may lie a fraction above it.
        return qBound(0, int(std::floor((y + 0.5) / bandHeight)), bandCount - 1);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            Band& band = bands[bandOf(blockRect.top() + line.y())];
            band.hasLines = true;
            band.widest = qMax(band.widest, blockRect.left() + line.x() + line.naturalTextWidth());
        }
    }
    for (const Marked& mark : marked) {
        const QTextBlock block = document.findBlockByNumber(mark.block);
        const QTextLayout* lines = block.layout();
        const QTextLine line = lines->lineForTextPosition(qMin(mark.position, block.length() - 1));
        const qreal y = layout->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0);
        bands[bandOf(y)].titles.append(mark.title);
    }
    return bands;
}

} // namespace

Pagination paginate(const QTextDocument& source, const PageSetup& setup, qreal headerHeight,
                    qreal footerHeight, const QColor& paper, const PaginationOptions& options,
                    const std::function<void()>& afterPage) {
    Pagination result;
    const QRectF rectHmm = setup.textRect(headerHeight, footerHeight);
    if (rectHmm.isEmpty()) {
        result.noRoom = true;
        return result;
    }
    const qreal dpi = PrintUnits::layoutDpi();
    const auto px = [dpi](qreal hmm) { return PrintUnits::hmmToPixels(hmm, dpi); };
    const QRectF rect(px(rectHmm.x()), px(rectHmm.y()), px(rectHmm.width()), px(rectHmm.height()));
    const QSizeF pagePx(px(setup.width), px(setup.height));

    // The copy wraps at the rectangle's width; the layout moves a line that would cross the
    // bottom of a band to the next band, and starts a band at every forced page break.
    std::unique_ptr<QTextDocument> document(source.clone());
    const QList<Marked> marked = takeMarkers(*document, options.collectContents);
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setPageSize(rect.size());
    const int bandCount = qMax(1, document->pageCount());
    const QList<Band> bands = measureBands(*document, rect.height(), bandCount, marked);

    const bool twoColumns = options.twoColumns || options.forceTwoColumns;
    const qreal middle = pagePx.width() / 2;
    const qreal leftRoom = middle - rect.left();
    const qreal rightRoom = rect.right() - middle;

    // The page being painted; it joins the list when it is finished.
    QPicture current;
    std::unique_ptr<QPainter> painter;
    const auto finishPage = [&]() {
        if (!painter)
            return;
        painter->end();
        painter.reset();
        current.setBoundingRect(QRect(QPoint(0, 0), pagePx.toSize()));
        result.pages.append(Page{current, QSize(setup.width, setup.height)});
        current = QPicture();
        if (afterPage)
            afterPage();
    };
    const auto drawBand = [&](int band, qreal x, qreal width) {
        const QRectF clip(0, band * rect.height(), width, rect.height());
        painter->save();
        painter->translate(x, rect.top() - clip.top());
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        // Blocks that only touch the band are left out, so no clipped-away text reaches a PDF.
        context.clip = clip.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(painter.get(), context);
        painter->restore();
    };
    bool rightColumnFree = false;
    for (int b = 0; b < bandCount; ++b) {
        const Band& band = bands[b];
        if (!band.hasLines)
            continue; // the rest of an oversize line, clipped on the page before
        const bool intoRightColumn =
            twoColumns && rightColumnFree && (options.forceTwoColumns || band.widest <= rightRoom);
        if (intoRightColumn) {
            rightColumnFree = false;
            drawBand(b, middle, rightRoom);
        } else {
            finishPage();
            painter = std::make_unique<QPainter>(&current);
            painter->fillRect(QRectF(QPointF(0, 0), pagePx), paper);
            const bool fitsLeft = options.forceTwoColumns || band.widest <= leftRoom;
            rightColumnFree = twoColumns && fitsLeft;
            drawBand(b, rect.left(), rightColumnFree ? leftRoom : rect.width());
        }
        // The page being painted is the next one to join the list.
        for (const QString& title : band.titles)
            result.contents.append({int(result.pages.size()) + 1, title});
    }
    finishPage();
    return result;
}
