#pragma once
// The values of the playlist filter selector: the song groups (column 3) of the database.

#include <QString>
#include <QStringList>

class StringTable;

namespace PlaylistFilter {

// The entry that means "no filter": a single space.
inline const QString All = QStringLiteral(" ");

// " " followed by the distinct groups of rows 1..N, sorted ignoring case; the header row is
// not a group (a real group named like the header stays), and blank values are not listed.
QStringList values(const StringTable& songs);

} // namespace PlaylistFilter
