/*
 * Builds a song table that comes out the same on every call with the same count, because one
 * fixed-seed generator makes every random choice. Each row from 1 to songCount gets its columns
 * filled, and the song text is built from random words and chords until it reaches the target
 * length.
 */
#include "SongDatabaseGenerator.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QRandomGenerator>

namespace {

// The loop in songText stops only once the text has reached this length, so a song runs past it by
// its last line; the reserve of 200 extra units allows for that.
constexpr int SongTextLength = 2'000; // UTF-16 units; about 2.4 KB as UTF-8

const char16_t* const Words[] = {
    u"když",   u"půjdu",  u"večer",  u"domů",   u"přes",   u"řeku",  u"láska",   u"srdce",
    u"hvězdy", u"zpívám", u"píseň",  u"dívka",  u"krásná", u"modré", u"nebe",    u"září",
    u"měsíc",  u"světlo", u"cesta",  u"daleko", u"vítr",   u"šumí",  u"les",     u"tiše",
    u"čekám",  u"tebe",   u"jsi",    u"moje",   u"sladká", u"růže",  u"ráno",    u"slunce",
    u"nad",    u"horou",  u"tančí",  u"stíny",  u"všude",  u"kolem", u"nás",     u"žádný",
    u"den",    u"není",   u"stejný", u"bez",    u"tvých",  u"očí",   u"zlatých", u"vlasů",
    u"touha",  u"hoří",   u"ve",     u"mně",    u"já",     u"ty",    u"a",       u"v",
    u"na",     u"se",     u"do",     u"pod",    u"kytara", u"hraje", u"struny",  u"znějí",
};
const char16_t* const Chords[] = {u"C",  u"Ami", u"G",   u"F", u"Dmi",
                                  u"E7", u"G7",  u"Emi", u"D", u"Hmi"};
const char16_t* const Artists[] = {u"Karel Zpěvák", u"Jiří Písničkář", u"Skupina Řeka",
                                   u"Věra Šťastná", u"Trampové z Údolí"};

// N is taken from the array's size, so the index is drawn from 0 to N-1.
template <typename T, size_t N> const T& anyOf(QRandomGenerator& random, const T (&items)[N]) {
    return items[random.bounded(int(N))];
}

// Verses of four lines with chords in square brackets, a chorus label now and then.
QString songText(QRandomGenerator& random) {
    QString text;
    text.reserve(SongTextLength + 200);
    for (int line = 0; text.size() < SongTextLength; ++line) {
        if (line % 4 == 0)
            text += line % 12 == 4 ? QStringLiteral("R:\r\n")
                                   : QStringLiteral("%1.\r\n").arg(line / 4 + 1);
        // A line has 6 to 9 words, with a chord before words 0, 3 and 6.
        const int words = 6 + random.bounded(4);
        for (int w = 0; w < words; ++w) {
            if (w % 3 == 0)
                text += u'[' + QString::fromUtf16(anyOf(random, Chords)) + u']';
            text += QString::fromUtf16(anyOf(random, Words));
            text += w + 1 < words ? u" " : u"\r\n";
        }
        if (line % 4 == 3)
            text += u"\r\n";
    }
    return text;
}

} // namespace

StringTable generatedSongDatabase(int songCount) {
    // Each row draws its values in a fixed order (artist, song text, capo, evaluation), so
    // changing that order changes every later row.
    QRandomGenerator random(2024);
    StringTable table(SongColumnCount, songCount + 1);
    for (int row = 1; row <= songCount; ++row) {
        const auto set = [&](SongColumn c, const QString& text) {
            table.setCell(column(c), row, text);
        };
        set(SongColumn::Id, QString::number(row));
        set(SongColumn::Name, QStringLiteral("Píseň číslo %1").arg(row));
        set(SongColumn::Artist, QString::fromUtf16(anyOf(random, Artists)));
        set(SongColumn::List, QStringLiteral("MojeKapela"));
        set(SongColumn::Tempo, QStringLiteral("100"));
        set(SongColumn::DB, songText(random));
        set(SongColumn::Capo, QString::number(random.bounded(12)));
        set(SongColumn::Evaluation, QString::number(random.bounded(6)));
        set(SongColumn::Sloupce, QStringLiteral("0"));
        // Only every third row gets karaoke times.
        if (row % 3 == 0)
            set(SongColumn::Karaoke, QStringLiteral("1200\r\n4800\r\n9100\r\n13500\r\n"));
        set(SongColumn::IDPlayList,
            QStringLiteral("%1_2015_08_04_13_20_53_065").arg(row, 9, 10, QLatin1Char('0')));
    }
    return table;
}

