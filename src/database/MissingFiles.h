#pragma once
// The checks for missing MP3 recordings, attached files and pictures of the song texts.

#include "database/SongFilePaths.h"

#include <QList>
#include <QStringList>

class StringTable;

namespace MissingFiles {

// Grid rows whose non-empty MP3 (or file) value names no existing file.
QList<int> missingRows(const StringTable& songs, SongFilePaths::Kind kind);

// The missing-picture report of `KontrolaVsechObrazku`: for each song whose text names a
// "<Picture:" that `IMAGE/` lacks, its name, a line of hyphens and the missing paths. Empty
// when no picture is missing.
QStringList pictureReport(const StringTable& songs);

inline constexpr char PictureReportFileName[] = "SeznamChybejicichObrazku.txt";

} // namespace MissingFiles
