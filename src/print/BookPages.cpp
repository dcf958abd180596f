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
    layout.paper = toQColor(look.color("Color2Color"));
    return layout;
}

BookPages paginateBook(const QTextDocument& document, const BookLayout& layout,
                       const std::function<void()>& afterPage) {
    PaginationOptions options = layout.options;
    options.collectContents = true;
    BookPages book;
    std::unique_ptr<QTextDocument> together;
    if (layout.ignoreNewPages) {
        together.reset(document.clone());
        BookDocument::ignorePageBreaks(*together, layout.paper);
    }
    book.pagination =
        paginate(together ? *together : document, layout.setup, headerHeight(layout.headerFooter),
                 footerHeight(layout.headerFooter), layout.paper, options, afterPage);
    book.contents = sortedContents(book.pagination.contents, layout.contents.order);
    return book;
}

QList<Page> contentsPages(const QList<ContentsRow>& rows, const BookLayout& layout) {
    // The rows are put in order by GenerujObjah.
    const auto text = GenerujObjah(rows, layout.contents, layout.setup);
    return paginate(*text, layout.setup, headerHeight(layout.headerFooter),
                    footerHeight(layout.headerFooter), layout.paper, {})
        .pages;
}

void decoratePages(QList<Page>& pages, const BookLayout& layout) {
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i) {
        Page& page = pages[i];
        QPicture decorated;
        {
            QPainter painter(&decorated);
            PageExport::drawPage(painter, page);
            DrawPageInfo(painter, layout.setup, layout.headerFooter, i + 1, count, layout.date);
        }
        decorated.setBoundingRect(page.picture.boundingRect());
        page.picture = decorated;
    }
}
