#pragma once
// Where the MP3 recording (column 5) and the attached file (column 6) of a song are on disk.
// Stored values may come from imports: "\" is read as "/", a relative value lies inside `MP3/`
// or `FILE/` (never the working directory), an absolute value is taken as it is.

#include <QString>

namespace SongFilePaths {

enum class Kind { MP3, File };

// The program sub-folder of the kind: "MP3" or "FILE".
QString subFolder(Kind kind);
// The stored value with "\" read as "/".
QString normalized(const QString& stored);
bool isAbsoluteValue(const QString& stored);
// The full path a stored value names; empty for an empty value.
QString resolve(Kind kind, const QString& stored);
// Whether the value names an existing file (an empty value names none).
bool exists(Kind kind, const QString& stored);
// Whether `path` lies inside `folder` once both are made canonical; exact comparison, since
// Linux file names are case-sensitive. False when either does not exist.
bool isInside(const QString& folder, const QString& path);

} // namespace SongFilePaths
