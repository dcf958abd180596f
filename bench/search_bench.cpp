// The song list search and the optimal column widths on a 10,000-song database: "Hledat" in
// the song texts and in all columns with the only hit in the last song, "Další" to the next
// song and within one song, against a plain memchr scan of the same UTF-16 song texts.
#include "SongDatabaseGenerator.h"
#include "database/SongListColumns.h"
#include "database/SongSearch.h"
#include "platform/StringTable.h"

#include <QFont>
#include <QFontMetrics>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int SongCount = 10'000;
constexpr int TextColumn = 8;
const QString Needle = QStringLiteral("zvonkohra");

struct Fixture {
    Fixture() : table(generatedSongDatabase(SongCount)) {
        const int last = table.rowCount() - 1;
        // The only hit: inside a lyric line of the last song, split by a chord mark.
        table.setCell(TextColumn, last,
                      table.cell(TextColumn, last) + QStringLiteral("\r\nzvon[C]kohra zní"));
        // For "Další": two consecutive songs in the middle hold another word.
        table.setCell(TextColumn, 5000,
                      table.cell(TextColumn, 5000) + QStringLiteral(" kolovrátek"));
        table.setCell(TextColumn, 5001,
                      table.cell(TextColumn, 5001) + QStringLiteral(" kolovrátek"));
        table.setCell(TextColumn, 7000,
                      QStringLiteral("kolovrátek ") + table.cell(TextColumn, 7000) +
                          QStringLiteral(" kolovrátek"));
        for (int r = 1; r < table.rowCount(); ++r) {
            rows.append(r);
            textBytes += table.cell(TextColumn, r).size() * 2;
        }
    }
    StringTable table;
    QVector<int> rows;
    qint64 textBytes = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Shown rows as the controller builds them for each search (no filter).
QVector<int> shownRows() {
    QVector<int> rows;
    rows.reserve(SongCount);
    for (int r = 1; r <= SongCount; ++r)
        rows.append(r);
    return rows;
}

// The yardstick: memchr over every song text's UTF-16 bytes for a byte that is not there.
void MemchrYardstick(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        int found = 0;
        for (int r : f.rows) {
            const QString& text = f.table.cell(TextColumn, r);
            found += std::memchr(text.constData(), 0x7F, size_t(text.size()) * 2) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * f.textBytes);
}
BENCHMARK(MemchrYardstick)->Unit(benchmark::kMillisecond);

// The kept search texts, as the song list keeps them: made by the first search (below) and
// only read afterwards.
SongSearch::SongSearchTexts& keptTexts() {
    static SongSearch::SongSearchTexts texts;
    return texts;
}

void FindSongText(benchmark::State& state) {
    const Fixture& f = fixture();
    const SongSearch::Field field{SongSearch::Field::SongText, TextColumn};
    SongSearch::find(f.table, shownRows(), Needle, field, 0, 0, &keptTexts());
    for (auto _ : state) {
        const SongSearch::Hit hit =
            SongSearch::find(f.table, shownRows(), Needle, field, 0, 0, &keptTexts());
        if (hit.gridRow != SongCount)
            state.SkipWithError("wrong hit");
    }
    state.SetBytesProcessed(state.iterations() * f.textBytes);
}
BENCHMARK(FindSongText)->Unit(benchmark::kMillisecond);

// The first search after a load: every song text is folded (and kept).
void FindSongTextFirst(benchmark::State& state) {
    const Fixture& f = fixture();
    const SongSearch::Field field{SongSearch::Field::SongText, TextColumn};
    for (auto _ : state) {
        SongSearch::SongSearchTexts texts;
        const SongSearch::Hit hit =
            SongSearch::find(f.table, shownRows(), Needle, field, 0, 0, &texts);
        if (hit.gridRow != SongCount)
            state.SkipWithError("wrong hit");
        state.PauseTiming(); // freeing the texts is not part of the search
        texts.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.textBytes);
}
BENCHMARK(FindSongTextFirst)->Unit(benchmark::kMillisecond);

// Without kept texts (the command line's search): each song text is folded into one buffer.
void FindSongTextUnkept(benchmark::State& state) {
    const Fixture& f = fixture();
    const SongSearch::Field field{SongSearch::Field::SongText, TextColumn};
    for (auto _ : state) {
        const SongSearch::Hit hit = SongSearch::find(f.table, shownRows(), Needle, field);
        if (hit.gridRow != SongCount)
            state.SkipWithError("wrong hit");
    }
    state.SetBytesProcessed(state.iterations() * f.textBytes);
}
BENCHMARK(FindSongTextUnkept)->Unit(benchmark::kMillisecond);

void FindAllColumns(benchmark::State& state) {
    const Fixture& f = fixture();
    const SongSearch::Field field{SongSearch::Field::AllColumns, -1};
    SongSearch::find(f.table, shownRows(), Needle, field, 0, 0, &keptTexts());
    for (auto _ : state) {
        const SongSearch::Hit hit =
            SongSearch::find(f.table, shownRows(), Needle, field, 0, 0, &keptTexts());
        if (hit.gridRow != SongCount)
            state.SkipWithError("wrong hit");
    }
    state.SetBytesProcessed(state.iterations() * f.textBytes);
}
BENCHMARK(FindAllColumns)->Unit(benchmark::kMillisecond);

// "Další" from a hit to the next song that holds the word.
void NextToTheFollowingSong(benchmark::State& state) {
    const Fixture& f = fixture();
    const SongSearch::Field field{SongSearch::Field::SongText, TextColumn};
    const SongSearch::Hit first{4999, 5000, TextColumn};
    for (auto _ : state) {
        const SongSearch::Hit hit = SongSearch::findNext(
            f.table, shownRows(), QStringLiteral("kolovrátek"), field, first, &keptTexts());
        if (hit.gridRow != 5001)
            state.SkipWithError("wrong hit");
    }
}
BENCHMARK(NextToTheFollowingSong)->Unit(benchmark::kMillisecond);

// "Další" within the current song (the editor moves to the next occurrence).
void NextWithinTheSong(benchmark::State& state) {
    const Fixture& f = fixture();
    const QString& text = f.table.cell(TextColumn, 7000);
    for (auto _ : state) {
        const SongSearch::TextHit hit =
            SongSearch::findInSongText(text, QStringLiteral("kolovrátek"), 1);
        if (!hit.isValid())
            state.SkipWithError("no hit");
    }
}
BENCHMARK(NextWithinTheSong)->Unit(benchmark::kMillisecond);

void OptimalWidths(benchmark::State& state) {
    const Fixture& f = fixture();
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 8));
    for (auto _ : state) {
        const QVector<int> widths = SongList::songWidths(
            SongList::Optimal, f.table,
            [&metrics](const QString& s) { return metrics.horizontalAdvance(s); }, QString(),
            [&](QChar ch) { return metrics.horizontalAdvance(ch); });
        benchmark::DoNotOptimize(widths);
    }
}
BENCHMARK(OptimalWidths)->Unit(benchmark::kMillisecond);

} // namespace
