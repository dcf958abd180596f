/*
 * Key arithmetic for the cadence chart's circle of fifths: each function first folds its argument
 * into 0..11, then steps by fifths (×7 mod 12).
 */
#include "theory/CircleOfFifths.h"

#include <QList>

namespace CircleOfFifths {

int pictureOfKey(int key) {
    // C (0) gives picture 11, and G (7) gives (49 + 11) % 12 = 0.
    return (7 * (((key % 12) + 12) % 12) + 11) % 12;
}

int keyOfPicture(int picture) {
    // 7 is its own inverse modulo 12.
    return (7 * ((((picture % 12) + 12) % 12) + 1)) % 12;
}

QString pictureName(int picture) {
    // Out-of-range pictures are clamped, and picture 0 is named Kadence01.
    return QString("Kadence%1").arg(qBound(0, picture, Pictures - 1) + 1, 2, 10, QChar(u'0'));
}

Functions majorFunctions(int key) {
    key = ((key % 12) + 12) % 12;
    return {(key + 5) % 12, key, (key + 7) % 12};
}

int relativeMinor(int key) {
    return (((key % 12) + 12) % 12 + 9) % 12;
}

Functions minorFunctions(int key) {
    return majorFunctions(relativeMinor(key));
}

int accidentals(int key) {
    const int fifths = (7 * (((key % 12) + 12) % 12)) % 12;
    // Fifths past six become flats: F (5) gives 35 % 12 = 11, which returns -1.
    return fifths <= 6 ? fifths : fifths - 12;
}

QString accidentalText(int key) {
    const int count = accidentals(key);
    if (count == 0)
        return "0";
    return count > 0 ? QString::number(count) + u'#' : QString::number(-count) + u'b';
}

QList<int> circleOrder() {
    QList<int> order;
    for (int i = 0; i < 12; ++i)
        order += (7 * i) % 12;
    return order;
}

} // namespace CircleOfFifths
