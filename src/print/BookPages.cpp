/*
 * Lays the collected book document out into pages and paints them with headers, footers and page
 * numbers, optionally followed by generated contents pages. One planBook overload works on a
 * clone, so the caller's document is left as it was when new pages are ignored; the other takes
 * the document and changes it in place. Both collect contents entries while laying out.
 * paintPlanned numbers the book and contents pages as one run, so the contents continue the book's
 * numbering.
 */
#include "print/BookPages.h"

#include "print/BookDocument.h"
#include "print/PageExport.h"
#include "print/PrintUnits.h"
#include "settings/Look.h"

#include <QPainter>
#include <QTextDocument>

BookLayout BookLayout::fromLook(const Look& look) {
    BookLayout layout;
    layout.setup = PageSetup::fromLook(look);
    layout.headerFooter = HeaderFooterSettings::fromLook(look);
    layout.contents = ContentsSettings::fromLook(look);
    // The same colour the collector uses for the background, so markers given this colour vanish
    // against the page.
    layout.paper = toQColor(look.color("Color2Color"));
    return layout;
}

namespace {

// The document as `paginateBook` lays it out ("Ignoruj nové stránky" applied to a copy).
PagePlan planBook(const QTextDocument& document, const BookLayout& layout) {
    PaginationOptions options = layout.options;
    // Forced on whatever the caller set, because the contents entries are gathered while laying
    // out.
    options.collectContents = true;
    std::unique_ptr<QTextDocument> together;
    // The clone is made only when page breaks must be dropped; otherwise the document is laid out
    // as it is.
    if (layout.ignoreNewPages) {
        together.reset(document.clone());
        BookDocument::ignorePageBreaks(*together, layout.paper);
    }
    return planPages(together ? *together : document, layout.setup,
                     headerHeight(layout.headerFooter), footerHeight(layout.headerFooter),
                     layout.paper, options);
}

// The book document itself laid out: its markers and, with "Ignoruj nové stránky", its page
// breaks are changed in place.
PagePlan planBook(std::unique_ptr<QTextDocument> document, const BookLayout& layout) {
    PaginationOptions options = layout.options;
    options.collectContents = true;
    if (layout.ignoreNewPages)
        BookDocument::ignorePageBreaks(*document, layout.paper);
    return planPages(std::move(document), layout.setup, headerHeight(layout.headerFooter),
                     footerHeight(layout.headerFooter), layout.paper, options);
}

// Default options, so no contents entries are collected from the contents pages themselves.
PagePlan planContents(const QList<ContentsRow>& rows, const BookLayout& layout) {
    // The rows are put in order by GenerujObjah.
    const auto text = GenerujObjah(rows, layout.contents, layout.setup);
    return planPages(*text, layout.setup, headerHeight(layout.headerFooter),
                     footerHeight(layout.headerFooter), layout.paper, {});
}

} // namespace

BookPages paginateBook(const QTextDocument& document, const BookLayout& layout,
                       const std::function<void()>& afterPage) {
    BookPages book;
    book.pagination = planBook(document, layout).draw({}, afterPage);
    // The entries collected while drawing are put in the order chosen in the contents settings.
    book.contents = sortedContents(book.pagination.contents, layout.contents.order);
    return book;
}

namespace {

bool paintPlanned(const PagePlan& book, const BookLayout& layout, bool withContents,
                  PageSink& sink) {
    // Without room on the page nothing is painted, and the false result is what decoratedBook
    // reports through noRoom.
    if (book.noRoom)
        return false;
    PagePlan contents;
    if (withContents)
        contents = planContents(sortedContents(book.contents, layout.contents.order), layout);
    // For example, 12 book pages and 2 contents pages give a count of 14; the contents start at
    // first = 12, so their first page is numbered 12 + 0 + 1 = 13.
    const int count = book.pageCount + contents.pageCount;
    const auto decorate = [&](int first) {
        // first and count are copied into the painter callback, while layout is taken by reference
        // and must outlive the paint calls.
        return [&layout, first, count](QPainter& painter, int page) {
            DrawPageInfo(painter, layout.setup, layout.headerFooter, first + page + 1, count,
                         layout.date);
        };
    };
    book.paint(sink, decorate(0));
    if (withContents)
        contents.paint(sink, decorate(book.pageCount));
    return true;
}

} // namespace

bool paintBook(const QTextDocument& document, const BookLayout& layout, bool withContents,
               PageSink& sink) {
    return paintPlanned(planBook(document, layout), layout, withContents, sink);
}

bool paintBook(std::unique_ptr<QTextDocument> document, const BookLayout& layout,
               bool withContents, PageSink& sink) {
    return paintPlanned(planBook(std::move(document), layout), layout, withContents, sink);
}

QList<Page> decoratedBook(const QTextDocument& document, const BookLayout& layout,
                          bool withContents, bool* noRoom) {
    QList<Page> pages;
    PictureSink sink(pages);
    const bool painted = paintBook(document, layout, withContents, sink);
    // noRoom may be null when the caller does not need it.
    if (noRoom)
        *noRoom = !painted;
    return pages;
}

QList<Page> contentsPages(const QList<ContentsRow>& rows, const BookLayout& layout) {
    // Contents pages without page info; decoratePages can add it later.
    return planContents(rows, layout).draw().pages;
}

void decoratePages(QList<Page>& pages, const BookLayout& layout) {
    const int count = int(pages.size());
    // Each page is numbered i + 1 of the total of the list given, so the list should hold the
    // whole book.
    for (int i = 0; i < count; ++i) {
        Page& page = pages[i];
        QPicture decorated;
        {
            QPainter painter(&decorated);
            PageExport::drawPage(painter, page);
            DrawPageInfo(painter, layout.setup, layout.headerFooter, i + 1, count, layout.date);
        }
        // The new picture keeps the original page bounds rather than only the area drawn into it.
        decorated.setBoundingRect(page.picture.boundingRect());
        page.picture = decorated;
    }
}
