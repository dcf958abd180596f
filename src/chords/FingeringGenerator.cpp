/*
 * voice tries a fixed table of open shapes, then a barre shape built from two movable forms, and
 * then a brute-force search over fret windows. The search checks each candidate with fits (pitch
 * classes against the chord masks) and playable (hand limits), and ranks it by a score tuple.
 * fingeringFor chains parsing, voicing and encode, which turns absolute frets into the bank's
 * six-character value and base fret. All of this reads only the instrument's string count, tuning,
 * string presence and filler.
 */
#include "chords/FingeringGenerator.h"

#include "chords/ChordInstrument.h"

#include <algorithm>
#include <tuple>

namespace {

// Marks a not-played string, both in the shape tables and among the search choices.
constexpr int M = -1; // not played
// The highest first fret of a search window, and also the highest base fret a search result may
// need.
constexpr int HighestSearchStart = 6;
// playable's span limit. A search window runs from start to start + 3, which is exactly this span.
constexpr int Span = 3; // highest minus lowest stopped fret

// A shape for one root pitch class and one canonical quality name, with absolute frets listed from
// string 1.
struct OpenShape {
    int root;
    const char* quality;
    Frets frets;
};

// Standard open guitar shapes the barre forms do not give (the open E and A shapes are the
// barre forms at fret 0).
const OpenShape GuitarOpenShapes[] = {
    {0, "M", {3, 3, 2, 0, 1, 0}},    {0, "7", {3, 3, 2, 3, 1, 0}},    {0, "M7", {3, 3, 2, 0, 0, 0}},
    {0, "add9", {3, 3, 2, 0, 3, 0}}, {2, "M", {M, 0, 0, 2, 3, 2}},    {2, "m", {M, 0, 0, 2, 3, 1}},
    {2, "7", {M, 0, 0, 2, 1, 2}},    {2, "m7", {M, 0, 0, 2, 1, 1}},   {2, "M7", {M, 0, 0, 2, 2, 2}},
    {2, "sus4", {M, 0, 0, 2, 3, 3}}, {2, "sus2", {M, 0, 0, 2, 3, 0}}, {7, "M", {3, 2, 0, 0, 0, 3}},
    {7, "7", {3, 2, 0, 0, 0, 1}},    {7, "M7", {3, 2, 0, 0, 0, 2}},   {7, "6", {3, 2, 0, 0, 0, 0}},
    {11, "7", {2, 2, 1, 2, 0, 2}},
};

struct BarreForm {
    const char* quality;
    Frets eForm; // relative to the barre fret, root on string 1
    Frets aForm; // relative to the barre fret, root on string 2 (string 1 sounds the fifth)
};

const BarreForm BarreForms[] = {
    {"M", {0, 2, 2, 1, 0, 0}, {0, 0, 2, 2, 2, 0}},
    {"m", {0, 2, 2, 0, 0, 0}, {0, 0, 2, 2, 1, 0}},
    {"7", {0, 2, 0, 1, 0, 0}, {0, 0, 2, 0, 2, 0}},
    {"m7", {0, 2, 0, 0, 0, 0}, {0, 0, 2, 0, 1, 0}},
    {"M7", {0, 2, 1, 1, 0, 0}, {0, 0, 2, 1, 2, 0}},
    {"sus4", {0, 2, 2, 2, 0, 0}, {0, 0, 2, 2, 3, 0}},
};

// The lowest fret above 0, or 99 when no string is stopped.
int stoppedMin(const Frets& f) {
    int low = 99;
    for (int x : f)
        if (x > 0)
            low = std::min(low, x);
    return low;
}

// The highest fret, or 0 when nothing is stopped, since open and not-played strings never exceed
// 0.
int stoppedMax(const Frets& f) {
    int high = 0;
    for (int x : f)
        high = std::max(high, x);
    return high;
}

} // namespace

FingeringGenerator::FingeringGenerator(const ChordInstrument& instrument)
    : m_instrument(instrument) {}

