#pragma once
// The MP3 and attached-file paths of song records (columns 5 and 6): a file directly in the
// media folder (`MP3/` or `FILE/`) is stored by its name, one in a sub-folder by its path
// relative to that folder, any other file by its full path. Stored values may use "\" or "/";
// "/" is written.

#include <QString>

namespace MediaPaths {

// Program folder + "/MP3" and + "/FILE".
QString mp3Folder();
QString fileFolder();

// A stored value with every "\" read as "/".
QString normalised(const QString& stored);

// What a chosen file is stored as, relative to `mediaFolder` where it lies inside it. Folders
// are compared exactly (file names are case-sensitive).
QString storedPath(const QString& chosenFile, const QString& mediaFolder);

// Where a stored value points: an absolute path as it is, a relative one inside `mediaFolder`
// (never below the working directory). Empty for an empty value.
QString resolved(const QString& stored, const QString& mediaFolder);

// Whether a non-empty stored value names an existing regular file.
bool exists(const QString& stored, const QString& mediaFolder);

} // namespace MediaPaths
