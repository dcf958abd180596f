#pragma once
// The table of contents of a song book (`GenerujObjah`): entries sorted by the look's order,
// the title line, one tab stop and dot leaders between titles and page numbers.

#include "print/Paginator.h"
#include "settings/LookFont.h"

#include <QList>
#include <memory>

class Look;
class QTextDocument;
struct PageSetup;

struct ContentsSettings {
    QString title = QStringLiteral("Obsah písní:"); // "ObsahText"
    int order = 0;                                  // "Trideni": 0 by title, 1 by page
    bool maximumWidth = true;                       // "Check17": tab stop at the printable width
    bool dots = true;                               // "Check18"
    int distance = 300;                             // "Index2": tab stop in points
    int titleAlignment = 0;                         // "Centrovani9": 0 left, 1 right, 2 centred
    LookFont titleFont;                             // "Font16"
    LookFont entryFont;                             // "Font15"

    static ContentsSettings fromLook(const Look& look);
    void toLook(Look& look) const;
    bool operator==(const ContentsSettings&) const = default;
};

// Order 0 sorts by title, ignoring case, keeping the page order of equal titles; any other
// order keeps the rows as they are.
QList<ContentsRow> sortedContents(QList<ContentsRow> rows, int order);

// The tab stop of the page numbers in points.
int contentsTabStop(const ContentsSettings& settings, const PageSetup& setup);

// The number of full stops between a title and its page number for a tab stop in points;
// 0 when the title reaches the tab stop.
int dotLeaderCount(const QString& title, int tabPoints, const QFont& entryFont, qreal dpi);

// The contents text: the title line, an empty line, then one line per row.
std::unique_ptr<QTextDocument> GenerujObjah(const QList<ContentsRow>& rows,
                                            const ContentsSettings& settings,
                                            const PageSetup& setup);
