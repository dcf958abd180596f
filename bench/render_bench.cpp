// Rendering one song as `Refresh` does (the renderer only, no window): a typical song of 40
// lines and 60 chords above the lyrics, the longest template song, and the typical song with
// chords inline.
#include "database/GridReader.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "settings/BuiltinResources.h"
#include "view/RenderLooks.h"
#include "view/SongRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Ten verses of four lines (one empty line between them), six chords in each verse line
// pair: 40 lyric lines, 60 chords, labels, a note and a highlighted refrain.
QString typicalSong() {
    const QStringList chords{"C", "Ami", "F", "G7", "Dmi", "E"};
    QStringList lines{"", "<Note1:Capo 2, easy strumming>", ""};
    int chord = 0;
    for (int verse = 0; verse < 10; ++verse) {
        for (int line = 0; line < 4; ++line) {
            QString text = line == 0 ? QStringLiteral("<Label:%1>").arg(verse + 1) : QString();
            const bool withChords = line % 2 == 0;
            const QStringList words{"Ráno", "když", "je", "venku", "šero", "a", "město", "spí"};
            for (int w = 0; w < words.size(); ++w) {
                if (withChords && w % 3 == 0 && chord < 60)
                    text += "[" + chords[chord++ % chords.size()] + "]";
                text += words[w] + " ";
            }
            if (verse == 4)
                text = "<HighLight:" + text + ">";
            lines << text;
        }
        lines << "";
    }
    return lines.join("\r\n");
}

RenderInput inputFor(const QString& songText) {
    RenderInput input;
    input.look = *RenderLooks::builtin("ZP1");
    input.record = QStringList(SongColumnCount, QString());
    input.record[column(SongColumn::Name)] = "Ranní káva";
    input.record[column(SongColumn::Artist)] = "Kapela";
    input.record[column(SongColumn::Evaluation)] = "4";
    input.record[column(SongColumn::DB)] = songText;
    return input;
}

QString longestTemplateSong() {
    StringTable songs;
    QString error;
    GridReader::read(*BuiltinResources::bytes("VZOROVADB"), "VZOROVADB", &songs, &error);
    QString longest;
    for (int row = 1; row < songs.rowCount(); ++row) {
        const QString text = songs.cell(column(SongColumn::DB), row);
        if (text.size() > longest.size())
            longest = text;
    }
    return longest;
}

void run(benchmark::State& state, const RenderInput& input) {
    qsizetype chords = 0;
    for (auto _ : state) {
        RenderResult result = renderSong(input);
        chords = result.chords.size();
        benchmark::DoNotOptimize(result.document.get());
    }
    state.counters["chords"] = double(chords);
}

void RenderTypicalSong(benchmark::State& state) {
    run(state, inputFor(typicalSong()));
}
BENCHMARK(RenderTypicalSong)->Unit(benchmark::kMillisecond);

void RenderTypicalSongInline(benchmark::State& state) {
    RenderInput input = inputFor(typicalSong());
    input.look.setFlag("Check2", true);
    run(state, input);
}
BENCHMARK(RenderTypicalSongInline)->Unit(benchmark::kMillisecond);

void RenderLongestTemplateSong(benchmark::State& state) {
    run(state, inputFor(longestTemplateSong()));
}
BENCHMARK(RenderLongestTemplateSong)->Unit(benchmark::kMillisecond);

} // namespace
