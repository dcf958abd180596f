#include "view/ChordList.h"

#include "view/SongRender.h"

#include <QCollator>
#include <algorithm>

namespace ChordList {

namespace {

QCollator textOrder() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Sorted by the locale's comparison without regard to case; items that compare equal are kept
// once (the first of them).
QStringList sortedDistinct(QStringList items) {
    const QCollator collator = textOrder();
    std::stable_sort(items.begin(), items.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    QStringList result;
    for (const QString& item : std::as_const(items))
        if (result.isEmpty() || collator.compare(result.last(), item) != 0)
            result.append(item);
    return result;
}

} // namespace

const QStringList& rootOrder() {
    static const QStringList roots = {"C",  "C#", "Db", "D",  "D#", "Eb", "Es", "E",  "F", "F#",
                                      "Gb", "G",  "G#", "Ab", "As", "A",  "A#", "Bb", "B", "H"};
    return roots;
}

bool isIgnoredMark(const QString& mark) {
    static const QStringList fixed = {"[]", "[,]", "[ ,]", "[ , ]", "[(]", "[)]", "[-]"};
    if (fixed.contains(mark))
        return true;
    // "[" and one to six blanks and "]".
    if (mark.size() < 3 || mark.size() > 8 || !mark.startsWith(u'[') || !mark.endsWith(u']'))
        return false;
    const QStringView inside = QStringView(mark).mid(1, mark.size() - 2);
    return std::all_of(inside.begin(), inside.end(), [](QChar c) { return c == u' '; });
}

QStringList build(const QList<ChordPosition>& chords, Order order) {
    QStringList written;
    for (const ChordPosition& chord : chords)
        written.append(chord.written);
    QStringList list = sortedDistinct(written);
    // Blank and non-chord marks are dropped wherever they stand (not only the first item), so
    // that no blank or parenthesis gets a picture of an unknown chord.
    list.removeIf([](const QString& item) { return item.isEmpty() || isIgnoredMark(item); });

    if (order == Order::ByRoot) {
        QStringList byRoot;
        for (const QString& root : rootOrder())
            for (const QString& item : std::as_const(list))
                if (QStringView(item).mid(1).startsWith(root) && !byRoot.contains(item))
                    byRoot.append(item);
        list = byRoot;
    }
    for (QString& item : list)
        item.remove(u',');
    if (order == Order::Alphabetical)
        return sortedDistinct(list);
    // Removing commas may make two items equal; each stays once, at its first place.
    list.removeDuplicates();
    return list;
}

} // namespace ChordList
