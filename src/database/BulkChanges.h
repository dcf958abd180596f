#pragma once
// The bulk changes of one column over the selected songs ("Database_HZ_" actions): the values
// they write, the numbering sequences and the group test.

#include <QList>
#include <QString>
#include <optional>

namespace BulkChanges {

// A numbering sequence: at least `digits` digits, zero-padded, starting at `first`.
struct Sequence {
    int digits = 1;
    qint64 first = 0;
    // The value of the i-th selected song (from 0).
    QString value(int index) const;
};

// Both inputs must be digits only, 1 <= d <= 12 and 0 <= s <= 999999; otherwise nothing.
std::optional<Sequence> parseSequence(const QString& digits, const QString& first);

// A group (column 3) may hold none of the characters the playlist filter and the file names
// built from it would misread.
bool isValidGroup(const QString& group);

} // namespace BulkChanges
