#pragma once
// Karaoke's view of the rendered song: a copy with one line lit, optionally cut to the lines
// around it. The rendered song itself is never changed, so printing and exports keep it whole.

#include <QColor>
#include <memory>

class QTextDocument;

namespace KaraokeDocument {

// Lines shown around the lit one when cutting: six before it, thirteen in all.
constexpr int linesBefore = 6;
constexpr int linesShown = 13;

// A copy of `song` with line `line` (a text block) on `colour`; a line beyond the document is
// not lit. With `crop` only the lines of the window around it remain.
std::unique_ptr<QTextDocument> litCopy(const QTextDocument& song, int line, const QColor& colour,
                                       bool crop);
// The window [first, last] of lines kept around `line` in a song of `lines` lines.
std::pair<int, int> cropWindow(int line, int lines);

} // namespace KaraokeDocument
