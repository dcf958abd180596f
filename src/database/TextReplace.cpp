/*
 * Replaces a search text within one string, and runs that replacement over chosen columns of every
 * song row. The changed cells are collected instead of being written into the table.
 */
#include "database/TextReplace.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

namespace TextReplace {

int NahraditText(QString& text, const QString& search, const QString& replacement,
                 Qt::CaseSensitivity cs) {
    if (search.isEmpty() || text.isEmpty() || search == replacement)
        return 0;
    int count = 0;
    QString result;
    qsizetype from = 0;
    // Searching resumes after each match, so "aa" in "aaa" is replaced once, at the start.
    for (qsizetype hit = text.indexOf(search, 0, cs); hit >= 0;
         hit = text.indexOf(search, from, cs)) {
        result += QStringView(text).mid(from, hit - from);
        result += replacement;
        from = hit + search.size();
        ++count;
    }
    // A text with no match is not reassigned, so it keeps the buffer it shared.
    if (count > 0) {
        result += QStringView(text).mid(from);
        text = result;
    }
    return count;
}

namespace {

Outcome replaceInColumns(const StringTable& songs, std::initializer_list<int> columns,
                         const QString& search, const QString& replacement, Qt::CaseSensitivity cs,
                         bool countCells, const Progress& progress) {
    Outcome outcome;
    // Row 0 is the header, so the songs are the rows from 1 on.
    const int songCount = songs.rowCount() - 1;
    for (int row = 1; row < songs.rowCount(); ++row) {
        for (int c : columns) {
            QString value = songs.cell(c, row);
            const int replaced = NahraditText(value, search, replacement, cs);
            if (replaced == 0 || value == songs.cell(c, row))
                continue; // ignoring case, a "replacement" may leave the cell as it was
            // For paths, a cell with two replacements counts once; for song texts it counts twice.
            outcome.count += countCells ? 1 : replaced;
            outcome.changes.append({row, c, value});
        }
        // Progress is reported after all of a row's columns, so a stopped pass still returns the
        // changes of the row it stopped on.
        if (progress && !progress(row, songCount)) {
            outcome.aborted = true;
            break;
        }
    }
    return outcome;
}

} // namespace

Outcome NahraditVCeleDB(const StringTable& songs, const QString& search, const QString& replacement,
                        const Progress& progress) {
    return replaceInColumns(songs, {column(SongColumn::DB)}, search, replacement, Qt::CaseSensitive,
                            false, progress);
}

Outcome OpravitCesty(const StringTable& songs, const QString& search, const QString& replacement,
                     const Progress& progress) {
    return replaceInColumns(songs, {column(SongColumn::MP3), column(SongColumn::File)}, search,
                            replacement, Qt::CaseInsensitive, true, progress);
}

// These are the conditions under which NahraditText skips every text.
bool acceptsInput(const QString& search, const QString& replacement) {
    return !search.isEmpty() && search != replacement;
}

} // namespace TextReplace
