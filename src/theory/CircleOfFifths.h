#pragma once
// The circle of fifths of the cadence chart: the twelve pictures in circle order from G, their
// keys, and for each key its relative minor, the three functions (subdominant, tonic, dominant)
// of both, and its accidentals.

#include <QString>
#include <QStringList>

namespace CircleOfFifths {

inline constexpr int Pictures = 12;
inline constexpr int PictureOfC = 11;

// The picture of key box index k (0 C .. 11 H): (7k + 11) mod 12.
int pictureOfKey(int key);
// The key box index of picture p: 0 G, 1 D, ... 10 F, 11 C.
int keyOfPicture(int picture);
// The resource name of picture p: "Kadence01" .. "Kadence12".
QString pictureName(int picture);

struct Functions {
    int subdominant = 5;
    int tonic = 0;
    int dominant = 7;
};
// The functions of the major key `key` and of its relative minor (a minor third lower).
Functions majorFunctions(int key);
Functions minorFunctions(int key);
int relativeMinor(int key);
// The key signature: sharps (> 0) or flats (< 0); F#/Gb counts as six sharps.
int accidentals(int key);
// "3#", "2b", "0".
QString accidentalText(int key);

// The keys in circle order from C: C, G, D, A, E, H, F#, C#, G#, D#, Bb, F (key box indexes).
QList<int> circleOrder();

} // namespace CircleOfFifths
