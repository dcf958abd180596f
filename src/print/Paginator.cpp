#include "print/Paginator.h"

#include "print/DocumentCopy.h"
#include "print/PageSetup.h"
#include "print/PrintUnits.h"
#include "view/SongRender.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A band: the text of one layout page (one text rectangle high, at the full text width).
struct Band {
    qreal top = 0;    // of its first line, in the laid-out document
    qreal extent = 0; // down to the next band's top (at most the rectangle's height)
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

// A laid-out line: its top and bottom in the document, its right edge, and what its block asks
// of the page around it.
struct LaidLine {
    qreal top, bottom, right;
    bool breakBefore;  // the first line of a block that starts a new page
    bool breakAfter;   // the last line of a block after which a new page starts
    bool keepWithNext; // the last line of a chord line or a lone label: stays with the next line
};

QList<LaidLine> laidLines(const QTextDocument& document) {
    QList<LaidLine> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextBlockFormat format = block.blockFormat();
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            const qreal top = blockRect.top() + line.y();
            const bool last = i == text->lineCount() - 1;
            lines.append(
                {top, top + line.height(), blockRect.left() + line.x() + line.naturalTextWidth(),
                 i == 0 && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore),
                 last && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter),
                 last && (format.boolProperty(ChordLineProperty) ||
                          format.boolProperty(KeepWithNextProperty))});
        }
    }
    return lines;
}

// Cuts the laid-out lines into bands of at most `height`: a line that would cross the bottom
// starts the next band (a line higher than a band sits alone, clipped), forced page breaks
// start one, and a chord line or a lone label never ends a band while the line it belongs to
// begins the next.
QList<Band> cutBands(const QTextDocument& document, qreal height, const QList<Marked>& marked) {
    const QList<LaidLine> lines = laidLines(document);
    QList<Band> bands;
    QList<int> firstLine; // of each band
    // The layout works in 1/64 pixel: a line may reach a fraction below a band that holds it.
    constexpr qreal Slack = 0.5;
    for (int i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        bool newBand = bands.isEmpty();
        if (!newBand) {
            const bool forced = line.breakBefore || lines[i - 1].breakAfter;
            newBand = forced || line.bottom > bands.last().top + height + Slack;
            // Chord lines and lone labels above move along, unless they are all the band holds.
            if (newBand && !forced)
                while (firstLine.last() < i - 1 && lines[i - 1].keepWithNext)
                    --i;
        }
        if (newBand) {
            bands.append({lines[i].top, height, 0, {}});
            firstLine.append(i);
        }
    }
    for (int b = 0; b < bands.size(); ++b) {
        const int end = b + 1 < bands.size() ? firstLine[b + 1] : int(lines.size());
        for (int i = firstLine[b]; i < end; ++i)
            bands[b].widest = qMax(bands[b].widest, lines[i].right);
        if (b + 1 < bands.size())
            bands[b].extent = qMin(height, bands[b + 1].top - bands[b].top);
    }
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (const Marked& mark : marked) {
        const QTextBlock block = document.findBlockByNumber(mark.block);
        const QTextLine line =
            block.layout()->lineForTextPosition(qMin(mark.position, block.length() - 1));
        const qreal y = layout->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0);
        // The last band that begins at or above the line.
        auto band = std::upper_bound(bands.begin(), bands.end(), y + Slack,
                                     [](qreal at, const Band& b) { return at < b.top; });
        if (band != bands.begin())
            (band - 1)->titles.append(mark.title);
    }
    return bands;
}

} // namespace

void removeMarkers(QTextDocument& document) {
    document.setUndoRedoEnabled(false);
    // Edits to a laid-out document would lay it out again when they end.
    document.setDocumentLayout(nullptr);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const QTextBlock first = document.begin();
    if (first.length() <= 1 && first.next().isValid()) {
        // As the copy (and a clone) gives it: an empty first line followed by others has the
        // default formats.
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(QTextCharFormat());
    }
    // From the end, so the positions still to visit stay valid.
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        const QList<bool> omit = markerCharacters(block.text());
        for (qsizetype end = omit.size(); end > 0;) {
            if (!omit[end - 1]) {
                --end;
                continue;
            }
            qsizetype start = end;
            while (start > 0 && omit[start - 1])
                --start;
            cursor.setPosition(block.position() + int(start));
            cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            end = start;
        }
    }
    cursor.endEditBlock();
}

