#pragma once
// Where a song's MP3 or attached file lies. The cell is read by SongValues::mediaFile; a
// relative value is looked up only in its data folder below the program folder ("MP3" or
// "FILE"), never in the working directory, and a value whose ".." segments leave the folder is
// refused.

#include <QString>

struct MediaPath {
    QString path; // the absolute path when found, else the value as given (for messages)
    bool exists = false;
};

MediaPath resolveMediaPath(const QString& value, const QString& dataFolder);
