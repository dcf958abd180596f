/*
 * Turns a song's text and heading settings into the lines the renderer lays out. `buildSongLines`
 * emits a rating marker at one of four places and the heading from the name and artist tags. When
 * the text has no picture marker, it adds a default chord picture marker. Each text line follows,
 * with a marker line before chord lines when chords are not inline and with label indents carried
 * down until a blank line. A closing empty line comes last.
 */
#include "view/SongLines.h"

#include "platform/RichText.h"
#include "songtext/SongMarkup.h"

#include <QRegularExpression>
#include <cmath>

QStringList songTextLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Splits on CRLF, CR or LF. One trailing break adds no empty last line, so "a\nb\n" gives
    // ["a", "b"], but an empty text stays one empty line.
    QStringList result = text.split(breaks);
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

qreal labelIndent(const QString& line, const QFont& labelFont, const QString& labelCharacter,
                  qreal dpi) {
    static const QString opening = QStringLiteral("<Label:");
    const qsizetype start = line.indexOf(opening);
    // -1 means no usable label, and the caller then keeps the current indent.
    if (start < 0)
        return -1;
    const qsizetype close = line.indexOf(u'>', start + opening.size());
    if (close < 0)
        return -1; // an unclosed label is plain text
    const QString label = line.mid(start + opening.size(), close - start - opening.size());
    // The width of the label plus `labelCharacter` is truncated to whole points and converted
    // back. At 96 dpi, 50 pixels becomes 37.5 pt, then 37 pt, then 49.33 pixels.
    const qreal pixels = RichText::textWidth(label + labelCharacter, labelFont);
    const qreal points = std::trunc(pixels * 72.0 / dpi);
    return points * dpi / 72.0;
}

// True only for a closed label with nothing but whitespace around it; such a line is kept with the
// next.
bool isLabelOnly(const QString& line) {
    static const QString opening = QStringLiteral("<Label:");
    const qsizetype start = line.indexOf(opening);
    const qsizetype close = start < 0 ? -1 : line.indexOf(u'>', start + opening.size());
    if (close < 0)
        return false;
    const auto blank = [](QStringView part) { return part.trimmed().isEmpty(); };
    return blank(QStringView(line).left(start)) && blank(QStringView(line).mid(close + 1));
}

QList<SongLine> buildSongLines(const SongLinesInput& in) {
    QList<SongLine> lines;
    const auto add = [&lines](const QString& text, qreal indent = 0, bool pageBreak = false) {
        lines.append({text, indent, SongLine::Text, pageBreak});
    };
    const auto rating = [&](int place) {
        if (in.rating && in.ratingPlace == place)
            lines.append({QString(), 0, SongLine::Rating, false});
    };
    const QString nameTag = "<SongName:" + in.name + ">";
    const QString artistTag = "<Artist:" + in.artist + ">";

    // Rating places: 0 before the heading, 1 after the name line (only when a heading is shown), 2
    // after the heading, 3 at the end.
    rating(0);
    if (in.batch || in.showHeading) {
        // A batch shows the heading regardless of `showHeading`, ends it with `HeadingEnd`, and
        // may break the page before it.
        const QString end = in.batch ? RenderMarker::HeadingEnd : QString();
        const bool pageBreak = in.batch && in.pageBreakBefore;
        if (in.artistOnNameLine) {
            add(nameTag + " - " + artistTag + end, 0, pageBreak);
            rating(1);
        } else {
            add(nameTag + end, 0, pageBreak);
            rating(1);
            add(artistTag);
        }
    }
    rating(2);

    if (!in.text.contains(SongMarkup::PictureChordMarker) && in.chordPictures)
        add(RenderMarker::DefaultChordPictures);

    qreal indent = 0;
    for (const QString& line : songTextLines(in.text)) {
        // The marker goes before the chord line and takes the indent left by the lines above.
        if (!in.chordsInline && line.contains(SongMarkup::ChordOpening))
            add(RenderMarker::ChordLine, indent);
        if (line.contains(SongMarkup::NewPageMarker)) {
            // A new-page line carries the page break only in a batch, and it neither changes the
            // indent nor gets keep-with-next.
            add(line, indent, in.batch);
            continue;
        }
        // A blank line resets the indent, a label line sets it, and other lines inherit it.
        if (line.isEmpty())
            indent = 0;
        else if (in.labels) {
            const qreal measured = labelIndent(line, in.labelFont, in.labelCharacter, in.dpi);
            if (measured >= 0)
                indent = measured;
        }
        add(line, indent);
        // Set on the line just appended by `add`.
        lines.last().keepWithNext = isLabelOnly(line);
    }
    add(QString());
    rating(3);
    return lines;
}
