#pragma once
// The pages of a song book as the print preview window builds them: the document paginated
// with contents collection (header and footer heights reserved), optionally the contents as
// new pages after the last page, and the header and footer drawn on every page.

#include "print/Contents.h"
#include "print/HeaderFooter.h"
#include "print/PageSetup.h"
#include "print/Paginator.h"

#include <QColor>
#include <functional>
#include <memory>

class Look;
class QTextDocument;

struct BookLayout {
    PageSetup setup;
    HeaderFooterSettings headerFooter;
    ContentsSettings contents;
    PaginationOptions options;   // contents are always collected
    bool ignoreNewPages = false; // "Ignoruj nové stránky": forced page breaks are not kept
    QColor paper = Qt::white;
    PrintDate date;

    // Page setup, header and footer, contents settings and paper colour of a look.
    static BookLayout fromLook(const Look& look);
};

struct BookPages {
    Pagination pagination;       // the pages of the document and the contents rows
    QList<ContentsRow> contents; // sorted by the contents order
};

// Paginates the document as the table of contents needs it: laid out with contents collection
// ("Ignoruj nové stránky" applied), the contents rows sorted by the contents order.
BookPages paginateBook(const QTextDocument& document, const BookLayout& layout,
                       const std::function<void()>& afterPage = {});

// The contents text as pages: as many lines a page as fit into the text rectangle.
QList<Page> contentsPages(const QList<ContentsRow>& rows, const BookLayout& layout);

// "Vložit záhlaví a zápatí": the header and footer drawn over every page, numbered from 1 of
// the list's length.
void decoratePages(QList<Page>& pages, const BookLayout& layout);

// The whole book as `paginateBook`, `contentsPages` and `decoratePages` give it (the document's
// pages, the contents pages after them when `withContents`, header and footer on every page),
// with header and footer drawn while each page is painted instead of over the finished page.
// `noRoom` is set when the margins, header and footer leave no room for text (no pages then).
QList<Page> decoratedBook(const QTextDocument& document, const BookLayout& layout,
                          bool withContents, bool* noRoom = nullptr);
// The same book painted straight into `sink` (a PDF writer takes the pages without
// recording and replaying pictures). False when there is no room for text (nothing painted).
bool paintBook(const QTextDocument& document, const BookLayout& layout, bool withContents,
               PageSink& sink);
// The same, painting the document itself: its markers are removed in place instead of in a
// copy, which saves copying a whole book once more.
bool paintBook(std::unique_ptr<QTextDocument> document, const BookLayout& layout, bool withContents,
               PageSink& sink);
