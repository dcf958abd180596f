/*
 * Parses chord names against a fixed suffix table into interval bit masks, then turns those into
 * absolute pitch-class masks. parse cuts off any brace index and "/bass", tries a two-letter root
 * and then a one-letter root, and copies the matching row's intervals into required and allowed.
 * requiredMask and allowedMask later rotate these relative masks by the root and add the bass bit.
 */
#include "chords/ChordSymbol.h"

#include <initializer_list>

namespace {

// One table row holds the canonical name and the suffix spellings that select it. Its interval
// lists hold semitones 0 to 11, which become bits of a 12-bit mask.
struct Quality {
    const char* name;
    std::initializer_list<const char*> spellings;
    std::initializer_list<int> required; // semitones above the root
    // Tones that may sound; parse removes any bit that is also required.
    std::initializer_list<int> optional;
};

// "dim" is the four-note diminished seventh; "mj" and "7maj" are major sevenths; "sus9" is the
// suspended fourth with the added ninth; "11+" is the dominant seventh with the raised eleventh.
const Quality Qualities[] = {
    {"M", {""}, {0, 4, 7}, {}},
    {"m", {"mi", "min"}, {0, 3, 7}, {}},
    {"7", {"7"}, {0, 4, 10}, {7}},
    {"m7", {"mi7", "min7"}, {0, 3, 10}, {7}},
    {"M7", {"maj7", "mj", "mj7", "7maj"}, {0, 4, 11}, {7}},
    {"6", {"6"}, {0, 4, 9}, {7}},
    {"m6", {"mi6", "min6"}, {0, 3, 9}, {7}},
    {"9", {"9"}, {0, 4, 10, 2}, {7}},
    {"m9", {"mi9"}, {0, 3, 10, 2}, {7}},
    {"M9", {"maj9"}, {0, 4, 11, 2}, {7}},
    {"11", {"11"}, {0, 5, 10}, {2, 4, 7}},
    {"7#11", {"11+"}, {0, 4, 10, 6}, {2, 7}},
    {"M11", {"maj11"}, {0, 11, 5}, {2, 4, 7}},
    {"13", {"13"}, {0, 4, 10, 9}, {2, 7}},
    {"aug", {"+", "+5", "aug"}, {0, 4, 8}, {}},
    {"dim7", {"dim"}, {0, 3, 6, 9}, {}},
    {"sus4", {"sus", "sus4"}, {0, 5, 7}, {}},
    {"sus2", {"sus2"}, {0, 2, 7}, {}},
    {"sus4add9", {"sus9"}, {0, 5, 2}, {7}},
    {"7sus4", {"7sus", "7sus4"}, {0, 5, 10}, {7}},
    {"m#5", {"mi+5", "mi#5"}, {0, 3, 8}, {}},
    {"mM7", {"mi+7"}, {0, 3, 11}, {7}},
    {"mM9", {"mi9+7"}, {0, 3, 11, 2}, {7}},
    {"69", {"6add9"}, {0, 4, 9, 2}, {7}},
    {"add9", {"add9"}, {0, 4, 7, 2}, {}},
    {"7#5", {"7+5", "7#5"}, {0, 4, 8, 10}, {}},
    {"7b5", {"7b5"}, {0, 4, 6, 10}, {}},
    {"7b9", {"7b9"}, {0, 4, 10, 1}, {7}},
    {"9#5", {"9+5", "9#5"}, {0, 4, 8, 10, 2}, {}},
    {"9#11", {"9#11"}, {0, 4, 10, 2, 6}, {7}},
};

// The comparison is exact and case-sensitive, and the first row holding the spelling wins. An
// empty suffix selects "M".
const Quality* qualityOf(QStringView suffix) {
    for (const Quality& q : Qualities) {
        for (const char* s : q.spellings) {
            if (suffix == QLatin1StringView(s))
                return &q;
        }
    }
    return nullptr;
}

// Example: {0, 4, 7} sets bits 0, 4 and 7, which is 0x091.
std::uint16_t maskOf(std::initializer_list<int> intervals) {
    std::uint16_t mask = 0;
    for (int i : intervals)
        mask |= std::uint16_t(1u << i);
    return mask;
}

// Shifts the mask up by the root and folds bits 12 and above back into 0 to 11. Example: {0, 4, 7}
// at root 9 lands on bits 9, 13 and 16, which fold to 9, 1 and 4. The root must be 0 to 11 for one
// fold to be enough.
std::uint16_t rotate(std::uint16_t relative, int root) {
    std::uint32_t m = std::uint32_t(relative) << root;
    return std::uint16_t((m | (m >> 12)) & 0xFFF);
}

} // namespace

// Only exact spellings match, so "c" or "Cb" give -1.
int ChordSymbol::pitchClassOf(QStringView s) {
    static const std::pair<const char*, int> spellings[] = {
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},  {"D#", 3},  {"Es", 3}, {"Eb", 3},
        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6}, {"G", 7},   {"G#", 8}, {"As", 8},
        {"Ab", 8}, {"A", 9},  {"A#", 10}, {"B", 10}, {"Bb", 10}, {"H", 11},
    };
    for (const auto& [spelling, pc] : spellings) {
        if (s == QLatin1StringView(spelling))
            return pc;
    }
    return -1;
}

std::uint16_t ChordSymbol::requiredMask() const {
    std::uint16_t mask = rotate(required, root);
    // A bass of -1 adds no bit.
    if (bass >= 0)
        mask |= std::uint16_t(1u << bass);
    return mask;
}

std::uint16_t ChordSymbol::allowedMask() const {
    return std::uint16_t(requiredMask() | rotate(allowed, root));
}

// The text comes from root, canonical quality and bass, so "Cmaj7" and "Cmj" both give "0:M7/-1".
QString ChordSymbol::identity() const {
    return QString::number(root) + u':' + quality + u'/' + QString::number(bass);
}

std::optional<ChordSymbol> ChordSymbol::parse(const QString& fullName) {
    QStringView name(fullName);
    // Everything from the first "{" on is dropped before the bass is split off at the first "/".
    if (const qsizetype brace = name.indexOf(u'{'); brace >= 0)
        name = name.left(brace);
    QStringView bassText;
    if (const qsizetype slash = name.indexOf(u'/'); slash >= 0) {
        bassText = name.mid(slash + 1);
        name = name.left(slash);
    }
    ChordSymbol symbol;
    if (!bassText.isNull()) {
        // An unknown bass rejects the whole name, even when root and suffix are valid.
        symbol.bass = pitchClassOf(bassText);
        if (symbol.bass < 0)
            return std::nullopt;
    }
    // A two-letter root wins only when the rest is a suffix: "Esus4" is E sus4, "Essus4" Es sus4.
    for (int length : {2, 1}) {
        // A one-character name skips the two-letter try.
        if (name.size() < length)
            continue;
        const int pc = pitchClassOf(name.left(length));
        // The whole rest must be a listed spelling. For "B7", "B7" is no root, so the one-letter
        // root "B" with suffix "7" is used.
        const Quality* quality = pc >= 0 ? qualityOf(name.mid(length)) : nullptr;
        if (!quality)
            continue;
        symbol.root = pc;
        symbol.suffix = name.mid(length).toString();
        symbol.quality = QString::fromLatin1(quality->name);
        symbol.required = maskOf(quality->required);
        // allowed holds only the optional tones, so required and allowed never share a bit.
        symbol.allowed = std::uint16_t(maskOf(quality->optional) & ~symbol.required);
        return symbol;
    }
    return std::nullopt;
}
