// The metronome's click track: the cost of one second of audio pulled in the 10 ms requests a
// sound output makes (the live metronome's load on its output thread), at a slow and the
// fastest tempo. The counter "core_percent" is the share of one core the metronome takes.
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
    // Each iteration is one second of sound: its time over one second is the core share.
    state.counters["core_percent"] =
        benchmark::Counter(double(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(MetronomeOneSecond)->Args({60, 2})->Args({300, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
