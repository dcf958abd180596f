#pragma once
// Importing ChordPro files: each file read and decoded, its songs collected, and a report per
// file of the songs imported and the directives kept as hidden text.

#include "exchange/ChordProSong.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What one file gave.
struct ChordProFileReport {
    QString file;                 // path as given
    QStringList songs;            // names of the songs imported
    QStringList hiddenDirectives; // directive names kept hidden, each once, in file order
    int errorText = 0;            // language text of a failure (the file then gave no song)
    int replacedBytes = 0;        // bytes of a UTF-8 file that were no UTF-8, shown as U+FFFD
    int keptVisible = 0;          // places of lyrics that would have read as markup
};

struct ChordProImportResult {
    QList<ChordProSong> songs;
    QList<ChordProFileReport> files;
    bool stopped = false; // the progress callback stopped the import before the last file
};

namespace ChordProImport {

inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// Reads the files in order. `progress` (optional) is told after each file how many are done;
// when it returns false the import stops there, keeping the files read so far.
ChordProImportResult readFiles(const QStringList& paths, const ChordProNaming& naming,
                               const std::function<bool(int done, int total)>& progress = {});

// The report in the interface language: per file its name, the songs imported and the
// directives kept as hidden text, or why it gave nothing; at the end the total and, when the
// import was stopped, that the remaining files were not read.
QString reportText(const ChordProImportResult& result);

} // namespace ChordProImport
