#pragma once
// Paints a chord diagram: the fretboard grid of the instrument's strings, finger dots, open and
// not-played marks, the base fret, the chord name and (big diagram) the string notes. One
// painter serves the chords window, the chord preview and the chord pictures of songs.

#include <QColor>
#include <QImage>
#include <QString>
#include <array>

struct ChordInstrument;

enum class DiagramSize { Big, Small };

struct DiagramContent {
    QString name;
    QColor nameColor = Qt::black;
    QString value; // fingering characters; only the first six count
    int baseFret = 1;
    std::array<QString, 6> noteLabels; // shown under the strings of the big diagram
};

namespace ChordDiagram {

QSize sizeOf(DiagramSize size);
// Painted fresh on `background`; lines and marks are black, or white on a dark background.
QImage paint(const ChordInstrument& instrument, const DiagramContent& content, DiagramSize size,
             const QColor& background = Qt::white);

// Geometry of the pictures: x of the string lines and y of the nut and the five fret lines.
std::array<int, 6> stringX(DiagramSize size);
std::array<int, 6> lineY(DiagramSize size);

} // namespace ChordDiagram
