// The delivered chord banks, checked by a reader of their own: record decoding, chord-name
// reading and pitch arithmetic here share nothing with the generator.
#include "BankStreamDecoder.h"
#include "settings/BuiltinResources.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Chord tones as degrees above the root; a degree in parentheses may be left out.
const QMap<QString, QString> Degrees{
    {"", "1 3 5"},
    {"mi", "1 b3 5"},
    {"min", "1 b3 5"},
    {"7", "1 3 (5) b7"},
    {"mi7", "1 b3 (5) b7"},
    {"min7", "1 b3 (5) b7"},
    {"maj7", "1 3 (5) 7"},
    {"mj", "1 3 (5) 7"},
    {"mj7", "1 3 (5) 7"},
    {"7maj", "1 3 (5) 7"},
    {"6", "1 3 (5) 6"},
    {"mi6", "1 b3 (5) 6"},
    {"min6", "1 b3 (5) 6"},
    {"9", "1 3 (5) b7 9"},
    {"mi9", "1 b3 (5) b7 9"},
    {"maj9", "1 3 (5) 7 9"},
    {"11", "1 (3) (5) b7 (9) 11"},
    {"11+", "1 3 (5) b7 (9) #11"},
    {"maj11", "1 (3) (5) 7 (9) 11"},
    {"13", "1 3 (5) b7 (9) 13"},
    {"+", "1 3 #5"},
    {"+5", "1 3 #5"},
    {"aug", "1 3 #5"},
    {"dim", "1 b3 b5 bb7"},
    {"sus", "1 4 5"},
    {"sus4", "1 4 5"},
    {"sus2", "1 2 5"},
    {"sus9", "1 4 (5) 9"},
    {"7sus", "1 4 (5) b7"},
    {"7sus4", "1 4 (5) b7"},
    {"mi+5", "1 b3 #5"},
    {"mi#5", "1 b3 #5"},
    {"mi+7", "1 b3 (5) 7"},
    {"mi9+7", "1 b3 (5) 7 9"},
    {"6add9", "1 3 (5) 6 9"},
    {"add9", "1 3 5 9"},
    {"7+5", "1 3 #5 b7"},
    {"7#5", "1 3 #5 b7"},
    {"7b5", "1 3 b5 b7"},
    {"7b9", "1 3 (5) b7 b9"},
    {"9+5", "1 3 #5 b7 9"},
    {"9#5", "1 3 #5 b7 9"},
    {"9#11", "1 3 (5) b7 9 #11"},
};

// Adds up the leading flats and sharps and adds the plain degree's semitones. For example "b3"
// gives 4-1=3, and "bb7" gives 11-2=9. A degree missing from the table counts as 0.
int semitones(QString degree) {
    static const QMap<QString, int> plain{{"1", 0}, {"2", 2},  {"3", 4},  {"4", 5},   {"5", 7},
                                          {"6", 9}, {"7", 11}, {"9", 14}, {"11", 17}, {"13", 21}};
    int shift = 0;
    while (degree.startsWith('b') || degree.startsWith('#')) {
        shift += degree[0] == 'b' ? -1 : 1;
        degree.remove(0, 1);
    }
    return plain.value(degree) + shift;
}

// Letter names and accidentals of the bank spellings: "B" alone is B-flat, "H" is B, "Bb" is
// B lowered, "Es" and "As" are E and A lowered.
int noteClass(const QString& s) {
    static const QMap<QChar, int> letters{{'C', 0}, {'D', 2}, {'E', 4},  {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}, {'H', 11}};
    // Returns -1 for an empty spelling or an unknown letter, which lets readName try a shorter
    // root.
    if (s.isEmpty() || !letters.contains(s[0]))
        return -1;
    const int pc = letters[s[0]];
    const QString rest = s.mid(1);
    // "B" alone is 10, even though the letter table gives B 11. "H" gives 11.
    if (s == "B")
        return 10;
    if (rest.isEmpty())
        return pc;
    // Only C, D, F, G and A take "#", so "E#" gives -1.
    if (rest == "#" && QString("CDFGA").contains(s[0]))
        return (pc + 1) % 12;
    // "b" lowers D, E, G, A and B, so "Bb" is (11+11)%12=10. "Es" gives 3 and "As" gives 8. "Cb"
    // gives -1.
    if ((rest == "b" && QString("DEGAB").contains(s[0])) || s == "Es" || s == "As")
        return (pc + 11) % 12;
    return -1;
}

