#include "print/Paginator.h"

#include "print/DocumentCopy.h"
#include "print/PageSetup.h"
#include "print/PrintUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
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

// The contents entries of the document: for every block with a "~~", its title is the whole
// paragraph without its markers, however it wraps.
QList<Marked> contentsMarks(const QTextDocument& document) {
    QList<Marked> marked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype at = text.indexOf(ContentsMarker);
        if (at < 0)
            continue;
        QString title = text;
        title.remove(ContentsMarker).remove(QChar::ObjectReplacementCharacter);
        title.remove(QChar::LineSeparator);
        marked.append({block.blockNumber(), int(at), title.trimmed()});
    }
    return marked;
}

// The characters of a block text that are markers: every "~~", then every "~**~" of what is
// left, each found from the left without overlaps. Empty when there is none.
QList<bool> markerCharacters(const QString& text) {
    if (!text.contains(u'~'))
        return {};
    QList<bool> omit(text.size(), false);
    bool any = false;
    QList<qsizetype> kept; // positions in `text` of the characters of `rest`
    QString rest;
    for (qsizetype i = 0; i < text.size();) {
        if (QStringView(text).mid(i).startsWith(ContentsMarker)) {
            for (qsizetype k = 0; k < ContentsMarker.size(); ++k)
                omit[i + k] = true;
            i += ContentsMarker.size();
            any = true;
        } else {
            kept.append(i);
            rest.append(text[i]);
            ++i;
        }
    }
    for (qsizetype at = rest.indexOf(IgnoredPageBreak); at >= 0;
         at = rest.indexOf(IgnoredPageBreak, at + IgnoredPageBreak.size())) {
        for (qsizetype k = 0; k < IgnoredPageBreak.size(); ++k)
            omit[kept[at + k]] = true;
        any = true;
    }
    return any ? omit : QList<bool>();
}

} // namespace

std::unique_ptr<QTextDocument> markerFreeCopy(const QTextDocument& source) {
    auto copy = std::make_unique<QTextDocument>();
    copy->setUndoRedoEnabled(false);
    copy->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    copy->setDocumentMargin(source.documentMargin());
    copy->setDefaultFont(source.defaultFont());
    copy->setDefaultTextOption(source.defaultTextOption());
    copy->setIndentWidth(source.indentWidth());
    copy->setPageSize(source.pageSize());
    QTextCursor cursor(copy.get());
    cursor.beginEditBlock();
    QSet<QString> pictures;
    const auto keepPicture = [&](QTextCharFormat& format) {
        if (!format.isImageFormat())
            return;
        const QString name = format.toImageFormat().name();
        if (!pictures.contains(name)) {
            pictures.insert(name);
            copy->addResource(QTextDocument::ImageResource, QUrl(name),
                              source.resource(QTextDocument::ImageResource, QUrl(name)));
        }
    };
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = DocumentCopy::withTabStopsHash(block.blockFormat());
        if (block == source.begin()) {
            // As a clone does: an empty first line followed by others keeps the default
            // formats.
            if (block.length() > 1 || !block.next().isValid()) {
                cursor.setBlockFormat(format);
                cursor.setBlockCharFormat(block.charFormat());
            }
        } else {
            cursor.insertBlock(format, block.charFormat());
        }
        DocumentCopy::insertBlockText(cursor, block, markerCharacters(block.text()), keepPicture);
    }
    cursor.endEditBlock();
    return copy;
}