bool FingeringGenerator::playable(const Frets& f) const {
    // Not-played strings: only a run from the lowest string.
    bool sounding = false;
    // Rejects a fingering such as {0, -1, 2, ...}: once string 1 sounds, any later not-played
    // string fails. Strings the instrument lacks are skipped.
    for (int s = 0; s < 6; ++s) {
        if (!m_instrument.hasString(s))
            continue;
        if (f[std::size_t(s)] >= 0)
            sounding = true;
        else if (sounding)
            return false;
    }
    const int low = stoppedMin(f);
    const int high = stoppedMax(f);
    // Only open or not-played strings, so nothing needs a finger.
    if (high == 0)
        return true;
    if (high - low > Span)
        return false;
    int stopped = 0, atLow = 0, first = -1, last = -1;
    for (int s = 0; s < 6; ++s) {
        const int x = f[std::size_t(s)];
        if (x > 0)
            ++stopped;
        if (x == low) {
            ++atLow;
            if (first < 0)
                first = s;
            last = s;
        }
    }
    // Up to four stopped strings each get their own finger.
    if (stopped <= 4)
        return true;
    // A barre across the strings from the first to the last one at the lowest fret: no string
    // under it may be open or lower.
    if (atLow < 2)
        return false;
    // Every present string from the first to the last at the lowest fret must be at least that
    // fret, so none of them is open, not played or lower.
    for (int s = first; s <= last; ++s) {
        if (m_instrument.hasString(s) && f[std::size_t(s)] < low)
            return false;
    }
    // One finger for the barre plus one for each stopped string above it. F as {1, 3, 3, 2, 1, 1}
    // has six stopped strings, three of them at fret 1, so 1 + 6 - 3 = 4 and it passes.
    return 1 + stopped - atLow <= 4;
}

// A string's pitch is its tuning plus its fret. Every sounding pitch class must be allowed, every
// required class (the bass included) must sound, and with a bass the lowest sounding pitch must
// carry it.
bool FingeringGenerator::fits(const Frets& f, const ChordSymbol& chord) const {
    const std::uint16_t allowed = chord.allowedMask();
    std::uint16_t sounding = 0;
    int lowest = 1000;
    int lowestClass = -1;
    for (int s = 0; s < 6; ++s) {
        const int x = f[std::size_t(s)];
        if (!m_instrument.hasString(s) || x < 0)
            continue;
        const int pitch = m_instrument.tuning[std::size_t(s)] + x;
        const int pc = pitch % 12;
        if (!(allowed & (1u << pc)))
            return false;
        sounding |= std::uint16_t(1u << pc);
        if (pitch < lowest) {
            lowest = pitch;
            lowestClass = pc;
        }
    }
    if ((sounding & chord.requiredMask()) != chord.requiredMask())
        return false;
    return chord.bass < 0 || lowestClass == chord.bass;
}

std::optional<Frets> FingeringGenerator::openShape(const ChordSymbol& chord) const {
    // The open and barre tables have six strings and no bass, so a four-string instrument or a
    // slash chord goes straight to the search.
    if (m_instrument.strings != 6 || chord.bass >= 0)
        return std::nullopt;
    for (const OpenShape& shape : GuitarOpenShapes) {
        // The quality is compared by canonical name, so every spelling of a quality finds the same
        // shape.
        if (shape.root == chord.root && chord.quality == QLatin1StringView(shape.quality))
            return shape.frets;
    }
    return std::nullopt;
}

std::optional<Frets> FingeringGenerator::barreShape(const ChordSymbol& chord) const {
    if (m_instrument.strings != 6 || chord.bass >= 0)
        return std::nullopt;
    for (const BarreForm& form : BarreForms) {
        if (chord.quality != QLatin1StringView(form.quality))
            continue;
        // The fret at which string 1 sounds the root, from 0 to 11. The second modulo is needed
        // because % keeps the sign: root 0 with tuning 4 gives (-4 % 12 + 12) % 12 = 8.
        const int eFret = ((chord.root - m_instrument.tuning[0]) % 12 + 12) % 12;
        const int aFret = ((chord.root - m_instrument.tuning[1]) % 12 + 12) % 12;
        // The lower fret wins and the E-form wins ties. The offsets are added to every string, so
        // fret 0 gives the open E and A shapes.
        const bool useE = eFret <= aFret;
        const Frets& shape = useE ? form.eForm : form.aForm;
        const int fret = useE ? eFret : aFret;
        Frets f;
        for (std::size_t s = 0; s < 6; ++s)
            f[s] = shape[s] + fret;
        return f;
    }
    return std::nullopt;
}

