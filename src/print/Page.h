#pragma once
// One page of the page list: its picture, recorded in layout pixels, and its paper size in
// hundredths of a millimetre. A page replays unscaled on a device of the layout resolution.

#include <QPicture>
#include <QSize>

struct Page {
    QPicture picture;
    QSize size; // hundredths of a millimetre
};
