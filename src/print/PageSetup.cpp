/*
 * Builds a page setup from a look's paper and margins, and carves the text rectangle out of it,
 * all in hundredths of a millimetre.
 */
#include "print/PageSetup.h"

#include "settings/Look.h"

#include <QPageLayout>

PageSetup PageSetup::fromLook(const Look& look) {
    const QPageLayout layout = look.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    PageSetup setup;
    // Millimetres times 100: 210 mm becomes 21000.
    setup.width = qRound(paper.width() * 100);
    setup.height = qRound(paper.height() * 100);
    setup.left = look.number("OkrajLeva");
    setup.right = look.number("OkrajPrava");
    setup.top = look.number("OkrajHorni");
    setup.bottom = look.number("OkrajDolni");
    return setup;
}

QRectF PageSetup::textRect(qreal headerHeight, qreal footerHeight) const {
    const qreal x = left;
    const qreal y = top + headerHeight;
    const qreal w = width - left - right;
    const qreal h = height - top - bottom - headerHeight - footerHeight;
    // A 21000 width with 1000 margins leaves 19000; margins, header and footer that use the whole
    // page give an empty rectangle.
    if (w <= 0 || h <= 0)
        return {};
    return {x, y, w, h};
}
