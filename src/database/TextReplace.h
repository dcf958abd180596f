#pragma once
// Replacing text in song cells: `NahraditText` on one text, and the whole-database passes of
// `NahraditVCeleDB` (song texts, exact case, counting replacements) and `OpravitCesty` (MP3 and
// file paths, ignoring case, counting changed cells).

#include <QList>
#include <QString>
#include <functional>

class StringTable;

namespace TextReplace {

// Scans `text` left to right, replacing each match and going on directly after the inserted
// replacement, so matches never overlap and a replacement is never scanned again. Nothing
// happens when the search text is empty or equals the replacement. Returns the replacements.
int NahraditText(QString& text, const QString& search, const QString& replacement,
                 Qt::CaseSensitivity cs);

// One cell to change: grid row, column and new value.
struct CellChange {
    int gridRow;
    int column;
    QString value;
};

struct Outcome {
    QList<CellChange> changes;
    int count = 0; // replacements (song texts) or changed cells (paths)
    bool aborted = false;
};

// Called after each song row with (row, number of songs); false stops the pass.
using Progress = std::function<bool(int row, int songs)>;

// Every song row's song text (column 8), exact case.
Outcome NahraditVCeleDB(const StringTable& songs, const QString& search, const QString& replacement,
                        const Progress& progress = {});
// Every song row's MP3 and file columns (5 and 6), ignoring case.
Outcome OpravitCesty(const StringTable& songs, const QString& search, const QString& replacement,
                     const Progress& progress = {});

// The replace window accepts a non-empty search text that differs from the replacement.
bool acceptsInput(const QString& search, const QString& replacement);

} // namespace TextReplace
