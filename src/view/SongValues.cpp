/*
 * Turns raw record cells into the values rendering uses, so that a malformed cell gives a default
 * rather than a failure. The numeric readers trim the cell first and fall back to 0, or to 100 for
 * the tempo.
 */
#include "view/SongValues.h"

#include "songtext/SongMarkup.h"

#include <QRegularExpression>

namespace SongValues {

namespace {
// Empty only when the trimmed cell is not a plain integer: "3.5" or "3 x" give nothing.
std::optional<qint64> wholeNumber(const QString& column) {
    bool ok = false;
    const qint64 value = column.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

int capo(const QString& column) {
    const auto value = wholeNumber(column);
    // Positive values wrap past the twelfth fret, so 14 gives 2 and 12 gives 0.
    return value && *value > 0 ? int(*value % 12) : 0;
}

int rating(const QString& column) {
    const auto value = wholeNumber(column);
    return value && *value >= 1 && *value <= 5 ? int(*value) : 0;
}

int tempo(const QString& column) {
    bool ok = false;
    const int value = column.trimmed().toInt(&ok);
    return ok ? value : 100;
}

QString withoutReservedStrings(const QString& text) {
    return SongMarkup::withoutReservedStrings(text);
}

QStringList lines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = text.split(breaks);
    // "a\n" splits into "a" and "" and keeps only "a"; an empty text stays one empty line.
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace SongValues
