/*
 * Lays a rendered song out for the page view and paints it into a picture. measure() finds the
 * pixel extent of a run of lines, and splitBlock() chooses where a second column begins.
 * layoutPageView() turns those pixel sizes into page units and sizes the page with margins and
 * allowances. It then paints each column by drawing the whole document clipped to that column's
 * lines.
 */
#include "print/SongPageView.h"

#include "platform/RichText.h"
#include "print/PrintUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The width of A4 paper, 210 mm, in hundredths of a millimetre, the unit of the request's margin
// and of the other constants here.
constexpr int A4Width = 21000;
constexpr int ViewAllowance = 600; // the page is 6 mm lower than the view
constexpr int ColumnGap = 1000;
constexpr int RightAllowance = 2000; // room right of the second column
constexpr int MinimumColumn = 5000;
constexpr int OneColumnAllowance = 1000;

// A run of lines [first, end) in layout pixels: its top, height and widest line.
struct Part {
    int first = 0;
    int end = 0;
    qreal top = 0;
    qreal height = 0;
    qreal width = 0;
    bool empty() const { return first >= end; }
};

// The height runs from the first block's top to the last block's bottom. The width is the furthest
// right edge of any laid-out line, block offset included, so it follows the text and not the
// document's width.
Part measure(const QTextDocument& document, int first, int end) {
    Part part{first, end};
    if (part.empty())
        return part;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QRectF firstRect = layout->blockBoundingRect(document.findBlockByNumber(first));
    const QRectF lastRect = layout->blockBoundingRect(document.findBlockByNumber(end - 1));
    part.top = firstRect.top();
    part.height = lastRect.bottom() - firstRect.top();
    for (QTextBlock block = document.findBlockByNumber(first);
         block.isValid() && block.blockNumber() < end; block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            part.width = qMax(part.width, rect.left() + line.x() + line.naturalTextWidth());
        }
    }
    return part;
}

// The first line of the second column: the lines that fit into `height` pixels stay in the
// first column (at least one), and a chord line there keeps its lyric line with it.
int splitBlock(const QTextDocument& document, qreal height, const QList<int>& chordLines) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // split starts at 1 and the loop at the second block, so the first line stays in the first
    // column even when it is taller than height.
    int split = 1;
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        // The layout works in 1/64 pixel: a line ending a fraction below the edge still fits.
        if (layout->blockBoundingRect(block).bottom() > height + 0.5)
            break;
        split = block.blockNumber() + 1;
    }
    // Example: blocks 0 to 4 fit, so split is 5. If block 4 is a chord line and a block 5 exists,
    // split becomes 6 and the lyric line joins its chords.
    if (split < document.blockCount() && chordLines.contains(split - 1))
        ++split;
    return split;
}

int toHmm(qreal pixels) {
    // At least one pixel, so an empty or tiny run still gets a nonzero size.
    return PrintUnits::PixelToMM(qRound(qMax<qreal>(pixels, 1)), PrintUnits::layoutDpi());
}

qreal toPixels(qreal hmm) {
    return PrintUnits::hmmToPixels(hmm, PrintUnits::layoutDpi());
}

void paintPart(QPainter& painter, const QTextDocument& document, const Part& part,
               const QPoint& atHmm) {
    if (part.empty())
        return;
    // The clip is in document pixels and covers only this part's lines. The translation moves
    // part.top to the target point, so the other column's lines are drawn but clipped away.
    const QRectF clip(0, part.top, part.width + 1, part.height);
    painter.save();
    painter.translate(toPixels(atHmm.x()), toPixels(atHmm.y()) - part.top);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

PageViewLayout layoutPageView(const QTextDocument& document, const PageViewRequest& request) {
    PageViewLayout result;
    const int m = request.margin;
    const int viewHeight =
        PrintUnits::PixelToMM(request.viewSize.height(), request.viewDpi) - ViewAllowance;
    const int contentWidth = toHmm(RichText::contentWidth(document));
    const int contentHeight = toHmm(RichText::contentHeight(document));
    const int blocks = document.blockCount();

    Part first = measure(document, 0, blocks);
    Part second;
    QSize page;
    if (!request.twoColumns) {
        // One column: the content is framed by the margin on the left, top and right, and by the
        // allowance right and below. first was measured over the whole document.
        page = QSize(contentWidth + 2 * m + OneColumnAllowance,
                     contentHeight + m + OneColumnAllowance);
        if (!request.removeUnusedArea)
            page = page.expandedTo(QSize(A4Width, viewHeight));
        result.firstColumn = QRect(m, m, contentWidth, contentHeight);
    } else {
        result.columns = 2;
        // A trial page half the song high (as high as the view unless tight) ends the first
        // column.
        int trialHeight = contentHeight / 2 + 2 * m;
        if (!request.tight)
            trialHeight = qMax(trialHeight, viewHeight);
        // Example: content 30000 high with margin 1000 gives 17000. With a view 20000 high and not
        // tight it becomes 20000, so the lines fitting into 18000 go to the first column.
        const int split = splitBlock(document, toPixels(trialHeight - 2 * m), request.chordLines);
        first = measure(document, 0, split);
        second = measure(document, split, blocks);
        const QSize one(qMax(toHmm(first.width), MinimumColumn), toHmm(first.height));
        const QSize two =
            second.empty() ? QSize(0, 0)
                           : QSize(qMax(toHmm(second.width), MinimumColumn), toHmm(second.height));
        // The gap and the right allowance are added even when the second column is empty.
        page = QSize(two.width() + one.width() + ColumnGap + 2 * m + RightAllowance,
                     qMax(one.height(), two.height()) + 2 * m);
        if (!request.tight)
            page = page.expandedTo(QSize(A4Width, viewHeight));
        result.firstColumn = QRect(QPoint(m, m), one);
        if (!second.empty()) {
            result.splitBlock = split;
            result.secondColumn = QRect(QPoint(m + one.width() + ColumnGap, m), two);
        }
    }

    const QSizeF pixels(toPixels(page.width()), toPixels(page.height()));
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.fillRect(QRectF(QPointF(0, 0), pixels), request.paper);
        paintPart(painter, document, first, result.firstColumn.topLeft());
        paintPart(painter, document, second, result.secondColumn.topLeft());
    }
    // The painter has ended with its scope, and the picture's bounds are set to the whole page
    // rather than only what was painted.
    picture.setBoundingRect(QRect(QPoint(0, 0), pixels.toSize()));
    result.page = Page{picture, page};
    return result;
}
