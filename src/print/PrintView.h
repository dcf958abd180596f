#pragma once
// The print view of the shown song (`UdelejNahledProTisk`): the rendered song cut into pages
// as it prints: paper, orientation and margins of the look, the header and footer heights
// reserved in their fonts (they are drawn only on the pages of the print preview window), the
// two-column options of the print preview window, no contents collected.

#include "print/BookPages.h"

class Look;
class QTextDocument;
struct PreviewSettings;

// The layout of the print view: the look's page setup, header and footer and paper colour,
// with "Dva sloupce" and "Vynutit dva sloupce" as the print preview window remembers them.
BookLayout printViewLayout(const Look& look, const PreviewSettings& preview);

// The song's pages; `noRoom` is set (and no page made) when the margins, header and footer
// leave no room for text. `pageBreakLines` are the lines (block numbers) where the song text
// had "---NewPage---": the screen shows no break there, the print view starts a new page, as
// the song book does.
Pagination printViewPages(const QTextDocument& song, const BookLayout& layout,
                          const QList<int>& pageBreakLines = {});
