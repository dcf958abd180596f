/*
 * Holds the interval table and the chord-type table and answers questions that span both: a
 * chord's tones, rows and suffix in major or minor, the chord a set of marked rows forms, the
 * chord a name spells, and the step sizes between marked rows. Chords are matched by comparing
 * pitch-class bit masks, so octave placement and repeated tones do not matter.
 */
#include "theory/Intervals.h"

#include "chords/ChordSymbol.h"

#include <algorithm>

namespace Intervals {

namespace {
// Row indexes by name, for reading the chord table.
enum Row {
    // The enumerators follow the row order of rows(), so each name equals its row index, from P1 =
    // 0 to P8 = 25.
    P1,
    A1,
    D1,
    M2,
    A2,
    m2,
    D2,
    M3,
    A3,
    m3,
    D3,
    P4,
    A4,
    D4,
    P5,
    A5,
    D5,
    M6,
    A6,
    m6,
    D6,
    M7,
    A7,
    m7,
    D7,
    P8
};
} // namespace

const QList<IntervalRow>& rows() {
    static const QList<IntervalRow> table{
        {100098001, 100098009, "prima čistá", 0},
        {100098001, 100098010, "prima zvětšená", 1},
        {100098001, 100098011, "prima zmenšená", -1},
        {100098002, 100098012, "sekunda velká", 2},
        {100098002, 100098013, "sekunda zvětšená", 3},
        {100098002, 100098014, "sekunda malá", 1},
        {100098002, 100098015, "sekunda zmenšená", 0},
        {100098003, 100098016, "tercie velká", 4},
        {100098003, 100098017, "tercie zvětšená", 5},
        {100098003, 100098018, "tercie malá", 3},
        {100098003, 100098019, "tercie zmenšená", 2},
        {100098004, 100098020, "kvarta čistá", 5},
        {100098004, 100098021, "kvarta zvětšená", 6},
        {100098004, 100098022, "kvarta zmenšená", 4},
        {100098005, 100098023, "kvinta čistá", 7},
        {100098005, 100098024, "kvinta zvětšená", 8},
        {100098005, 100098025, "kvinta zmenšená", 6},
        {100098006, 100098026, "sexta velká", 9},
        {100098006, 100098027, "sexta zvětšená", 10},
        {100098006, 100098028, "sexta malá", 8},
        {100098006, 100098029, "sexta zmenšená", 7},
        {100098007, 100098030, "septima velká", 11},
        {100098007, 100098031, "septima zvětšená", 12},
        {100098007, 100098032, "septima malá", 10},
        {100098007, 100098033, "septima zmenšená", 9},
        {100098008, 100098034, "oktáva čistá", 12},
    };
    return table;
}

const QList<ChordType>& chordTypes() {
    // Ninths and the thirteenth lie above the octave; their table rows are the second and the
    // sixth.
    static const QList<ChordType> table{
        {"", {P1, M3, P5}, {0, 4, 7}},
        {"2", {P1, M2, M3, P5}, {0, 2, 4, 7}},
        {"4", {P1, P4, P5}, {0, 5, 7}},
        {"6", {P1, M3, P5, M6}, {0, 4, 7, 9}},
        {"7", {P1, M3, P5, m7}, {0, 4, 7, 10}},
        {"maj7", {P1, M3, P5, M7}, {0, 4, 7, 11}},
        {"+", {P1, M3, A5}, {0, 4, 8}},
        {"-", {P1, M3, D5}, {0, 4, 6}},
        {"7/4", {P1, P4, P5, m7}, {0, 5, 7, 10}},
        {"7/5-", {P1, M3, D5, m7}, {0, 4, 6, 10}},
        {"7/5+", {P1, M3, A5, m7}, {0, 4, 8, 10}},
        {"9", {P1, M2, M3, P5, m7}, {0, 4, 7, 10, 14}},
        {"9-", {P1, m2, M3, P5, m7}, {0, 4, 7, 10, 13}},
        {"9+", {P1, A2, M3, P5, m7}, {0, 4, 7, 10, 15}},
        {"13", {P1, M2, M3, P5, M6, m7}, {0, 4, 7, 10, 14, 21}},
        {"dim", {P1, m3, D5, D7}, {0, 3, 6, 9}},
    };
    return table;
}

int rowOfSemitone(int semitones) {
    static const int preferred[13] = {P1, m2, M2, m3, M3, P4, D5, P5, m6, M6, m7, M7, P8};
    // The input is clamped to 0..12; 6 semitones gives the diminished fifth, not the augmented
    // fourth.
    return preferred[qBound(0, semitones, 12)];
}

bool hasThird(int type) {
    // There is no clamp here: an out-of-range type yields an empty ChordType and so false. Types
    // 4, 7/4 and dim lack the major third 4.
    return chordTypes().value(type).tones.contains(4);
}

QList<int> chordTones(int type, bool minor) {
    QList<int> tones = chordTypes().value(qBound(0, type, ChordTypes - 1)).tones;
    // Only the major third moves: 7 {0, 4, 7, 10} becomes {0, 3, 7, 10}, and types without it come
    // back unchanged.
    if (minor && tones.contains(4))
        tones.replace(tones.indexOf(4), 3);
    return tones;
}

QList<int> chordRows(int type, bool minor) {
    QList<int> list = chordTypes().value(qBound(0, type, ChordTypes - 1)).rows;
    if (minor && list.contains(M3))
        list.replace(list.indexOf(M3), m3);
    return list;
}

QString chordSuffix(int type, bool minor) {
    const QString suffix =
        QString::fromLatin1(chordTypes().value(qBound(0, type, ChordTypes - 1)).suffix);
    if (!minor || !hasThird(type))
        return suffix;
    // A minor augmented or diminished triad gets mi5 before its sign, so + becomes mi5+, while 7
    // becomes mi7.
    if (suffix == "+" || suffix == "-")
        return "mi5" + suffix;
    return "mi" + suffix;
}

namespace {

int pitchClassMask(const QList<int>& semitones) {
    int mask = 0;
    // The double modulo keeps negatives in 0..11: the diminished unison at -1 sets bit 11, and the
    // octave at 12 sets bit 0, like the unison.
    for (int s : semitones)
        mask |= 1 << (((s % 12) + 12) % 12);
    return mask;
}

} // namespace

std::optional<ChordMatch> nameChord(const QList<int>& markedRows) {
    QList<int> semitones;
    for (int row : markedRows) {
        // Rows outside 0..25 are skipped; if none remain, there is no chord.
        if (row >= 0 && row < Rows)
            semitones += rows()[row].semitones;
    }
    if (semitones.isEmpty())
        return std::nullopt;
    const int marked = pitchClassMask(semitones);
    // Major forms are tried first and types in table order, so the first equal mask wins, and a
    // type without a third matches as major. The masks must be equal, so one extra marked tone
    // prevents any match.
    for (bool minor : {false, true}) {
        for (int type = 0; type < ChordTypes; ++type) {
            if (pitchClassMask(chordTones(type, minor)) == marked)
                return ChordMatch{type, minor && hasThird(type)};
        }
    }
    return std::nullopt;
}

std::optional<ParsedChord> parseChord(const QString& name) {
    // A two-letter root wins only when the rest is a chord type: "Esmi" is Es minor.
    for (int length : {2, 1}) {
        if (name.size() < length)
            continue;
        const int root = ChordSymbol::pitchClassOf(QStringView(name).left(length));
        if (root < 0)
            continue;
        const QString suffix = name.mid(length);
        for (bool minor : {false, true}) {
            for (int type = 0; type < ChordTypes; ++type) {
                // For Esmi, the two-letter root leaves mi, which equals type 0 in minor. If a
                // two-letter root leaves a rest that no suffix equals, the one-letter root is
                // tried next.
                if (chordSuffix(type, minor) == suffix)
                    return ParsedChord{root, {type, minor && hasThird(type)}};
            }
        }
    }
    return std::nullopt;
}

QList<int> stepsOfMarked(const QList<bool>& marked) {
    // The result has one entry per input flag; flags past the 26 rows stay -1.
    QList<int> steps(marked.size(), -1);
    QList<int> order;
    for (int row = 0; row < qMin<int>(marked.size(), Rows); ++row) {
        if (marked[row])
            order += row;
    }
    // By pitch, so each count is the distance to the next lower marked tone.
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return rows()[a].semitones < rows()[b].semitones; });
    int previous = 0;
    // With P1, M3 and P5 marked, the steps are 0, 4 and 3.
    for (int row : order) {
        steps[row] = rows()[row].semitones - previous;
        previous = rows()[row].semitones;
    }
    return steps;
}

} // namespace Intervals
