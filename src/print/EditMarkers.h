#pragma once
// The markers of the book document in edit mode: a forced page break is shown as a red line of
// hyphens around "KONEC STRÁNKY" and a contents mark "~~" as a red "--OBSAH--", both in Arial 12,
// so the user sees and moves them; leaving edit mode turns them back into a block page break
// and an invisible "~~".

#include <QFont>
#include <QString>
#include <QTextCharFormat>

class Look;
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

// The title lines a look shows: the artist ("Check4", "Font4") and the song name ("Check3",
// "Font3", or "Font11" when its first letter has a font of its own, "Check14").
struct TitleSpace {
    bool artist = false;
    QFont artistFont;
    bool name = false;
    QFont nameFont;

    static TitleSpace fromLook(const Look& look);
};
// The two-lines command: a line holding one blank in the artist font and one in the song-name
// font (each only when the look shows it), so a continuation page keeps the title's height;
// the caret ends after them.
void insertTitleSpace(QTextCursor& cursor, const TitleSpace& space);

} // namespace EditMarkers
