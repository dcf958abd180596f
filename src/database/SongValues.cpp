/*
 * Turns raw song cells into numbers and paths, each reader falling back to a fixed value instead
 * of failing.
 */
#include "database/SongValues.h"

#include "songtext/ChordNames.h"

namespace SongValues {

namespace {

std::optional<qint64> wholeNumber(const QString& cell) {
    bool ok = false;
    const qint64 value = cell.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

int tempo(const QString& cell) {
    bool ok = false;
    const int value = cell.trimmed().toInt(&ok);
    return ok && value > 0 ? value : DefaultTempo;
}

int capo(const QString& cell) {
    const auto value = wholeNumber(cell);
    // Zero and negative numbers give 0, and larger ones wrap: "14" gives 2, and " 12 " gives 0.
    return value && *value > 0 ? int(*value % 12) : 0;
}

int key(const QString& cell) {
    // The cell is matched untrimmed and exactly; indexOf gives -1 when no name matches.
    return int(ChordNames::mp3KeyNames().indexOf(cell));
}

std::optional<int> storedRating(const QString& cell) {
    // A blank cell is checked first because toLongLong fails on it, which would otherwise give no
    // rating.
    if (cell.trimmed().isEmpty())
        return 0;
    const auto value = wholeNumber(cell);
    return value && *value >= 0 && *value <= 5 ? std::optional<int>(int(*value)) : std::nullopt;
}

int rating(const QString& cell) {
    return storedRating(cell).value_or(0);
}

int columns(const QString& cell) {
    const QString value = cell.trimmed();
    if (value == u"1")
        return 1;
    if (value == u"2")
        return 2;
    if (value == u"3")
        return 3;
    return 0;
}

QString mediaFile(const QString& cell) {
    QString name = cell.trimmed();
    name.replace(u'\\', u'/');
    return name;
}

} // namespace SongValues
