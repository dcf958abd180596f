/*
 * Checks the two texts of a numbering sequence and builds a Sequence from them, formats each
 * numbered value, and tests group names character by character.
 */
#include "database/BulkChanges.h"

namespace BulkChanges {

namespace {

bool digitsOnly(const QString& text) {
    // The 12-character cap also rejects empty text before any number conversion.
    if (text.isEmpty() || text.size() > 12)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString Sequence::value(int index) const {
    // With digits 3 and first 7, index 4 gives "011"; a number longer than `digits` is not cut.
    return QString::number(first + index).rightJustified(digits, u'0');
}

std::optional<Sequence> parseSequence(const QString& digits, const QString& first) {
    if (!digitsOnly(digits) || !digitsOnly(first))
        return std::nullopt;
    const int d = digits.toInt();
    const qint64 s = first.toLongLong();
    if (d < 1 || d > 12 || s < 0 || s > 999999)
        return std::nullopt;
    return Sequence{d, s};
}

bool isValidGroup(const QString& group) {
    static const QString forbidden = QStringLiteral(" !^*(){}[]\\/?<>:;~$|+.§#%&,\"@");
    for (QChar c : group)
        if (forbidden.contains(c))
            return false;
    return true;
}

} // namespace BulkChanges