namespace {

// The page rectangle of `setup` in layout pixels; false (with `plan.noRoom`) when the margins,
// header and footer leave no room.
bool placeRect(PagePlan& plan, const PageSetup& setup, qreal headerHeight, qreal footerHeight,
               const QColor& paper) {
    const QRectF rectHmm = setup.textRect(headerHeight, footerHeight);
    if (rectHmm.isEmpty()) {
        plan.noRoom = true;
        return false;
    }
    const qreal dpi = PrintUnits::layoutDpi();
    const auto px = [dpi](qreal hmm) { return PrintUnits::hmmToPixels(hmm, dpi); };
    plan.rect = QRectF(px(rectHmm.x()), px(rectHmm.y()), px(rectHmm.width()), px(rectHmm.height()));
    plan.pagePx = QSizeF(px(setup.width), px(setup.height));
    plan.pageSize = QSize(setup.width, setup.height);
    plan.paper = paper;
    return true;
}

// Lays the marker-free `document` out into the plan's rectangle and places its bands.
void layOut(PagePlan& plan, std::unique_ptr<QTextDocument> markerFree, const QList<Marked>& marked,
            const PaginationOptions& options) {
    // The copy wraps at the rectangle's width and is laid out in one piece, then cut into
    // bands of the rectangle's height (see cutBands). The pages carry no marker text (a PDF
    // reader would still find text in the paper colour).
    const QRectF rect = plan.rect;
    const QSizeF pagePx = plan.pagePx;
    plan.document = std::move(markerFree);
    QTextDocument* document = plan.document.get();
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setPageSize(QSizeF(rect.width(), -1));
    const QList<Band> bands = cutBands(*document, rect.height(), marked);

    const bool twoColumns = options.twoColumns || options.forceTwoColumns;
    const qreal middle = pagePx.width() / 2;
    const qreal leftRoom = middle - rect.left();
    const qreal rightRoom = rect.right() - middle;
    bool rightColumnFree = false;
    for (const Band& band : bands) {
        const bool intoRightColumn =
            twoColumns && rightColumnFree && (options.forceTwoColumns || band.widest <= rightRoom);
        if (intoRightColumn) {
            rightColumnFree = false;
            plan.bands.append({band.top, band.extent, false, middle, rightRoom});
        } else {
            ++plan.pageCount;
            const bool fitsLeft = options.forceTwoColumns || band.widest <= leftRoom;
            rightColumnFree = twoColumns && fitsLeft;
            plan.bands.append({band.top, band.extent, true, rect.left(),
                               rightColumnFree ? leftRoom : rect.width()});
        }
        // The page being painted is the last one begun.
        for (const QString& title : band.titles)
            plan.contents.append({plan.pageCount, title});
    }
}

} // namespace

PagePlan planPages(const QTextDocument& source, const PageSetup& setup, qreal headerHeight,
                   qreal footerHeight, const QColor& paper, const PaginationOptions& options) {
    PagePlan plan;
    if (!placeRect(plan, setup, headerHeight, footerHeight, paper))
        return plan;
    const QList<Marked> marked = options.collectContents ? contentsMarks(source) : QList<Marked>();
    layOut(plan, markerFreeCopy(source), marked, options);
    return plan;
}

PagePlan planPages(std::unique_ptr<QTextDocument> document, const PageSetup& setup,
                   qreal headerHeight, qreal footerHeight, const QColor& paper,
                   const PaginationOptions& options) {
    PagePlan plan;
    if (!placeRect(plan, setup, headerHeight, footerHeight, paper))
        return plan;
    const QList<Marked> marked =
        options.collectContents ? contentsMarks(*document) : QList<Marked>();
    removeMarkers(*document);
    layOut(plan, std::move(document), marked, options);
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
        const QRectF clip(0, placed.top, placed.width, placed.extent);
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
    return planPages(source, setup, headerHeight, footerHeight, paper, options).draw({}, afterPage);
}
