#pragma once
// The markers of the book document in edit mode: a forced page break is shown as a red line of
// hyphens around "KONEC STRÁNKY" and a contents mark "~~" as a red "--OBSAH--", both in Arial 12,
// so the user sees and moves them; leaving edit mode turns them back into a block page break
// and an invisible "~~".

#include <QString>
#include <QTextCharFormat>

class QColor;
class QTextCursor;
class QTextDocument;

namespace EditMarkers {

// 24 hyphens, text 100000523, 24 hyphens.
QString pageBreakLine();
// "--", text 100000524, "--".
QString contentsMark();
// Arial 12 in red.
QTextCharFormat markerFormat();

// Entering edit mode: every forced page break becomes a page-break line before its block and
// every "~~" the contents mark. Returns the number of markers shown.
int show(QTextDocument& document);
// Leaving edit mode: every line holding only the page-break line becomes a forced page break of
// the block after it, and every contents mark "~~" in the paper colour (in the font of the
// text beside it, so the line keeps its height).
void hide(QTextDocument& document, const QColor& paper);

// "Nová stránka - Zalomení": a line break, the page-break line and a line break at the caret.
void insertPageBreak(QTextCursor& cursor);
// "Vloží značku pro přidání do obsahu.": the contents mark at the caret.
void insertContentsMark(QTextCursor& cursor);

} // namespace EditMarkers
