#include "view/ChordPlacement.h"

#include "platform/RichText.h"
#include "songtext/TranspositionController.h"
#include "view/RenderContext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace {

constexpr auto CS = Qt::CaseSensitive;

// Removes the chord index ("{...}" after "{" before "}") from the mark [open, close];
// returns the removed length.
qsizetype removeIndex(RenderContext& c, qsizetype open, qsizetype close) {
    const QString mark = c.text(open, close + 1);
    const qsizetype brace = mark.indexOf(u'{');
    const qsizetype end = brace < 0 ? -1 : mark.indexOf(u'}', brace);
    if (brace < 0 || end < 0)
        return 0;
    RichText::select(c.document, open + brace, open + end + 1).removeSelectedText();
    return end + 1 - brace;
}

QString separator(const RenderContext& c) {
    switch (c.input.settings.transposition.oddznak) {
    case 1:
        return QStringLiteral("-");
    case 2:
        return QStringLiteral("*");
    default:
        return QStringLiteral(" ");
    }
}

// Rounded to the nearest integer, halves to the even neighbour.
qreal roundHalfEven(qreal value) {
    return std::nearbyint(value);
}

} // namespace

namespace ChordPlacement {

QList<ChordPosition> inlineChords(RenderContext& c) {
    QList<ChordPosition> chords;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = RichText::find(c.document, QStringLiteral("["), from, CS);
        if (open < 0)
            break;
        qsizetype close = RichText::find(c.document, QStringLiteral("]"), open + 1, CS);
        if (close < 0)
            break;
        const QString written = c.text(open, close + 1);
        if (c.check(30))
            close -= removeIndex(c, open, close);
        chords.append({c.text(open, close + 1), -1, -1, written});
        from = close + 1;
    }
    return chords;
}

QList<ChordPosition> Hledejakordy(RenderContext& c) {
    QList<ChordPosition> chords;
    QList<qreal> exactX;
    const QTextCharFormat textFormat = c.format(1);
    const QString sep = separator(c);
    int previousLine = 0;
    qreal previousEnd = 0;
    qsizetype from = 0;
    // The marks of one lyric line are handled together: all are measured in one layout and
    // deleted in one edit, which gives the positions that deleting them one after another
    // gives (a mark only moves what stands after it), with one relayout instead of one per
    // chord. A mark whose "]" lies in a later line ends its group.
    struct Mark {
        qsizetype open, close;
        QString written, shown;
        qreal width;
    };
    while (true) {
        const qsizetype first = RichText::find(c.document, QStringLiteral("["), from, CS);
        if (first < 0)
            break;
        const QTextBlock block = c.document.findBlock(int(first));
        const qsizetype blockEnd = block.position() + block.length() - 1;
        QList<Mark> marks;
        for (qsizetype at = first;;) {
            const qsizetype open = RichText::find(c.document, QStringLiteral("["), at, CS);
            if (open < 0 || (open > blockEnd && !marks.isEmpty()))
                break;
            const qsizetype close = RichText::find(c.document, QStringLiteral("]"), open + 1, CS);
            if (close < 0)
                break;
            marks.append({open, close, c.text(open, close + 1), QString(), 0});
            if (close > blockEnd)
                break;
            at = close + 1;
        }
        if (marks.isEmpty())
            break;
        const int line = block.blockNumber();
        if (c.check(30)) {
            RichText::EditBlock batch(c.document);
            for (qsizetype k = marks.size() - 1; k >= 0; --k) {
                const qsizetype length = removeIndex(c, marks[k].open, marks[k].close);
                marks[k].close -= length;
                for (qsizetype later = k + 1; later < marks.size(); ++later) {
                    marks[later].open -= length;
                    marks[later].close -= length;
                }
            }
        }
        for (Mark& m : marks) {
            const qreal x = RichText::characterX(c.document, m.open);
            const qreal end = RichText::characterX(c.document, c.check(11) ? m.close + 1 : m.close);
            m.width = end - x;
            m.shown = c.text(m.open, m.close + 1);
        }
        {
            RichText::EditBlock batch(c.document);
            for (qsizetype k = marks.size() - 1; k >= 0; --k)
                RichText::select(c.document, marks[k].open, marks[k].close + 1)
                    .removeSelectedText();
        }
        qsizetype removed = 0;
        qsizetype inserted = 0;
        qsizetype syllable = first;
        for (const Mark& m : marks) {
            syllable = m.open - removed + inserted;
            removed += m.close + 1 - m.open;
            qreal x = RichText::characterX(c.document, syllable);
            if (line == previousLine && x <= previousEnd) {
                // Separators go into the lyrics until the chord starts after the previous
                // one; an insertion that does not move the syllable ends the loop, as does
                // the limit.
                QTextCursor cursor(&c.document);
                qreal last = x;
                for (int n = 0; n < MaxSeparators; ++n) {
                    cursor.setPosition(int(syllable));
                    cursor.insertText(sep, textFormat);
                    syllable += sep.size();
                    inserted += sep.size();
                    const qreal moved = RichText::characterX(c.document, syllable);
                    const bool stuck = moved <= last;
                    last = moved;
                    if (moved >= previousEnd + 1 || stuck)
                        break;
                }
                x = last;
            }
            chords.append({m.shown, line - 1, int(std::lround(x)), m.written});
            exactX.append(x);
            previousLine = RichText::lineOf(c.document, syllable);
            previousEnd = x + m.width;
        }
        from = syllable;
    }
    writeChordLines(c, chords, exactX);
    return chords;
}

void writeChordLines(RenderContext& c, const QList<ChordPosition>& chords,
                     const QList<qreal>& exactX) {
    const QTextCharFormat chordFormat = c.format(2);
    RichText::EditBlock batch(c.document);
    for (qsizetype first = 0; first < chords.size();) {
        qsizetype last = first;
        while (last + 1 < chords.size() && chords[last + 1].line == chords[first].line)
            ++last;
        const QTextBlock block = c.document.findBlockByNumber(chords[first].line);
        if (!block.isValid()) {
            first = last + 1;
            continue;
        }
        QTextCursor cursor(block);
        RichText::setIndent(cursor, 0);
        QList<qreal> stops;
        for (qsizetype k = first; k <= last; ++k) {
            const qreal points = qMax<qreal>(1, roundHalfEven(c.pixelsToPoints(exactX[k])));
            stops.append(c.pointsToPixels(points));
        }
        RichText::setTabStops(cursor, stops);
        for (qsizetype k = first; k <= last; ++k)
            cursor.insertText(u'\t' + chords[k].shown, chordFormat);
        first = last + 1;
    }
}

} // namespace ChordPlacement