// Holds the reading of one name. required has the tones without parentheses plus the bass; allowed
// has every tone of the suffix plus the bass.
struct Reading {
    int root = -1;
    QString suffix;
    int bass = -1;
    QSet<int> required, allowed;
};

// Tries every split of the name into a root spelling and a suffix of the table.
std::optional<Reading> readName(const QString& name) {
    // "D/F#" splits into the chord "D" and the bass "F#". A name without "/" has an empty bass.
    const QString chord = name.section('/', 0, 0);
    const QString bass = name.contains('/') ? name.section('/', 1) : QString();
    // A two-character root is tried first. "Hmi" fails at "Hm" (rest "m" gives -1) and then reads
    // as "H" with suffix "mi". "Bbmi" reads as root 10 with suffix "mi".
    for (int length = 2; length >= 1; --length) {
        const int root = noteClass(chord.left(length));
        const QString suffix = chord.mid(length);
        if (root < 0 || !Degrees.contains(suffix))
            continue;
        Reading r;
        r.root = root;
        r.suffix = suffix;
        for (QString degree : Degrees[suffix].split(' ')) {
            const bool optional = degree.startsWith('(');
            degree.remove('(').remove(')');
            // For "Ami", 9 plus the degrees 0, 3 and 7 gives 9, 0 and 4, which are A, C and E.
            const int pc = (root + semitones(degree)) % 12;
            r.allowed << pc;
            if (!optional)
                r.required << pc;
        }
        if (!bass.isEmpty()) {
            r.bass = noteClass(bass);
            // An unreadable bass rejects the whole name at once; the other root length is not
            // tried.
            if (r.bass < 0)
                return std::nullopt;
            r.required << r.bass;
            r.allowed << r.bass;
        }
        return r;
    }
    return std::nullopt;
}

// Expected facts of one delivered bank. filler is checked only for four-string banks, total
// excludes the header row, and widths is the expected ColWidths text.
struct Instrument {
    const char* resource;
    int strings;
    // The four-string tunings list only the sounding positions, which value positions 2 to 5 map
    // onto.
    QVector<int> tuningMidi; // MIDI numbers of the sounding positions, lowest first
    QChar filler;
    int total;
    QMap<QString, int> perGroup;
    QSet<int> baseFrets;
    QString widths;
};

// The list order matches the instrument indices used elsewhere (0 guitar, 1 ukulele).
// QuotedRowsAreThere indexes the decoded banks by this order.
const QVector<Instrument>& instruments() {
    static const QVector<Instrument> list{
        {"ChordsBank",
         6,
         {40, 45, 50, 55, 59, 64},
         {},
         981,
         {{"A", 181},
          {"B", 45},
          {"C", 140},
          {"D", 180},
          {"E", 129},
          {"F", 111},
          {"G", 133},
          {"H", 62}},
         {1, 3, 4, 5, 6},
         "48,100,132,50"},
        {"ChordsBankUku",
         4,
         {43, 48, 52, 57},
         '6',
         89,
         {{"A", 15}, {"B", 12}, {"C", 10}, {"D", 12}, {"E", 6}, {"F", 11}, {"G", 14}, {"H", 9}},
         {1},
         "0,110,0,50"},
        {"ChordsBankMan",
         4,
         {43, 50, 57, 64},
         '0',
         98,
         {{"A", 11}, {"B", 10}, {"C", 15}, {"D", 11}, {"E", 12}, {"F", 15}, {"G", 16}, {"H", 8}},
         {1, 3, 4, 5},
         "0,110,0,50"},
        {"ChordsBankBan",
         4,
         {50, 55, 59, 62},
         '0',
         103,
         {{"A", 11}, {"B", 11}, {"C", 16}, {"D", 11}, {"E", 15}, {"F", 16}, {"G", 15}, {"H", 8}},
         {1, 2, 3, 4, 5, 6},
         "0,110,0,50"},
    };
    return list;
}

