#pragma once
// The lines a rendered song's document starts from: heading, rating, chord picture place, the
// chord lines above lyrics and the hanging indents of labelled sections.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

struct SongLine {
    enum Kind { Text, Rating };
    QString text;
    qreal indent = 0; // left indent in pixels
    Kind kind = Text;
    bool pageBreak = false;    // batch: a new page starts with this line
    bool keepWithNext = false; // a section label alone on its line
};

struct SongLinesInput {
    QString name, artist, text;
    bool batch = false;
    bool pageBreakBefore = false;
    bool showHeading = true;
    bool artistOnNameLine = false; // `Check26`
    int ratingPlace = 2;           // `HodnoceniPlace`
    bool rating = false;           // stars to add (`Check23` and a rating)
    bool chordsInline = false;     // `Check2`
    bool labels = true;            // `Check5`
    bool chordPictures = false;    // `Check20`
    QFont labelFont;               // `Font8`
    QString labelCharacter;        // `Znak`
    qreal dpi = 96;
};

// Markers of the document being built.
namespace RenderMarker {
inline const QString ChordLine = QStringLiteral("~..~");
inline const QString HeadingEnd = QStringLiteral("~~");
inline const QString DefaultChordPictures = QStringLiteral("DefaultZobrazeniAkordu");
} // namespace RenderMarker

QList<SongLine> buildSongLines(const SongLinesInput& input);
// The lines of a song text (CR LF, CR or LF); a final line break ends the last line.
QStringList songTextLines(const QString& text);
// True when the line holds a complete label tag and nothing else but blanks.
bool isLabelOnly(const QString& line);
// The hanging indent of a label line: the width of label text and label character in the
// label font, converted to points truncated toward zero, in pixels; -1 without a label.
qreal labelIndent(const QString& line, const QFont& labelFont, const QString& labelCharacter,
                  qreal dpi);
