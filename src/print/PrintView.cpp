#include "print/PrintView.h"

#include "print/Paginator.h"
#include "print/PreviewSettings.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

BookLayout printViewLayout(const Look& look, const PreviewSettings& preview) {
    BookLayout layout = BookLayout::fromLook(look);
    layout.options.twoColumns = preview.twoColumns;
    layout.options.forceTwoColumns = preview.forceTwoColumns;
    layout.options.collectContents = false;
    return layout;
}

Pagination printViewPages(const QTextDocument& song, const BookLayout& layout,
                          const QList<int>& pageBreakLines) {
    PaginationOptions options = layout.options;
    options.collectContents = false;
    const qreal header = headerHeight(layout.headerFooter);
    const qreal footer = footerHeight(layout.headerFooter);
    if (pageBreakLines.isEmpty())
        return paginate(song, layout.setup, header, footer, layout.paper, options);
    // The copy has one block for each block of the song: the breaks go onto the same lines.
    std::unique_ptr<QTextDocument> copy = markerFreeCopy(song);
    QTextCursor cursor(copy.get());
    for (int line : pageBreakLines) {
        const QTextBlock block = copy->findBlockByNumber(line);
        if (!block.isValid() || block == copy->begin())
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    return planPages(std::move(copy), layout.setup, header, footer, layout.paper, options).draw();
}
