#pragma once
// The page setup the print pipeline lays out on: paper and margins in hundredths of a
// millimetre, and the text rectangle left inside them for the song text.

#include <QRectF>

class Look;

struct PageSetup {
    int width = 21000; // A4 portrait
    int height = 29700;
    int left = 1000;
    int right = 1000;
    int top = 1000;
    int bottom = 1000;

    // Paper, orientation and the four margins of a look.
    static PageSetup fromLook(const Look& look);

    // The rectangle for text: the page minus the margins, lower by `headerHeight` and ending
    // higher by `footerHeight` (all in hundredths of a millimetre). Empty when nothing is left.
    QRectF textRect(qreal headerHeight = 0, qreal footerHeight = 0) const;
};