DecodedBank bankOf(const Instrument& instrument) {
    const auto bytes = BuiltinResources::bytes(instrument.resource);
    // EXPECT is used here because gtest's ASSERT cannot be used in a function that returns a
    // value. A missing resource decodes as an empty array, and the error check then reports it.
    EXPECT_TRUE(bytes.has_value()) << instrument.resource;
    DecodedBank bank = decodeBank(bytes.value_or(QByteArray()));
    EXPECT_EQ(bank.error, "") << instrument.resource;
    return bank;
}

} // namespace

TEST(DeliveredBanks, SizesGroupsBaseFretsAndLayoutAreTheDeliveredOnes) {
    for (const Instrument& instrument : instruments()) {
        SCOPED_TRACE(instrument.resource);
        const DecodedBank bank = bankOf(instrument);
        // Decoded rows include the header row, hence total + 1, and each row has a height of "22".
        ASSERT_EQ(bank.rows.size(), instrument.total + 1);
        EXPECT_EQ(bank.rows[0], QStringList({"Skupina", "Akord", "Hodnota", "Pražec"}));
        EXPECT_EQ(bank.header.value("ColWidths"), instrument.widths);
        EXPECT_EQ(bank.header.value("RowHeights"),
                  QStringList(instrument.total + 1, "22").join(','));
        QMap<QString, int> groups;
        QMap<int, int> bases;
        for (int r = 1; r < bank.rows.size(); ++r) {
            ++groups[bank.rows[r][0]];
            ++bases[bank.rows[r][3].toInt()];
            // A chord's group is the first letter of its name.
            EXPECT_EQ(bank.rows[r][0], bank.rows[r][1].left(1));
            // Six characters means no row has the seventh "-" hide mark.
            EXPECT_EQ(bank.rows[r][2].size(), 6) << "no delivered chord has the hide mark";
        }
        EXPECT_EQ(groups, instrument.perGroup);
        EXPECT_EQ(QSet<int>(bases.keyBegin(), bases.keyEnd()), instrument.baseFrets);
        if (instrument.strings == 6) {
            // 833 of the guitar's 981 chords have base fret 1.
            EXPECT_EQ(bases.value(1), 833);
        }
    }
}

