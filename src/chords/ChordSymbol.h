#pragma once
// Reads a chord name of the banks (root, suffix, optional "/bass") into pitch classes: the tones
// the suffix requires and the tones it allows. "B" is B-flat and "H" is B, as in the banks.

#include <QString>
#include <cstdint>
#include <optional>

struct ChordSymbol {
    int root = 0;               // pitch class, C = 0
    int bass = -1;              // pitch class of "/bass", -1 without
    QString suffix;             // as written
    QString quality;            // the suffix's canonical name: spellings of one chord share it
    std::uint16_t required = 0; // bit i: the tone i semitones above the root is required
    std::uint16_t allowed = 0;  // bit i: the tone may sound but need not

    // Absolute pitch-class masks (bit p for pitch class p); the bass counts as required.
    std::uint16_t requiredMask() const;
    std::uint16_t allowedMask() const;
    // What identifies the chord regardless of spelling.
    QString identity() const;

    // nullopt when the root, the suffix or the bass is not in the vocabulary. A chord index in
    // braces ("C{2}") is ignored.
    static std::optional<ChordSymbol> parse(const QString& name);
    // The pitch class of a root or bass spelling, -1 when unknown.
    static int pitchClassOf(QStringView spelling);
};
