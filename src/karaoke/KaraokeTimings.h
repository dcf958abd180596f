#pragma once
// The karaoke timing list of a song (column "Karaoke"): how long each rendered line stays lit,
// in milliseconds, one value a line.

#include <QString>
#include <QStringList>

namespace KaraokeTimings {

// The default time of a line.
constexpr int defaultMs = 3000;
// A time runs at least this long and at most `longestMs`.
constexpr int shortestMs = 100;
constexpr int longestMs = 600000;

// The stored value as a list, split as a string list splits text: at CR LF, LF or CR, one final
// line break ignored. An empty value is an empty list.
QStringList parse(const QString& stored);
// The list as stored: every value followed by CR LF.
QString format(const QStringList& rows);
// `lines` rows of the default time.
QStringList defaults(int lines);
// Whether a cell is a time a line can run: not empty, digits only.
bool isValid(const QString& cell);
// How long a valid cell keeps its line lit: the number clamped to 100..600,000 ms; a number too
// large to convert counts as 1,000 ms.
int runMs(const QString& cell);
// What typing leaves in a cell: only the digits.
QString digitsOnly(const QString& typed);
// "mm:ss.cc" of milliseconds.
QString clockText(qint64 ms);

} // namespace KaraokeTimings
