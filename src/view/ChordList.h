#pragma once
// The chord list of a rendered song (`ZobrazseznamAkordu` without its pictures): the distinct
// chord marks as written, brackets kept, without blank and non-chord marks, in alphabetical
// order or grouped by root in the order "C - B (H)".

#include <QList>
#include <QString>
#include <QStringList>

struct ChordPosition;

namespace ChordList {

enum class Order { Alphabetical = 0, ByRoot = 1 };

// The 20 roots of the order "C - B (H)", in that order.
const QStringList& rootOrder();

// Marks that never stand in the list: blank ones ("[]", "[ , ]", a few blanks) and the
// non-chord marks "[(]", "[)]" and "[-]".
bool isIgnoredMark(const QString& mark);

// The list from column 3 of the chord position table. Items compare as text without regard to
// case by the locale's comparison; commas are removed from every item.
QStringList build(const QList<ChordPosition>& chords, Order order);

} // namespace ChordList
