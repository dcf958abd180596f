/*
 * Reads and writes the table-of-contents settings of a look and builds the contents as a rich-text
 * document. Rows are sorted first, then a title paragraph in the title font and alignment is
 * added, then one left-aligned paragraph per row. Each row paragraph has a single left tab stop,
 * so every page number starts at the same place. `contentsTabStop` gives that stop in points, and
 * `GenerujObjah` converts it to layout pixels. `dotLeaderCount` measures in the entry font how
 * many full stops fill the gap before the stop.
 */
#include "print/Contents.h"

#include "platform/RichText.h"
#include "print/PageSetup.h"
#include "print/PrintUnits.h"
#include "settings/Look.h"

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

// Reads the same eight keys that `toLook` writes, so a round trip through a look keeps every
// field.
ContentsSettings ContentsSettings::fromLook(const Look& look) {
    ContentsSettings s;
    s.title = look.text("ObsahText");
    s.order = look.number("Trideni");
    s.maximumWidth = look.flag("Check17");
    s.dots = look.flag("Check18");
    s.distance = look.number("Index2");
    s.titleAlignment = look.number("Centrovani9");
    s.titleFont = look.font("Font16");
    s.entryFont = look.font("Font15");
    return s;
}

void ContentsSettings::toLook(Look& look) const {
    look.setText("ObsahText", title);
    look.setNumber("Trideni", order);
    look.setFlag("Check17", maximumWidth);
    look.setFlag("Check18", dots);
    look.setNumber("Index2", distance);
    look.setNumber("Centrovani9", titleAlignment);
    look.setFont("Font16", titleFont);
    look.setFont("Font15", entryFont);
}

// The list is taken by value, so the caller's rows keep their order. The stable sort leaves equal
// titles in the order they arrived.
QList<ContentsRow> sortedContents(QList<ContentsRow> rows, int order) {
    if (order == 0)
        std::stable_sort(rows.begin(), rows.end(), [](const ContentsRow& a, const ContentsRow& b) {
            return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
        });
    return rows;
}

int contentsTabStop(const ContentsSettings& settings, const PageSetup& setup) {
    if (!settings.maximumWidth)
        return settings.distance;
    // Page setup values are in hundredths of a millimetre. For example, width 21000 with margins
    // 2000 and 2000 gives 170 mm, which is 481 points, so the tab stop is 451 points.
    const double printableMm = (setup.width - setup.left - setup.right) / 100.0;
    return int(printableMm * 72 / 25.4) - 30;
}

int dotLeaderCount(const QString& title, int tabPoints, const QFont& entryFont, qreal dpi) {
    const QFontMetricsF metrics(entryFont);
    const qreal dot = metrics.horizontalAdvance(QLatin1Char('.'));
    // A font with no dot width would make the division below meaningless, so no leaders are drawn.
    if (dot <= 0)
        return 0;
    // The room is the tab stop converted to pixels, minus the title and the space that follows it.
    // For example, at 96 dpi a 300-point stop is 400 px. With a 150 px title and a 4 px space the
    // room is 246 px. With a 4 px dot that is 61.5, rounded to 62, less one, giving 61 dots.
    const qreal room = tabPoints / 72.0 * dpi - metrics.horizontalAdvance(title) -
                       metrics.horizontalAdvance(QLatin1Char(' '));
    const qint64 count = PrintUnits::roundHalfEven(room / dot) - 1;
    return count > 0 ? int(count) : 0;
}

std::unique_ptr<QTextDocument> GenerujObjah(const QList<ContentsRow>& rows,
                                            const ContentsSettings& settings,
                                            const PageSetup& setup) {
    auto document = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*document);
    const qreal dpi = PrintUnits::layoutDpi();
    QTextCursor cursor(document.get());
    QTextCharFormat titleFormat;
    titleFormat.setFont(toQFont(settings.titleFont));
    titleFormat.setForeground(toQColor(settings.titleFont.color));
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Clamping keeps the table index in range: a negative value gives left alignment and anything
    // above 2 gives centred.
    const Qt::Alignment alignment = alignments[qBound(0, settings.titleAlignment, 2)];
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(alignment);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(settings.title, titleFormat);

    const QFont entryFont = toQFont(settings.entryFont);
    QTextCharFormat entryFormat;
    entryFormat.setFont(entryFont);
    entryFormat.setForeground(toQColor(settings.entryFont.color));
    const int tab = contentsTabStop(settings, setup);
    QTextBlockFormat entryBlock;
    entryBlock.setAlignment(Qt::AlignLeft);
    // The stop is kept at least 1 point, because narrow margins can make `contentsTabStop` zero or
    // negative. Points become pixels through dpi / 72.
    entryBlock.setTabPositions({QTextOption::Tab(qMax(1, tab) * dpi / 72.0, QTextOption::LeftTab)});
    // This entry block stays empty and forms the blank line after the title, because each row
    // below opens its own new block.
    cursor.insertBlock(entryBlock, entryFormat);
    for (const ContentsRow& row : sortedContents(rows, settings.order)) {
        const int dots = settings.dots ? dotLeaderCount(row.title, tab, entryFont, dpi) : 0;
        cursor.insertBlock(entryBlock, entryFormat);
        // Row text is title, space, dots, tab, page. The space here is the one `dotLeaderCount`
        // subtracted, and the tab carries the page number to the stop.
        cursor.insertText(row.title + " " + QString(dots, '.') + "\t" + QString::number(row.page),
                          entryFormat);
    }
    // The generated document starts out reported as unmodified.
    document->setModified(false);
    return document;
}
