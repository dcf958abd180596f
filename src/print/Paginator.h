#pragma once
// Pagination of a rich-text document into pages (shared by the print view of the shown song,
// the print preview window and the command-line book): one or two columns, forced page breaks
// (`PageBreak_AlwaysBefore`) and the collection of contents entries ("~~" marks).

#include "print/Page.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QTextDocument;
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

// The copy that `paginate` lays out: the document without its "~~" and "~**~" markers (first
// every "~~", then every "~**~" of the rest), with the same formats, pictures and document
// settings, and no undo.
std::unique_ptr<QTextDocument> markerFreeCopy(const QTextDocument& document);

// The marker that ends a song's title line in the book document and gives a contents entry.
inline const QString ContentsMarker = QStringLiteral("~~");
// The text that stands for an ignored page break ("Ignoruj nové stránky").
inline const QString IgnoredPageBreak = QStringLiteral("~**~");
