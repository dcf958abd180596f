#pragma once
// Scale types: a name with single-digit semitone steps, "dur - interval <2-2-1-2-2-2-1>", the
// list of them kept in the settings, and a scale shown on a root: its degrees, its line of names
// and the note string that plays it.

#include <QString>
#include <QStringList>
#include <array>

class IniDocument;

namespace Scales {

inline constexpr int MaxSteps = 10; // steps a type may store
inline constexpr int UsedSteps = 9; // steps shown and played (degrees 2..10)
inline constexpr int Degrees = 10;
inline constexpr int MaxTypes = 500; // keys "StupniceIntervalyHodnota"1..500
inline constexpr int MinWrittenKeys = 50;

enum class StepError { None, BadCharacter, NoBrackets };

// The steps of a type: the characters at positions 1, 3, ... 17 after the first "<", read only
// up to the first ">"; a "-" or a missing character is 0. A character that is not a digit gives
// BadCharacter, a text without "<" before ">" NoBrackets; both give all steps 0.
std::array<int, UsedSteps> readSteps(const QString& type, StepError* error = nullptr);
// The name part of a type (the text before " - interval <"; the whole text without it).
QString nameOf(const QString& type);
// A new type from a name and up to ten steps 0..9: name + " - interval <" + step 1 + ("-" +
// step for every further non-zero step) + ">". Empty when the name is empty or one of the first
// two steps is 0.
QString makeType(const QString& name, const QList<int>& steps);

struct Scale {
    std::array<int, Degrees> pitch{}; // index into the name and pitch lists, -1: degree empty
    QStringList names;                // the non-empty degrees' names
    QString line;                     // the names joined by two blanks
    QString playString;               // the generator's note string
};
// The scale of `steps` on `root` (0..11) with `keyNames`, played from `playingOctave`: each note
// 80 ticks after the one before.
Scale showScale(int root, const std::array<int, UsedSteps>& steps, const QStringList& keyNames,
                int playingOctave);

// The scale types of the settings: every non-empty "StupniceIntervalyHodnota"N, N = 1..500.
QStringList readTypes(const IniDocument& ini);
// Writes `types` (at most 500) as keys 1.., then empties every further key up to
// max(50, the highest key that held a type).
void writeTypes(IniDocument& ini, const QStringList& types);

} // namespace Scales
