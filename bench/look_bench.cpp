// Reading a look back from its file before every rendering, and saving it after an edit.
#include "platform/ProgramFolder.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "settings/LookKeys.h"
#include "settings/ProtectedIni.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder holding one look file made from the built-in plain look.
struct LookFolder {
    LookFolder() {
        QDir(folder.path()).mkpath(QStringLiteral("LYRAVOX"));
        ProgramFolder::setRoot(folder.path());
        if (!SaveResourceAsFile(QStringLiteral("ZP1"), LookFile::path(name)))
            qFatal("cannot create the look file");
        Look look;
        NactiVzhled(look, name);
        UlozVzhled(look, name); // as the program leaves it after the first edit
    }
    QTemporaryDir folder;
    const QString name = QStringLiteral("Bench.zp");
};

LookFolder& fixture() {
    static LookFolder f;
    return f;
}

// What a rendering does: one decipher and parse of the whole file.
void BM_LoadLook(benchmark::State& state) {
    Look look;
    for (auto _ : state)
        benchmark::DoNotOptimize(NactiVzhled(look, fixture().name));
}
BENCHMARK(BM_LoadLook)->Unit(benchmark::kMicrosecond);

// The same values read one key at a time through the settings store (one decipher per key),
// for comparison.
void BM_LoadLookPerKey(benchmark::State& state) {
    const QString file = LookFile::path(fixture().name);
    for (auto _ : state)
        for (const auto& key : LookKeys::all())
            benchmark::DoNotOptimize(
                ReadStringC(file, LookKeys::Section, key.name, key.readDefault));
}
BENCHMARK(BM_LoadLookPerKey)->Unit(benchmark::kMicrosecond);

// An edit: the whole look written once through a save file.
void BM_SaveLook(benchmark::State& state) {
    Look look;
    NactiVzhled(look, fixture().name);
    for (auto _ : state)
        benchmark::DoNotOptimize(UlozVzhled(look, fixture().name));
}
BENCHMARK(BM_SaveLook)->Unit(benchmark::kMicrosecond);

} // namespace