namespace {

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

PagePlan planPages(const QTextDocument& source, const PageSetup& setup, qreal headerHeight,
                   qreal footerHeight, const QColor& paper, const PaginationOptions& options) {
    PagePlan plan;
    const QRectF rectHmm = setup.textRect(headerHeight, footerHeight);
    if (rectHmm.isEmpty()) {
        plan.noRoom = true;
        return plan;
    }
    const qreal dpi = PrintUnits::layoutDpi();
    const auto px = [dpi](qreal hmm) { return PrintUnits::hmmToPixels(hmm, dpi); };
    const QRectF rect(px(rectHmm.x()), px(rectHmm.y()), px(rectHmm.width()), px(rectHmm.height()));
    const QSizeF pagePx(px(setup.width), px(setup.height));
    plan.rect = rect;
    plan.pagePx = pagePx;
    plan.pageSize = QSize(setup.width, setup.height);
    plan.paper = paper;

    // The copy wraps at the rectangle's width; the layout moves a line that would cross the
    // bottom of a band to the next band, and starts a band at every forced page break.
    // The pages carry no marker text (a PDF reader would still find text in the paper colour).
    const QList<Marked> marked = options.collectContents ? contentsMarks(source) : QList<Marked>();
    plan.document = markerFreeCopy(source);
    QTextDocument* document = plan.document.get();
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
    bool rightColumnFree = false;
    for (int b = 0; b < bandCount; ++b) {
        const Band& band = bands[b];
        if (!band.hasLines)
            continue; // the rest of an oversize line, clipped on the page before
        const bool intoRightColumn =
            twoColumns && rightColumnFree && (options.forceTwoColumns || band.widest <= rightRoom);
        if (intoRightColumn) {
            rightColumnFree = false;
            plan.bands.append({b, false, middle, rightRoom});
        } else {
            ++plan.pageCount;
            const bool fitsLeft = options.forceTwoColumns || band.widest <= leftRoom;
            rightColumnFree = twoColumns && fitsLeft;
            plan.bands.append({b, true, rect.left(), rightColumnFree ? leftRoom : rect.width()});
        }
        // The page being painted is the last one begun.
        for (const QString& title : band.titles)
            plan.contents.append({plan.pageCount, title});
    }
    return plan;
}

QPainter& PictureSink::beginPage(QSize size) {
    m_size = size;
    m_painter.begin(&m_current);
    return m_painter;
}

void PictureSink::endPage() {
    m_painter.end();
    const qreal dpi = PrintUnits::layoutDpi();
    m_current.setBoundingRect(QRect(0, 0, qRound(PrintUnits::hmmToPixels(m_size.width(), dpi)),
                                    qRound(PrintUnits::hmmToPixels(m_size.height(), dpi))));
    m_pages.append(Page{m_current, m_size});
    m_current = QPicture();
}

void PagePlan::paint(PageSink& sink, const std::function<void(QPainter&, int)>& decorate,
                     const std::function<void()>& afterPage) const {
    QPainter* painter = nullptr; // on the page being painted
    int painted = 0;
    const auto finishPage = [&]() {
        if (!painter)
            return;
        if (decorate)
            decorate(*painter, painted);
        painter = nullptr;
        sink.endPage();
        ++painted;
        if (afterPage)
            afterPage();
    };
    for (const PlacedBand& placed : bands) {
        if (placed.newPage) {
            finishPage();
            painter = &sink.beginPage(pageSize);
            painter->fillRect(QRectF(QPointF(0, 0), pagePx), paper);
        }
        const QRectF clip(0, placed.band * rect.height(), placed.width, rect.height());
        painter->save();
        painter->translate(placed.x, rect.top() - clip.top());
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        // Blocks that only touch the band are left out, so no clipped-away text reaches a PDF.
        context.clip = clip.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(painter, context);
        painter->restore();
    }
    finishPage();
}

Pagination PagePlan::draw(const std::function<void(QPainter&, int)>& decorate,
                          const std::function<void()>& afterPage) const {
    Pagination result;
    result.noRoom = noRoom;
    result.contents = contents;
    PictureSink sink(result.pages);
    paint(sink, decorate, afterPage);
    return result;
}

Pagination paginate(const QTextDocument& source, const PageSetup& setup, qreal headerHeight,
                    qreal footerHeight, const QColor& paper, const PaginationOptions& options,
                    const std::function<void()>& afterPage) {
    return planPages(source, setup, headerHeight, footerHeight, paper, options)
        .draw({}, afterPage);
}
