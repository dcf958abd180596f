// Transposing every song of a 10,000-song database by one semitone step (chords, bass notes
// and tones), on plain text as the editor and lyravox-cli do, and on the song view's document
// for a sample; and one long text of 256 KB to 2 MB, to show that the time grows linearly with
// the length of the text.
#include "SongDatabaseGenerator.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "songtext/Transposer.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

const StringTable& songs() {
    static const StringTable table = generatedSongDatabase(10'000);
    return table;
}

void TransposeDatabasePlainText(benchmark::State& state) {
    const StringTable& table = songs();
    const StepNames names(1);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (int row = 1; row < table.rowCount(); ++row) {
            const QString& text = table.cell(column(SongColumn::DB), row);
            bytes += text.size() * 2;
            benchmark::DoNotOptimize(transposeStep(text, TransposeDirection::Up, names, true));
        }
    }
    state.counters["songs_per_s"] = benchmark::Counter(
        double(table.rowCount() - 1) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(TransposeDatabasePlainText)->Unit(benchmark::kMillisecond);

// One text of at least `kilobytes` KB of UTF-8: the generated songs one after another.
QString longText(qint64 kilobytes) {
    const StringTable& table = songs();
    QString text;
    qint64 bytes = 0;
    for (int row = 1; bytes < kilobytes * 1024; row = row % (table.rowCount() - 1) + 1) {
        const QString& song = table.cell(column(SongColumn::DB), row);
        text += song;
        bytes += song.toUtf8().size();
    }
    return text;
}

void TransposeLongText(benchmark::State& state) {
    const QString text = longText(state.range(0));
    const StepNames names(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(transposeStep(text, TransposeDirection::Up, names, true));
    state.SetBytesProcessed(qint64(state.iterations()) * text.toUtf8().size());
}
BENCHMARK(TransposeLongText)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// The song view: the text is already in the document; the step finds, selects and replaces.
void TransposeSongViewDocument(benchmark::State& state) {
    const StringTable& table = songs();
    const StepNames names(1);
    const int sample = 500;
    QTextDocument document;
    int row = 1;
    for (auto _ : state) {
        state.PauseTiming();
        document.setPlainText(table.cell(column(SongColumn::DB), row));
        row = row % sample + 1;
        state.ResumeTiming();
        transposeStep(document, TransposeDirection::Up, names, true);
    }
    state.counters["songs_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TransposeSongViewDocument)->Unit(benchmark::kMicrosecond);

} // namespace