TEST(DeliveredBanks, EveryRowSoundsItsNameAndSpellingsShareOneFingering) {
    for (const Instrument& instrument : instruments()) {
        SCOPED_TRACE(instrument.resource);
        const DecodedBank bank = bankOf(instrument);
        QHash<QString, QString> fingeringOfChord; // root, tones and bass -> value and base
        QSet<QString> names;
        for (int r = 1; r < bank.rows.size(); ++r) {
            const QString name = bank.rows[r][1], value = bank.rows[r][2];
            const int base = bank.rows[r][3].toInt();
            SCOPED_TRACE(name.toStdString() + " " + value.toStdString());
            EXPECT_FALSE(names.contains(name)) << "twice";
            names << name;
            const auto reading = readName(name);
            ASSERT_TRUE(reading.has_value());
            if (instrument.strings == 4) {
                // Four-string banks fill the two missing positions with their filler: '6' for the
                // ukulele and '0' for the mandolin and the banjo.
                EXPECT_EQ(value.left(2), QString(2, instrument.filler));
                EXPECT_TRUE(QStringList({"", "mi", "7", "mi7", "6", "9", "maj7", "aug", "+", "dim"})
                                .contains(reading->suffix));
                EXPECT_EQ(reading->bass, -1);
            }
            QSet<int> sounding;
            int lowest = 1000, lowestClass = -1;
            // On a four-string bank the strings start at value position 2, and tuningMidi[s]
            // belongs to value position first + s.
            const int first = 6 - instrument.strings;
            for (int s = 0; s < instrument.strings; ++s) {
                const QChar c = value[first + s];
                ASSERT_TRUE(c >= '0' && c <= '6');
                if (c == '6')
                    continue;
                // Digit 0 is the open string, and digit d is fret base + d - 1. For Ab 133211 at
                // base fret 4, the low string's "1" is fret 4, so MIDI 44 and class 8.
                const int fret = c == '0' ? 0 : base + c.digitValue() - 1;
                const int midi = instrument.tuningMidi[s] + fret;
                sounding << midi % 12;
                if (midi < lowest) {
                    lowest = midi;
                    lowestClass = midi % 12;
                }
            }
            // QSet::contains with a set tests for a subset. Every required tone must sound, and
            // every sounding tone must be allowed.
            EXPECT_TRUE(sounding.contains(reading->required)) << "a required tone is missing";
            EXPECT_TRUE(reading->allowed.contains(sounding)) << "a foreign tone sounds";
            if (reading->bass >= 0) {
                // For guitar "C" 332010, the lowest note is MIDI 43, class 7. This check applies
                // only to names with a "/" bass, where the lowest class must be the bass.
                EXPECT_EQ(lowestClass, reading->bass) << "the bass is not the lowest note";
            }
            // Spellings of one suffix ("mi"/"min", "+"/"aug") share their degrees.
            const QString chordKey = QString::number(reading->root) + ":" +
                                     Degrees[reading->suffix] + "/" +
                                     QString::number(reading->bass);
            const QString fingering = value + " " + QString::number(base);
            const QString known = fingeringOfChord.value(chordKey);
            // The first row with a given root, degree list and bass sets the fingering. "A#" and
            // "B" (both root 10) must then share 113331 at fret 1, and "G#", "Ab" and "As" must
            // share 133211 at fret 4.
            if (known.isEmpty())
                fingeringOfChord.insert(chordKey, fingering);
            else
                EXPECT_EQ(fingering, known) << "spellings of one chord differ";
        }
    }
}

TEST(DeliveredBanks, QuotedRowsAreThere) {
    struct Row {
        int instrument;
        QString name, value, base;
    };
    const Row rows[] = {
        {0, "C", "332010", "1"},   {0, "D", "600232", "1"},   {0, "F", "133211", "1"},
        {0, "Ab", "133211", "4"},  {0, "Hmi", "224432", "1"}, {0, "D/F#", "200232", "1"},
        {0, "Ami", "002210", "1"}, {0, "A#", "113331", "1"},  {0, "B", "113331", "1"},
        {0, "G#", "133211", "4"},  {0, "As", "133211", "4"},  {1, "A", "662100", "1"},
    };
    QVector<DecodedBank> banks;
    for (const Instrument& instrument : instruments())
        banks << bankOf(instrument);
    for (const Row& row : rows) {
        const auto& bank = banks[row.instrument];
        // The search starts after the header row and stops at the first row with that exact name.
        const auto it = std::find_if(bank.rows.begin() + 1, bank.rows.end(),
                                     [&](const QStringList& r) { return r[1] == row.name; });
        ASSERT_NE(it, bank.rows.end()) << row.name.toStdString();
        EXPECT_EQ((*it)[2], row.value) << row.name.toStdString();
        EXPECT_EQ((*it)[3], row.base) << row.name.toStdString();
    }
    // The twin question for "Bb" needs "A#" and "B" to be the only holders of 113331 at fret 1.
    QStringList twins;
    for (const QStringList& r : banks[0].rows.mid(1))
        if (r[2] == "113331" && r[3] == "1")
            twins << r[1];
    // The twins are listed in bank order, so "B" is the last one, the one the save scan and the
    // window select.
    EXPECT_EQ(twins, QStringList({"A#", "B"}));
}
