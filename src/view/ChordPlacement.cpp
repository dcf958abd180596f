#include "view/ChordPlacement.h"

#include "platform/RichText.h"
#include "songtext/TranspositionController.h"
#include "view/RenderContext.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>
#include <optional>

namespace {

constexpr auto CS = Qt::CaseSensitive;

// Removes the chord index ("{...}" after "{" before "}") from the mark written as `mark` at
// `open`; returns the removed length.
qsizetype removeIndex(RenderContext& c, qsizetype open, const QString& mark) {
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
// "]" lies in a later line ends the list and sets `joinsLines`. The line's text is read once.
QList<Mark> marksOfLine(const RenderContext& c, qsizetype from, bool* joinsLines) {
    QList<Mark> marks;
    const qsizetype first = RichText::find(c.document, QStringLiteral("["), from, CS);
    if (first < 0)
        return marks;
    const QTextBlock block = c.document.findBlock(int(first));
    const qsizetype blockStart = block.position();
    const QString text = block.text();
    for (qsizetype at = first - blockStart;;) {
        const qsizetype open = text.indexOf(u'[', at);
        if (open < 0)
            break;
        qsizetype close = text.indexOf(u']', open + 1);
        const bool inLaterLine = close < 0;
        if (inLaterLine) {
            close = RichText::find(c.document, QStringLiteral("]"), blockStart + text.size(), CS);
            if (close < 0)
                break;
        } else {
            close += blockStart;
        }
        const qsizetype openAt = blockStart + open;
        marks.append({openAt, close, block.blockNumber(),
                      inLaterLine ? c.text(openAt, close + 1) : text.mid(open, close + 1 - openAt),
                      QString(), 0});
        if (inLaterLine) {
            *joinsLines = true;
            break;
        }
        at = close - blockStart + 1;
    }
    return marks;
}

// The width of each mark [open, end) as the layout gives it. A mark is a run of the chord
// format, which the layout shapes on its own, so its runs measure the same in a layout of their
// own; measuring them so (each distinct run once) keeps a line of thousands of chords from
// being walked from its start for every chord.
class MarkWidths {
public:
    explicit MarkWidths(const QTextDocument& document)
        : m_document(document), m_option(document.defaultTextOption()) {
        m_option.setWrapMode(QTextOption::NoWrap);
        // What of the option a run's width may depend on, as part of the remembered widths' key.
        m_optionKey = QStringLiteral("%1,%2,%3,%4,%5")
                          .arg(int(m_option.alignment()))
                          .arg(int(m_option.flags()))
                          .arg(int(m_option.textDirection()))
                          .arg(m_option.useDesignMetrics())
                          .arg(m_option.tabStopDistance());
    }

    qreal width(qsizetype start, qsizetype end) {
        qreal width = 0;
        QTextBlock block = m_document.findBlock(int(start));
        if (!block.isValid())
            return 0;
        if (block.blockNumber() != m_blockNumber) {
            m_blockNumber = block.blockNumber();
            m_fragment = block.begin();
        }
        // Marks come in order, so the walk over the line's runs goes on from the last mark.
        for (; !m_fragment.atEnd(); ++m_fragment) {
            const QTextFragment f = m_fragment.fragment();
            const qsizetype from = qMax<qsizetype>(start, f.position());
            const qsizetype to = qMin<qsizetype>(end, f.position() + f.length());
            if (from < to)
                width += runWidth(f.text().mid(from - f.position(), to - from), f.charFormat());
            if (f.position() + f.length() >= end)
                break;
        }
        return width;
    }

private:
    qreal runWidth(const QString& text, const QTextCharFormat& format) {
        const QFont font = format.font().resolve(m_document.defaultFont());
        if (!m_keyedFont || !(font == *m_keyedFont)) {
            m_keyedFont = font;
            m_fontKey = font.key() + QChar(0) + m_optionKey + QChar(0);
        }
        // The same chords come back in song after song: their widths are kept (per thread,
        // a bounded number) by font, layout option and text.
        thread_local QHash<QString, qreal> known;
        const QString key = m_fontKey + text;
        const auto found = known.constFind(key);
        if (found != known.cend())
            return *found;
        QTextLayout layout(text, font);
        layout.setTextOption(m_option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e9);
        layout.endLayout();
        const qreal width = line.cursorToX(int(text.size()));
        if (known.size() >= 4096)
            known.clear();
        known.insert(key, width);
        return width;
    }

    const QTextDocument& m_document;
    QTextOption m_option;
    QString m_optionKey;
    std::optional<QFont> m_keyedFont;
    QString m_fontKey;
    int m_blockNumber = -1;
    QTextBlock::iterator m_fragment;
};

// Whether a line's positions can be measured run by run: tabs, objects (pictures) and
// right-to-left text depend on where they stand in the line.
bool measurableByRuns(const QTextBlock& block) {
    for (const QChar ch : block.text()) {
        if (ch == u'\t' || ch == QChar::ObjectReplacementCharacter)
            return false;
        switch (ch.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirAN:
            return false;
        default:
            break;
        }
    }
    return true;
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
            // Removed from the last mark back, so the earlier positions stay; then every mark
            // moves by what was removed before it.
            QList<qsizetype> removedLength(marks.size(), 0);
            {
                RichText::EditBlock batch(c.document);
                for (qsizetype k = marks.size() - 1; k >= 0; --k)
                    removedLength[k] = removeIndex(c, marks[k].open, marks[k].written);
            }
            qsizetype before = 0;
            for (qsizetype k = 0; k < marks.size(); ++k) {
                marks[k].open -= before;
                marks[k].close -= before + removedLength[k];
                before += removedLength[k];
            }
        }
        MarkWidths widths(c.document);
        int cachedBlock = -1;
        QString blockText;
        bool byRuns = false;
        for (Mark& m : marks) {
            const qsizetype end = c.check(11) ? m.close + 1 : m.close;
            const QTextBlock block = c.document.findBlock(int(m.open));
            if (block.blockNumber() != cachedBlock) {
                cachedBlock = block.blockNumber();
                blockText = block.text();
                byRuns = measurableByRuns(block);
            }
            const bool inLine = m.close < block.position() + blockText.size();
            m.shown = !c.check(30) ? m.written
                      : inLine     ? blockText.mid(m.open - block.position(), m.close + 1 - m.open)
                                   : c.text(m.open, m.close + 1);
            if (inLine && byRuns)
                m.width = widths.width(m.open, end);
            else
                m.width = RichText::characterX(c.document, end) -
                          RichText::characterX(c.document, m.open);
        }
        {
            RichText::EditBlock batch(c.document);
            for (qsizetype k = marks.size() - 1; k >= 0; --k)
                RichText::select(c.document, marks[k].open, marks[k].close + 1)
                    .removeSelectedText();
        }
        // The chords' places in the lyrics with the marks gone, all read from one layout.
        // Separators that keep chords apart are counted here and inserted afterwards, in one
        // edit: a separator moves what follows it on its line by its own width.
        const qreal sepWidth =
            RichText::textWidth(sep, textFormat.font().resolve(c.document.defaultFont()));
        struct Insertion {
            qsizetype at;
            int count;
        };
        QList<Insertion> insertions;
        QList<qsizetype> syllables;
        qsizetype removed = 0;
        int shiftLine = -1;
        qreal shift = 0;
        for (const Mark& m : marks) {
            const qsizetype syllable = m.open - removed;
            removed += m.close + 1 - m.open;
            syllables.append(syllable);
            const int line = RichText::lineOf(c.document, syllable);
            if (line != shiftLine) {
                shiftLine = line;
                shift = 0;
            }
            qreal x = RichText::characterX(c.document, syllable) + shift;
            if (m.line == previousLine && x <= previousEnd) {
                // Separators go into the lyrics until the chord starts after the previous one;
                // a separator that does not move the syllable ends it, as does the limit.
                int count = 1;
                if (sepWidth > 0) {
                    const qreal needed = std::ceil((previousEnd + 1 - x) / sepWidth);
                    count = int(qBound<qreal>(1, needed, ChordPlacement::MaxSeparators));
                    // Rounding must not leave the chord short of its place.
                    while (count < ChordPlacement::MaxSeparators &&
                           x + count * sepWidth < previousEnd + 1)
                        ++count;
                }
                const qreal moved = qMax<qreal>(0, sepWidth) * count;
                insertions.append({syllable, count});
                x += moved;
                shift += moved;
            }
            chords.append({m.shown, m.line - 1, int(std::lround(x)), m.written});
            exactX.append(x);
            previousLine = line;
            previousEnd = x + m.width;
        }
        {
            RichText::EditBlock batch(c.document);
            for (qsizetype k = insertions.size() - 1; k >= 0; --k) {
                QTextCursor cursor(&c.document);
                cursor.setPosition(int(insertions[k].at));
                cursor.insertText(sep.repeated(insertions[k].count), textFormat);
            }
        }
        // The last chord's syllable after the separators.
        qsizetype inserted = 0;
        for (const Insertion& i : insertions)
            inserted += i.count * sep.size();
        return syllables.last() + inserted;
    }
};

} // namespace

