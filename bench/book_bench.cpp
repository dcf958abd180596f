// A song book of 1,000 generated songs as the print preview builds it (collection through the
// song renderer, pagination with contents, contents pages, header and footer, vector PDF),
// against the C song-book formatter chordii plus ps2pdf on the same songs as ChordPro text.
#include "SongDatabaseGenerator.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "print/BookCollector.h"
#include "print/BookPages.h"
#include "print/PageExport.h"
#include "view/RenderLooks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 1,000 songs; LYRAVOX_BOOK_SONGS chooses another count for a quick look.
int songCount() {
    const int chosen = qEnvironmentVariableIntValue("LYRAVOX_BOOK_SONGS");
    return chosen > 0 ? chosen : 1000;
}

class SilentHost : public BookCollectorHost {
public:
    void songCollected(int, int) override {}
    bool abortRequested() override { return false; }
};

// The PDF writer of the command-line book, counting the pages it is given.
class CountingPdf : public PageSink {
public:
    QPainter& beginPage(QSize size) override {
        ++pages;
        return m_pdf.beginPage(size);
    }
    void endPage() override { m_pdf.endPage(); }
    QByteArray finish() { return m_pdf.finish(); }
    int pages = 0;

private:
    PageExport::PdfPages m_pdf;
};

QList<QStringList> records() {
    static const QList<QStringList> all = [] {
        const StringTable table = generatedSongDatabase(songCount());
        QList<QStringList> rows;
        for (int r = 1; r < table.rowCount(); ++r)
            rows.append(table.row(r));
        return rows;
    }();
    return all;
}

void BM_BookPdf(benchmark::State& state) {
    const QList<QStringList> songs = records();
    BookInput input;
    input.look = *RenderLooks::builtin("ZP1");
    input.setup = PageSetup::fromLook(input.look);
    input.askWidth = false;
    const BookLayout layout = BookLayout::fromLook(input.look);
    qsizetype pages = 0, bytes = 0;
    // Seconds of each phase (wall clock), to see where the time goes; the second phase lays
    // the book out and paints its pages, contents pages, header and footer into the PDF.
    double collect = 0, paint = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        SilentHost host;
        BookCollection book = NacteniRXdoPrint(songs, input, host);
        collect += clock.nsecsElapsed() / 1e9;
        clock.restart();
        CountingPdf pdf;
        paintBook(std::move(book.document), layout, true, pdf);
        const QByteArray written = pdf.finish();
        paint += clock.nsecsElapsed() / 1e9;
        pages = pdf.pages;
        bytes = written.size();
        // LYRAVOX_BOOK_PDF names a file to keep the book in, to look at its pages.
        const QString keep = qEnvironmentVariable("LYRAVOX_BOOK_PDF");
        if (!keep.isEmpty())
            PageExport::writeFile(keep, written, nullptr);
    }
    state.counters["pages"] = double(pages);
    state.counters["MB"] = bytes / 1e6;
    state.counters["collect_s"] = collect;
    state.counters["paginate_pdf_s"] = paint;
}
BENCHMARK(BM_BookPdf)->Unit(benchmark::kSecond)->Iterations(1);

// The same songs as ChordPro ("[C]" chords inline are ChordPro's own notation).
QByteArray chordPro() {
    QByteArray text;
    for (const QStringList& song : records()) {
        text += "{new_song}\n{title: " + song[column(SongColumn::Name)].toUtf8() + "}\n";
        text += "{subtitle: " + song[column(SongColumn::Artist)].toUtf8() + "}\n";
        text += song[column(SongColumn::DB)].toUtf8().replace("\r\n", "\n") + "\n";
    }
    return text;
}

void BM_ChordiiPs2pdf(benchmark::State& state) {
    const QString chordii = QStandardPaths::findExecutable("chordii");
    const QString ps2pdf = QStandardPaths::findExecutable("ps2pdf");
    if (chordii.isEmpty() || ps2pdf.isEmpty()) {
        state.SkipWithError("chordii or ps2pdf not installed (tools/setup.sh)");
        return;
    }
    QTemporaryDir folder;
    QFile source(folder.filePath("book.cho"));
    source.open(QIODevice::WriteOnly);
    source.write(chordPro());
    source.close();
    for (auto _ : state) {
        QProcess::execute(chordii, {"-o", folder.filePath("book.ps"), source.fileName()});
        QProcess::execute(ps2pdf, {folder.filePath("book.ps"), folder.filePath("book.pdf")});
    }
}
BENCHMARK(BM_ChordiiPs2pdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