// Each window start from 1 to 6 is enumerated in full, and the highest-scoring candidate over all
// windows is kept.
std::optional<Frets> FingeringGenerator::search(const ChordSymbol& chord) const {
    const std::uint16_t allowed = chord.allowedMask();
    std::optional<Frets> best;
    // More sounding strings, then a lower highest fret, the root in the bass, a lower lowest
    // fret and fewer stopped strings: larger is better.
    std::tuple<int, int, int, int, int> bestScore;
    for (int start = 1; start <= HighestSearchStart; ++start) {
        // The choices of each string within the window: not played, open, stopped.
        std::array<std::vector<int>, 6> choices;
        for (int s = 0; s < 6; ++s) {
            auto& c = choices[std::size_t(s)];
            // Not playing is always a choice, and it is the only choice for a string the
            // instrument lacks.
            c.push_back(M);
            if (!m_instrument.hasString(s))
                continue;
            const int tuning = m_instrument.tuning[std::size_t(s)];
            // Open plus the window's four frets, kept only where the pitch class is allowed. This
            // prunes before the combinations are counted.
            for (int fret : {0, start, start + 1, start + 2, start + 3}) {
                if (allowed & (1u << ((tuning + fret) % 12)))
                    c.push_back(fret);
            }
        }
        Frets f;
        // A mixed-radix counter over the choice lists with string 1 as the lowest digit, so each
        // combination in the window is visited once.
        std::array<std::size_t, 6> at{};
        while (true) {
            for (std::size_t s = 0; s < 6; ++s)
                f[s] = choices[s][at[s]];
            // A chord whose diagram would start above the highest search start is skipped.
            const bool tooHigh = stoppedMax(f) > 5 && stoppedMin(f) > HighestSearchStart;
            if (!tooHigh && fits(f, chord) && playable(f)) {
                int sounding = 0, stopped = 0, lowest = 1000;
                for (int s = 0; s < 6; ++s) {
                    const int x = f[std::size_t(s)];
                    if (!m_instrument.hasString(s) || x < 0)
                        continue;
                    ++sounding;
                    if (x > 0)
                        ++stopped;
                    lowest = std::min(lowest, m_instrument.tuning[std::size_t(s)] + x);
                }
                // Root in the bass is judged by the lowest sounding pitch, not by string position.
                const int rootInBass = lowest % 12 == chord.root ? 1 : 0;
                // Tuples compare from left to right: five sounding strings beat four whatever the
                // frets, and among equal counts a lower highest fret wins.
                const auto score =
                    std::make_tuple(sounding, -stoppedMax(f), rootInBass, -stoppedMin(f), -stopped);
                // The comparison is strict, so on a tie the first candidate found stays: the
                // earlier window, then the earlier combination.
                if (!best || score > bestScore) {
                    best = f;
                    bestScore = score;
                }
            }
            std::size_t s = 0;
            // Steps string 1's index, and each wrap resets that index and carries into the next
            // string. A carry out of string 6 ends the window.
            while (s < 6 && ++at[s] == choices[s].size())
                at[s++] = 0;
            if (s == 6)
                break;
        }
    }
    return best;
}

// The first source that gives frets wins. Table shapes are returned as written, without fits or
// playable.
std::optional<Frets> FingeringGenerator::voice(const ChordSymbol& chord) const {
    if (auto f = openShape(chord))
        return f;
    if (auto f = barreShape(chord))
        return f;
    return search(chord);
}

// nullopt when the name does not parse or no source finds frets.
std::optional<BankFingering> FingeringGenerator::fingeringFor(const QString& name) const {
    const auto chord = ChordSymbol::parse(name);
    if (!chord)
        return std::nullopt;
    const auto frets = voice(*chord);
    if (!frets)
        return std::nullopt;
    return encode(*frets);
}

BankFingering FingeringGenerator::encode(const Frets& f) const {
    BankFingering result;
    // {-1, 0, 2, 2, 2, 0} has highest fret 2, so the base fret is 1 and the value is "602220". {5,
    // 7, 7, 6, 5, 5} has highest fret 7, so the base fret is 5 and the value is "133211".
    result.baseFret = stoppedMax(f) <= 5 ? 1 : stoppedMin(f);
    for (int s = 0; s < 6; ++s) {
        const int x = f[std::size_t(s)];
        if (!m_instrument.hasString(s))
            result.value += m_instrument.unusedFiller;
        else if (x < 0)
            result.value += u'6';
        else if (x == 0)
            result.value += u'0';
        else
            result.value += QChar(u'0' + (x - result.baseFret + 1));
    }
    return result;
}
