#include "print/PrintView.h"

#include "print/PreviewSettings.h"

BookLayout printViewLayout(const Look& look, const PreviewSettings& preview) {
    BookLayout layout = BookLayout::fromLook(look);
    layout.options.twoColumns = preview.twoColumns;
    layout.options.forceTwoColumns = preview.forceTwoColumns;
    layout.options.collectContents = false;
    return layout;
}

Pagination printViewPages(const QTextDocument& song, const BookLayout& layout) {
    PaginationOptions options = layout.options;
    options.collectContents = false;
    return paginate(song, layout.setup, headerHeight(layout.headerFooter),
                    footerHeight(layout.headerFooter), layout.paper, options);
}
