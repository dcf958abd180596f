#pragma once
// The page view of the shown song (`RefreshPrintPreView1`): the rendered song on one page, in
// one column or in two, the page sized to the song and, unless it is tight, at least to the
// view's height and to the width of A4 paper.

#include "print/Page.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

class QTextDocument;

struct PageViewRequest {
    bool twoColumns = false;
    // Two columns: the page is not enlarged to the view (song column "Sloupce" "3").
    bool tight = false;
    // One column: "Odstranit nevyužitou plochu papíru v Trénování".
    bool removeUnusedArea = false;
    int margin = 1000;  // all four margins, hundredths of a millimetre
    QSize viewSize;     // the page view's size in screen pixels
    qreal viewDpi = 96; // the screen's dots per inch
    QColor paper = Qt::white;
    QList<int> chordLines; // lines holding chords above lyrics (never left apart from them)
};

struct PageViewLayout {
    Page page;
    int columns = 1;
    // The first line (block) of the second column; -1 with one column or an empty second one.
    int splitBlock = -1;
    // Where the columns stand on the page, hundredths of a millimetre (empty when unused).
    QRect firstColumn;
    QRect secondColumn;
};

// Lays the document (unwrapped, one block a line) out on the page and paints it; the document
// is not changed. Lengths measured in layout pixels become whole millimetres (`PixelToMM`).
PageViewLayout layoutPageView(const QTextDocument& document, const PageViewRequest& request);
