#pragma once
// Writes a rich-text document as RTF 1.x that word processors open: fonts, sizes, colours,
// bold, italic, underline, strike-through, paragraph alignment, indents and tab stops.

#include <QByteArray>

class QTextDocument;

// The document as RTF: 7-bit ASCII, windows-1250 as the declared code page, every character
// outside ASCII written as \uN with a windows-1250 (or "?") fallback. Images are written as PNG
// pictures at the size they are shown; lists and tables as their plain paragraphs.
QByteArray toRtf(const QTextDocument& document);
