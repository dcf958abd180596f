#pragma once
// The song-book document: rendered songs joined one after another, with their pictures, the
// title markers made invisible and, when asked, forced page breaks ignored.

#include <QColor>

class QTextDocument;

namespace BookDocument {

// Appends a rendered song at the end of `book`. Its pictures are copied into the book under
// names of their own (a document fragment does not carry them) and a page break before its
// first line is kept.
void append(QTextDocument& book, const QTextDocument& song);

// Gives every "~~" the paper colour.
void hideMarkers(QTextDocument& book, const QColor& paper);

// "Ignoruj nové stránky": every forced page break becomes a line "~**~" in the paper colour.
void ignorePageBreaks(QTextDocument& book, const QColor& paper);

} // namespace BookDocument
