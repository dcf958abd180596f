// Start-up of the program up to the first shown main window, with a 10,000-song database as
// the current database, and the memory that start-up takes.
#include "SongDatabaseGenerator.h"
#include "app/ui/MainWindow.h"
#include "database/SongDatabase.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Resident memory of the process in bytes.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * 4096;
}

// A program folder whose settings name a generated 10,000-song database.
struct ProgramFolderFixture {
    ProgramFolderFixture() {
        QDir(folder.path()).mkpath(QStringLiteral("SETTINGS"));
        QDir(folder.path()).mkpath(QStringLiteral("DATABASE"));
        ProgramFolder::setRoot(folder.path());
        if (!KontrolaNastaveni(SettingsFile::path()))
            qFatal("cannot create the settings");
        WriteStringC(SettingsFile::path(), "Nastaveni", "Databaze", "Velka.db2");
        const QString path = ProgramFolder::path("DATABASE", "Velka.db2");
        QString error;
        if (!SongDatabase::save(path, generatedSongDatabase(10'000), &error))
            qFatal("%s", qPrintable(error));
        fileSize = QFileInfo(path).size();
    }
    QTemporaryDir folder;
    qint64 fileSize = 0;
};

void StartupToFirstShownWindow(benchmark::State& state) {
    static ProgramFolderFixture fixture;
    qint64 memory = 0;
    int undecoded = 0;
    for (auto _ : state) {
        state.PauseTiming();
#if defined(__GLIBC__)
        malloc_trim(0); // measure from a heap handed back to the system, as at program start
#endif
        const qint64 before = residentBytes();
        state.ResumeTiming();
        TForm1 window;
        window.show();
        QApplication::processEvents();
        if (window.songTable().rowCount() != 10'001)
            state.SkipWithError("the database was not loaded");
        if (memory == 0) {
            memory = residentBytes() - before;
            // How many song texts start-up left undecoded (held as the UTF-8 read).
            const StringTable& songs = window.songTable();
            const int textColumn = column(SongColumn::DB);
            for (int r = 1; r < songs.rowCount(); ++r)
                undecoded += !songs.pendingUtf8(textColumn, r).isEmpty();
        }
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fixture.fileSize) / 1e6;
    state.counters["memory_MB"] = double(memory) / 1e6;
    state.counters["memory_per_file_size"] = double(memory) / double(fixture.fileSize);
    state.counters["song_texts_undecoded"] = undecoded;
}

BENCHMARK(StartupToFirstShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