namespace ChordPlacement {

QList<ChordPosition> inlineChords(RenderContext& c) {
    QList<ChordPosition> chords;
    // The chord indexes to remove, cut from the last back in one edit afterwards.
    struct Cut {
        qsizetype at, length;
    };
    QList<Cut> cuts;
    qsizetype from = 0;
    while (true) {
        bool joinsLines = false;
        const QList<Mark> line = marksOfLine(c, from, &joinsLines);
        if (line.isEmpty())
            break;
        for (const Mark& m : line) {
            QString shown = m.written;
            if (c.check(30)) {
                const qsizetype brace = shown.indexOf(u'{');
                const qsizetype end = brace < 0 ? -1 : shown.indexOf(u'}', brace);
                if (end >= 0) {
                    shown.remove(brace, end + 1 - brace);
                    cuts.append({m.open + brace, end + 1 - brace});
                }
            }
            chords.append({shown, -1, -1, m.written});
        }
        from = line.last().close + 1;
    }
    RichText::EditBlock batch(c.document);
    for (qsizetype k = cuts.size() - 1; k >= 0; --k)
        RichText::select(c.document, cuts[k].at, cuts[k].at + cuts[k].length).removeSelectedText();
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
        QTextBlockFormat chordLine;
        chordLine.setProperty(ChordLineProperty, true);
        cursor.mergeBlockFormat(chordLine);
        const auto shownName = [&](qsizetype k) {
            QString name = chords[k].shown;
            if (!brackets)
                name.remove(u'[').remove(u']');
            return name;
        };
        if (stops.size() <= ChordPlacement::MaxTabStops) {
            RichText::setTabStops(cursor, stops);
            if (nameFormat == chordFormat) {
                // One format: the whole line in one insertion.
                QString line;
                for (qsizetype k = first; k <= last; ++k)
                    line += u'\t' + shownName(k);
                cursor.insertText(line, chordFormat);
            } else {
                for (qsizetype k = first; k <= last; ++k) {
                    cursor.insertText(QStringLiteral("\t"), chordFormat);
                    cursor.insertText(shownName(k), nameFormat);
                }
            }
        } else {
            // The layout walks every later part of a line for each tab, so a line of thousands
            // of chords is set with spaces widened to reach each chord's place instead.
            const QFont font = chordFormat.font().resolve(c.document.defaultFont());
            const qreal space = RichText::textWidth(QStringLiteral(" "), font);
            qreal at = 0;
            for (qsizetype k = first; k <= last; ++k) {
                const qreal stop = stops[k - first];
                // The layout keeps widths in 64ths of a pixel: the spacing is rounded so, and
                // the place reached is counted with it, so that rounding does not add up along
                // the line.
                const qreal spacing = std::round((qMax(at, stop) - at - space) * 64) / 64;
                QTextCharFormat gap = chordFormat;
                gap.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                gap.setFontLetterSpacing(spacing);
                cursor.insertText(QStringLiteral(" "), gap);
                const QString name = shownName(k);
                cursor.insertText(name, nameFormat);
                at += space + spacing + RichText::textWidth(name, font);
            }
        }
        first = last + 1;
    }
}

} // namespace ChordPlacement
