#pragma once
// Finds a fingering for a chord name on an instrument: a standard open shape where one exists,
// else the movable E-form or A-form barre shape at the lower fret, else an exhaustive search.

#include "chords/ChordSymbol.h"

#include <QString>
#include <array>
#include <optional>

struct ChordInstrument;

// Absolute frets of string positions 1 to 6: -1 not played, 0 open.
using Frets = std::array<int, 6>;

// A bank row's fingering: six characters and the base fret.
struct BankFingering {
    QString value;
    int baseFret = 1;
    bool operator==(const BankFingering&) const = default;
};

class FingeringGenerator {
public:
    explicit FingeringGenerator(const ChordInstrument& instrument);

    std::optional<Frets> voice(const ChordSymbol& chord) const;
    std::optional<BankFingering> fingeringFor(const QString& name) const;

    // Base fret 1 while every stopped fret is at most 5, else the lowest stopped fret; unused
    // positions of a 4-string instrument get the instrument's filler.
    BankFingering encode(const Frets& frets) const;

    // Whether a fingering can be played: at most four fingers (a barre counting as one),
    // stopped frets within a 4-fret span, not-played strings only as a run from the bass.
    bool playable(const Frets& frets) const;

private:
    std::optional<Frets> openShape(const ChordSymbol& chord) const;
    std::optional<Frets> barreShape(const ChordSymbol& chord) const;
    std::optional<Frets> search(const ChordSymbol& chord) const;
    bool fits(const Frets& frets, const ChordSymbol& chord) const;

    const ChordInstrument& m_instrument;
};
