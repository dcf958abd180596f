#pragma once
// Pagination of a rich-text document into pages (shared by the print view of the shown song,
// the print preview window and the command-line book): one or two columns, forced page breaks
// (`PageBreak_AlwaysBefore`) and the collection of contents entries ("~~" marks).

#include "print/Page.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>

struct PageSetup;

struct PaginationOptions {
    bool twoColumns = false;      // "Dva sloupce"
    bool forceTwoColumns = false; // "Vynutit dva sloupce"
    bool collectContents = false;
};

// One row of the contents table: the page (counted from 1) and the title.
struct ContentsRow {
    int page = 0;
    QString title;
    bool operator==(const ContentsRow&) const = default;
};

struct Pagination {
    QList<Page> pages;
    QList<ContentsRow> contents;
    // The margins, header and footer leave no room for text: no pages were made.
    bool noRoom = false;
};

// Lays a copy of `document` out at the width of the text rectangle and cuts it into pages of
// the rectangle's height; the document itself is not changed. Every page takes at least one
// line: a line or picture higher than the rectangle sits alone on its page, clipped.
// `afterPage` runs after every page (the window processes its messages there).
Pagination paginate(const QTextDocument& document, const PageSetup& setup, qreal headerHeight,
                    qreal footerHeight, const QColor& paper, const PaginationOptions& options,
                    const std::function<void()>& afterPage = {});

// Where painted pages go: each page is painted on the painter `beginPage` hands out, then
// closed with `endPage`. The page list records pictures; a PDF writer takes them directly.
class PageSink {
public:
    virtual ~PageSink() = default;
    // A painter on a fresh page of `size` (hundredths of a millimetre) in layout pixels.
    virtual QPainter& beginPage(QSize size) = 0;
    virtual void endPage() = 0;
};

// Pages recorded as pictures and appended to a page list.
class PictureSink final : public PageSink {
public:
    explicit PictureSink(QList<Page>& pages) : m_pages(pages) {}
    QPainter& beginPage(QSize size) override;
    void endPage() override;

private:
    QList<Page>& m_pages;
    QPicture m_current;
    QPainter m_painter;
    QSize m_size;
};

// A pagination laid out but not painted yet: the page count and the contents rows are known
// before any page is drawn, so a header and footer that number the pages of a whole book
// can be drawn while each page is painted (replaying a finished page lays its text out anew).
struct PagePlan {
    // A band of the layout placed on a page: a new page or the right column of the last one.
    struct PlacedBand {
        qreal top, extent; // the part of the laid-out document it shows, pixels
        bool newPage;
        qreal x, width; // pixels
    };
    std::unique_ptr<QTextDocument> document; // the laid-out marker-free copy
    QList<PlacedBand> bands;
    QList<ContentsRow> contents;
    int pageCount = 0;
    bool noRoom = false;
    QRectF rect;    // the text rectangle, pixels
    QSizeF pagePx;  // the page, pixels
    QSize pageSize; // the page, hundredths of a millimetre
    QColor paper;

    // Paints the pages as pictures; `decorate` draws over each page (numbered from 0) after
    // its text.
    Pagination draw(const std::function<void(QPainter&, int)>& decorate = {},
                    const std::function<void()>& afterPage = {}) const;
    // Paints the pages into `sink`, as `draw` does.
    void paint(PageSink& sink, const std::function<void(QPainter&, int)>& decorate = {},
               const std::function<void()>& afterPage = {}) const;
};
PagePlan planPages(const QTextDocument& document, const PageSetup& setup, qreal headerHeight,
                   qreal footerHeight, const QColor& paper, const PaginationOptions& options);
// The same plan made of `document` itself (its markers removed in place instead of copying it
// without them): for a document nobody needs afterwards, such as a whole book.
PagePlan planPages(std::unique_ptr<QTextDocument> document, const PageSetup& setup,
                   qreal headerHeight, qreal footerHeight, const QColor& paper,
                   const PaginationOptions& options);

// The copy that `paginate` lays out: the document without its "~~" and "~**~" markers (first
// every "~~", then every "~**~" of the rest), with the same formats, pictures and document
// settings, and no undo.
std::unique_ptr<QTextDocument> markerFreeCopy(const QTextDocument& document);
// The document made what `markerFreeCopy` gives of it, in place (its layout and undo history
// dropped).
void removeMarkers(QTextDocument& document);

// The marker that ends a song's title line in the book document and gives a contents entry.
inline const QString ContentsMarker = QStringLiteral("~~");
// The text that stands for an ignored page break ("Ignoruj nové stránky").
inline const QString IgnoredPageBreak = QStringLiteral("~**~");
