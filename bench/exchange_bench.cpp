// The XML song file of a 10,000-song database of realistic Czech song texts: the export (the
// document built and written) and the import (read, parsed and turned into import rows), by the
// reader of the program's own layout and by QXmlStreamReader alone.
#include "SongDatabaseGenerator.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongImport.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    Fixture() : table(generatedSongDatabase(10'000)) {
        for (int row = 1; row < table.rowCount(); ++row)
            rows.append(row);
        path = folder.filePath(QStringLiteral("songs.xml"));
        if (!XmlSongExport::document(table, rows, {}).save(path))
            qFatal("cannot write %s", qPrintable(path));
    }
    QTemporaryDir folder;
    StringTable table;
    QList<int> rows;
    QString path;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_XmlExport(benchmark::State& state) {
    Fixture& f = fixture();
    const QString out = f.folder.filePath(QStringLiteral("out.xml"));
    for (auto _ : state) {
        const bool saved = XmlSongExport::document(f.table, f.rows, {}).save(out);
        benchmark::DoNotOptimize(saved);
    }
    state.counters["MB"] = double(QFileInfo(out).size()) / 1e6;
}
BENCHMARK(BM_XmlExport)->Unit(benchmark::kMillisecond);

void BM_XmlImport(benchmark::State& state) {
    Fixture& f = fixture();
    qsizetype songs = 0;
    for (auto _ : state) {
        const XmlImportResult result = XmlSongImport::readFile(f.path, {}, false);
        songs = result.rows.size();
        benchmark::DoNotOptimize(songs);
    }
    state.counters["songs"] = double(songs);
}
BENCHMARK(BM_XmlImport)->Unit(benchmark::kMillisecond);

// The same file read by QXmlStreamReader alone, as every file not in the program's own layout is.
void BM_XmlImportStreamReader(benchmark::State& state) {
    Fixture& f = fixture();
    qsizetype songs = 0;
    for (auto _ : state) {
        const XmlImportResult result = XmlSongImport::readFile(f.path, {}, false, nullptr, {},
                                                               XmlSongImport::Parser::StreamReader);
        songs = result.rows.size();
        benchmark::DoNotOptimize(songs);
    }
    state.counters["songs"] = double(songs);
}
BENCHMARK(BM_XmlImportStreamReader)->Unit(benchmark::kMillisecond);

// The import of a foreign file with "Opravit tagy." on: the tag repair and label conversion.
void BM_XmlImportRepair(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const XmlImportResult result = XmlSongImport::readFile(f.path, {}, true);
        benchmark::DoNotOptimize(result.rows.size());
    }
}
BENCHMARK(BM_XmlImportRepair)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
