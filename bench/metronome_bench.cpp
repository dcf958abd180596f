// The metronome's click track: the cost of one second of audio pulled in the 10 ms requests a
// sound output makes (the live metronome's load on its output thread), at a slow and the
// fastest tempo. One iteration is one second of sound; "audio_seconds" counts the seconds of
// sound made per second of CPU time.
#include "audio/MetronomeSource.h"

#include <QVector>
#include <benchmark/benchmark.h>

namespace {

void MetronomeOneSecond(benchmark::State& state) {
    MetronomeSettings settings;
    settings.bpm = int(state.range(0));
    settings.noteIndex = int(state.range(1));
    MetronomeSource source(settings);
    constexpr qint64 request = MetronomeSource::sampleRate / 100;
    QVector<qint16> buffer(2 * request);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(source.pull(buffer.data(), request));
        benchmark::ClobberMemory();
    }
    // Each iteration is one second of sound: its time is the share of one core
    // (10 us per iteration = 0.001 %).
    state.counters["audio_seconds"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(MetronomeOneSecond)->Args({60, 2})->Args({300, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
