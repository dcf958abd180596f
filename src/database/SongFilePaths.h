#pragma once
// Where the MP3 recording (column 5) and the attached file (column 6) of a song are on disk, and
// what a chosen file is stored as. Stored values may come from imports: they are read by
// SongValues::mediaFile (trimmed, "\" read as "/"), a relative value lies inside `MP3/` or
// `FILE/` (never the working directory), an absolute value is taken as it is; "/" is written.
// Folders are compared exactly (Linux file names are case-sensitive) and containment is decided
// on canonical paths.

#include <QString>
#include <optional>

namespace SongFilePaths {

enum class Kind { MP3, File };

// The program sub-folder of the kind: "MP3" or "FILE".
QString subFolder(Kind kind);
// Program folder + "/MP3" or + "/FILE".
QString folder(Kind kind);
// A path with "\" read as "/" (a stored value: SongValues::mediaFile).
QString normalized(const QString& stored);
bool isAbsoluteValue(const QString& stored);
// The full path a stored value names; empty for an empty value.
QString resolve(Kind kind, const QString& stored);
// Whether the value names an existing regular file (an empty value names none).
bool exists(Kind kind, const QString& stored);
// Whether `path` lies inside `folder` once both are made canonical. False when either does not
// exist.
bool isInside(const QString& folder, const QString& path);
// The path of `chosenFile` relative to `folder` where it lies inside it (directly or through a
// symbolic link); nothing otherwise. The file need not exist yet.
std::optional<QString> relativePath(const QString& folder, const QString& chosenFile);
// What a chosen file is stored as: its path relative to the kind's folder where it lies inside
// it (directly or through a symbolic link), otherwise its full path.
QString storedPath(Kind kind, const QString& chosenFile);

} // namespace SongFilePaths
