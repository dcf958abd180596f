#pragma once
// The print preview's text tool: the formatted text of a small editor painted onto pages, at
// the place where the editor's text field lies over the page, either as one formatted block or
// character by character, each character in its own font and colour.

#include "print/Page.h"

#include <QPointF>

class QPainter;
class QTextDocument;

enum class TextStampMode {
    Picture,       // "Vložit jako obrázek": the rich text as one formatted block
    BottomAligned, // "Spodní zarovnání": the characters of a line on one common base line
    TopAligned,    // "Horní zarovnání": each character placed by its top
};

// Paints `text` with its top left corner at `at` (layout pixels of the page). In the character
// modes, carriage returns, tabs and line breaks are not painted; the common base line of a line
// lies as low as the lowest character base, a base counted at three quarters of the
// character's text height below its top.
void paintTextStamp(QPainter& painter, const QTextDocument& text, QPointF at, TextStampMode mode);
// The page's picture with the text painted over it.
void stampTextOnPage(Page& page, const QTextDocument& text, QPointF at, TextStampMode mode);
