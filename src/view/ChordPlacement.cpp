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

// A chord mark [open, close] in the song text, with its lyric line (block number).
struct Mark {
    qsizetype open, close;
    int line;
    QString written, shown;
    qreal width;
};

// The marks of the lyric line holding the next "[" at or after `from`, in order. A mark whose
// "]" lies in a later line ends the list and sets `joinsLines`.
QList<Mark> marksOfLine(const RenderContext& c, qsizetype from, bool* joinsLines) {
    QList<Mark> marks;
    const qsizetype first = RichText::find(c.document, QStringLiteral("["), from, CS);
    if (first < 0)
        return marks;
    const QTextBlock block = c.document.findBlock(int(first));
    const qsizetype blockEnd = block.position() + block.length() - 1;
    for (qsizetype at = first;;) {
        const qsizetype open = RichText::find(c.document, QStringLiteral("["), at, CS);
        if (open < 0 || (open > blockEnd && !marks.isEmpty()))
            break;
        const qsizetype close = RichText::find(c.document, QStringLiteral("]"), open + 1, CS);
        if (close < 0)
            break;
        marks.append({open, close, block.blockNumber(), c.text(open, close + 1), QString(), 0});
        if (close > blockEnd) {
            *joinsLines = true;
            break;
        }
        at = close + 1;
    }
    return marks;
}

// Measures and removes the marks of several lyric lines, spacing the lyrics where chords
// would touch. The marks of all lines are measured in one layout and deleted in one edit:
// within a line a mark only moves what stands after it, and no line's layout depends on
// another line, so the positions are those of deleting the marks one by one, with one
// relayout instead of one per chord.
struct Placement {
    RenderContext& c;
    QList<ChordPosition>& chords;
    QList<qreal>& exactX;
    const QTextCharFormat textFormat;
    const QString sep;
    int previousLine = 0;
    qreal previousEnd = 0;

    // Returns the position of the last chord's syllable.
    qsizetype place(QList<Mark>& marks) {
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
            const qreal end =
                RichText::characterX(c.document, c.check(11) ? m.close + 1 : m.close);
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
        qsizetype syllable = marks.first().open;
        for (const Mark& m : marks) {
            syllable = m.open - removed + inserted;
            removed += m.close + 1 - m.open;
            qreal x = RichText::characterX(c.document, syllable);
            if (m.line == previousLine && x <= previousEnd) {
                // Separators go into the lyrics until the chord starts after the previous
                // one; an insertion that does not move the syllable ends the loop, as does
                // the limit.
                QTextCursor cursor(&c.document);
                qreal last = x;
                for (int n = 0; n < ChordPlacement::MaxSeparators; ++n) {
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
            chords.append({m.shown, m.line - 1, int(std::lround(x)), m.written});
            exactX.append(x);
            previousLine = RichText::lineOf(c.document, syllable);
            previousEnd = x + m.width;
        }
        return syllable;
    }
};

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
    Placement placement{c, chords, exactX, c.format(1), separator(c)};
    // The measurements read x positions line by line: the lines keep the shapes the layout
    // made instead of shaping again for every reading.
    RichText::keepShapes(c.document);
    // The lyric lines are placed in batches: a batch takes every line up to the next mark
    // that runs into a later line (deleting it joins two lines, so the line holding it is
    // placed in a batch of its own, after the lines before it).
    qsizetype from = 0;
    while (true) {
        QList<Mark> batch;
        for (qsizetype scan = from;;) {
            bool joinsLines = false;
            const QList<Mark> line = marksOfLine(c, scan, &joinsLines);
            if (line.isEmpty() || (joinsLines && !batch.isEmpty()))
                break;
            batch += line;
            if (joinsLines)
                break;
            scan = line.last().close + 1;
        }
        if (batch.isEmpty())
            break;
        from = placement.place(batch);
    }
    // Nothing is measured after this: the edits that follow cost no relayout.
    RichText::forgetLayout(c.document);
    writeChordLines(c, chords, exactX);
    return chords;
}

void writeChordLines(RenderContext& c, const QList<ChordPosition>& chords,
                     const QList<qreal>& exactX) {
    // The chord names get the chord background and lose their brackets here (as the rest of
    // the song does later), which saves finding them again.
    const QTextCharFormat chordFormat = c.format(2);
    QTextCharFormat nameFormat = chordFormat;
    if (c.check(10))
        nameFormat.setBackground(c.colour(QStringLiteral("ColorBackAkord")));
    const bool brackets = c.check(11);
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
        QTextBlockFormat chordLine;
        chordLine.setProperty(ChordLineProperty, true);
        cursor.mergeBlockFormat(chordLine);
        for (qsizetype k = first; k <= last; ++k) {
            QString name = chords[k].shown;
            if (!brackets)
                name.remove(u'[').remove(u']');
            cursor.insertText(QStringLiteral("\t"), chordFormat);
            cursor.insertText(name, nameFormat);
        }
        first = last + 1;
    }
}

} // namespace ChordPlacement
