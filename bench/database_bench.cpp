// Reading and writing a 10,000-song database of realistic Czech song texts (about 30 MB),
// against a plain read of the same file as the yardstick.
#include "SongDatabaseGenerator.h"
#include "database/GridFile.h"
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The database written once to a temporary file, shared by every benchmark.
struct Fixture {
    Fixture() : table(generatedSongDatabase(10'000)) {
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

// Wall-clock time: reading and writing wait for the disk, not only for the processor. The
// processor time is the whole process's, since large files are read and written by two threads.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Parse)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(FreeTable)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

BENCHMARK_MAIN();
