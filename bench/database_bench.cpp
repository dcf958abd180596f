// Reading and writing a 10,000-song database of realistic Czech song texts (about 30 MB),
// against a plain read of the same file as the yardstick.
#include "SongDatabaseGenerator.h"
#include "database/GridFile.h"
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "database/SongSearch.h"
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
        if (!GridFile::load(path, &loaded, &error))
            qFatal("%s", qPrintable(error));
        edited = loaded;
        edited.cellRef(column(SongColumn::DB), edited.rowCount() / 2) += QStringLiteral("\nŽ");
    }
    QTemporaryDir folder;
    StringTable table;  // as generated: every text decoded
    StringTable loaded; // as the program holds it after a load
    StringTable edited; // the same with one song text in the middle edited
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

// Stops the benchmark when the file saved at `path` differs from `expected`.
void checkSaved(benchmark::State& state, const QString& path, const QByteArray& expected) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected)
        state.SkipWithError("the saved file differs from the encoded table");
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

// Saving the database as loaded (songs not shown since the load are still undecoded).
void Save(benchmark::State& state) {
    const Fixture& data = fixture();
    const QString path = data.folder.filePath(QStringLiteral("saved.db2"));
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(SongDatabase::save(path, data.loaded, &error));
    }
    QFile original(data.path);
    original.open(QIODevice::ReadOnly);
    checkSaved(state, path, original.readAll());
    reportBytes(state);
}

// The same with one song edited: the songs before and after it still go out from the file's
// buffer, in two runs.
void SaveOneSongEdited(benchmark::State& state) {
    const Fixture& data = fixture();
    const QString path = data.folder.filePath(QStringLiteral("saved.db2"));
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(SongDatabase::save(path, data.edited, &error));
    }
    checkSaved(state, path, SongDatabase::encode(data.edited));
    reportBytes(state);
}

void Encode(benchmark::State& state) {
    const Fixture& data = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(SongDatabase::encode(data.loaded));
    reportBytes(state);
}

// Encoding when every song text has been decoded (all of them shown or edited).
void EncodeDecoded(benchmark::State& state) {
    const Fixture& data = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(SongDatabase::encode(data.table));
    reportBytes(state);
}

} // namespace

// Resident memory of the process in bytes.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

// The first "Hledat" in the song texts after a load, with the texts it keeps for later searches
// (a word that is in no song, so every text is read), and the memory those texts and any
// decoded song texts take.
void FirstSearchAfterLoad(benchmark::State& state) {
    const Fixture& data = fixture();
    const SongSearch::Field field{SongSearch::Field::SongText, column(SongColumn::DB)};
    QVector<int> rows;
    for (int r = 1; r < data.loaded.rowCount(); ++r)
        rows.append(r);
    qint64 memory = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StringTable table;
        QString error;
        GridFile::load(data.path, &table, &error);
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        const qint64 before = residentBytes();
        SongSearch::SongSearchTexts texts;
        state.ResumeTiming();
        const SongSearch::Hit hit =
            SongSearch::find(table, rows, QStringLiteral("kolovrátek"), field, 0, 0, &texts);
        state.PauseTiming();
        if (hit.isValid())
            state.SkipWithError("unexpected hit");
        memory = residentBytes() - before;
        texts.clear();
        table = StringTable();
        state.ResumeTiming();
    }
    state.counters["memory_MB"] = double(memory) / 1e6;
    state.counters["memory_per_file_size"] = double(memory) / double(data.size);
}

// Wall-clock time: reading and writing wait for the disk, not only for the processor. The
// processor time is the whole process's, since large files are read and written by two threads.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Parse)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(FreeTable)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(SaveOneSongEdited)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(EncodeDecoded)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(FirstSearchAfterLoad)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

BENCHMARK_MAIN();
