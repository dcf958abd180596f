// Reading and writing a 10,000-song database of realistic Czech song texts (about 30 MB),
// against a plain read of the same file as the yardstick.
#include "database/GridFile.h"
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int SongCount = 10'000;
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

StringTable songDatabase() {
    QRandomGenerator random(2024);
    StringTable table(SongColumnCount, SongCount + 1);
    for (int row = 1; row <= SongCount; ++row) {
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
        if (row % 3 == 0)
            set(SongColumn::Karaoke, QStringLiteral("1200\r\n4800\r\n9100\r\n13500\r\n"));
        set(SongColumn::IDPlayList,
            QStringLiteral("%1_2015_08_04_13_20_53_065").arg(row, 9, 10, QLatin1Char('0')));
    }
    return table;
}

// The database written once to a temporary file, shared by every benchmark.
struct Fixture {
    Fixture() : table(songDatabase()) {
        path = folder.filePath(QStringLiteral("songs.db2"));
        QString error;
        if (!SongDatabase::save(path, table, &error))
            qFatal("%s", qPrintable(error));
        size = QFileInfo(path).size();
    }
    QTemporaryDir folder;
    StringTable table;
    QString path;
    qint64 size = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Frees a table outside the measured time and hands the memory back to the system, so every
// load starts from a heap like the one at program start. Freeing is measured on its own.
void discard(benchmark::State& state, StringTable& table) {
    state.PauseTiming();
    table = StringTable();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    state.ResumeTiming();
}

void reportBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * fixture().size);
    state.counters["file_MB"] = double(fixture().size) / 1e6;
}

void RawRead(benchmark::State& state) {
    const Fixture& data = fixture();
    for (auto _ : state) {
        QFile file(data.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    reportBytes(state);
}

void Load(benchmark::State& state) {
    const Fixture& data = fixture();
    StringTable table;
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(GridFile::load(data.path, &table, &error));
        discard(state, table);
    }
    reportBytes(state);
}

void Parse(benchmark::State& state) {
    const Fixture& data = fixture();
    QFile file(data.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    StringTable table;
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(GridReader::read(bytes, data.path, &table, &error));
        discard(state, table);
    }
    reportBytes(state);
}

// What replacing an open database adds to its load: freeing the old table.
void FreeTable(benchmark::State& state) {
    const Fixture& data = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        StringTable table;
        QString error;
        GridFile::load(data.path, &table, &error);
        state.ResumeTiming();
        table = StringTable();
    }
    reportBytes(state);
}

void Save(benchmark::State& state) {
    const Fixture& data = fixture();
    const QString path = data.folder.filePath(QStringLiteral("saved.db2"));
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(SongDatabase::save(path, data.table, &error));
    }
    reportBytes(state);
}

void Encode(benchmark::State& state) {
    const Fixture& data = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(SongDatabase::encode(data.table));
    reportBytes(state);
}

} // namespace

// Wall-clock time: reading and writing wait for the disk, not only for the processor.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Parse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreeTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
