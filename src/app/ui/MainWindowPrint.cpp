// The main window's printing commands: the song book of the selected songs (`Tisk`, collected
// with progress and "Přerušit" in the long-run bar, then shown in the print preview
// window), printing the shown song, the page setup of the look and the PDF and RTF exports of
// the shown song.
#include "platform/ui/LongRun.h"
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "database/ui/SongRecordsController.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PageViewController.h"
#include "database/SongDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfWriter.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/BookCollector.h"
#include "print/PageExport.h"
#include "print/PageSetupCommand.h"
#include "print/PreviewSettings.h"
#include "print/PrintJob.h"
#include "print/PrintView.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"
#include "view/RenderSources.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr int PdfFilter = 100080022;
constexpr int RtfFilter = 100080024;
constexpr int CannotWrite = 100001600;

// Runs one collection as a long run of the main window (progress, abort, controls disabled).
class BookCollectionRun : public LongRun, public BookCollectorHost {
public:
    using LongRun::LongRun;
    void songCollected(int done, int) override { step(done); }
    bool abortRequested() override { return LongRun::abortRequested(); }
};

QString chooseFile(const QString& folder, const QString& name, int filter, const QString& suffix) {
    FileDialogRequest request;
    request.directory = ProgramFolder::path(folder);
    request.fileName = name;
    request.filter = NM(filter);
    request.defaultSuffix = suffix;
    return Dialogs::instance().saveFileName(request);
}

void writeOrReport(const QString& path, const QByteArray& bytes) {
    QString error;
    if (!PageExport::writeFile(path, bytes, &error))
        Dialogs::instance().message(
            QString(), NM(CannotWrite) + " " + QDir::toNativeSeparators(path), MsgType::Error);
}

// The shown song's pages as the print view lays them out (no header or footer drawn), with
// its page breaks.
QList<Page> songPages(const QTextDocument& document, const Look& look, const QString& settingsPath,
                      const QList<int>& pageBreakLines) {
    return printViewPages(document, printViewLayout(look, PreviewSettings::load(settingsPath)),
                          pageBreakLines)
        .pages;
}

} // namespace

void TForm1::wirePrinting() {
    m_actions->connectCommand("Pisne_HromadnyTisk", this, [this] { Tisk(); });
    // The song's printed pages, or the page of the page view as shown; as text or as pictures.
    const struct {
        const char* command;
        bool pictures;
        bool pageView;
    } pdfExports[] = {{"Pisne_Export_PDF", false, false},
                      {"Pisne_Export_PDF_BMP", true, false},
                      {"Pisne_Export_PDF_Nahled", false, true},
                      {"Pisne_Export_PDF_BMP_Nahled", true, true}};
    for (const auto& e : pdfExports)
        m_actions->connectCommand(e.command, this,
                                  [this, e] { exportSongPdf(e.pictures, e.pageView); });
    m_actions->connectCommand("Pisne_Export_RTF", this, [this] { UlozitdoRTF(); });
    // `TiskPisne`: the shown song's pages, as the print view lays them out, on a printer.
    auto* printer = new PagePrinter(ProgramFolder::path("PRINT"), this);
    m_actions->connectCommand("Pisne_Tisk_Pisne", this, [this, printer] {
        StopAutoScroll();
        const QTextDocument* song = m_songPage->document();
        if (!song)
            return; // no song shown
        const QString name = m_songPage->shown().record.value(column(SongColumn::Name));
        printer->print(songPages(*song, look(), m_settingsPath,
                                 m_songPage->pageLayout().newPageLines()),
                       name);
    });
    m_actions->connectCommand("Vzhled_NastaveniStranky", this,
                              [this] { Vzhled_NastaveniStranky(*m_lookOwner); });
}

// Printing and exporting stop automatic scrolling first.
void TForm1::Tisk() {
    StopAutoScroll();
    QList<QStringList> songs;
    for (int row : m_records->selectedSongRows())
        songs.append(songTable().row(row));
    if (songs.isEmpty()) {
        Dialogs::instance().message(QString(), NM(BookTexts::NoSongSelected), MsgType::Information);
        return;
    }
    BookInput input;
    input.look = look();
    input.settings = RenderSettings::load(m_settingsPath);
    input.setup = PageSetup::fromLook(input.look);
    input.songKeyList = SongKeyListSettings::load(m_settingsPath);
    input.programFolder = ProgramFolder::root();
    const ImageFolderPictures pictures(input.programFolder);
    input.songPictures = &pictures;
    BookCollection book;
    {
        BookCollectionRun run(longRunPlace());
        run.start(int(songs.size()));
        book = NacteniRXdoPrint(songs, input, run);
    }
    PrintJob job;
    job.layout = BookLayout::fromLook(look());
    job.setDocument(std::move(book.document), std::move(book.songKeyList));
    TForm11 preview(job, ProgramFolder::root(), this);
    preview.setLookOwner(m_lookOwner.get());
    preview.exec();
    if (preview.settingsChanged())
        saveLookAndRender(*m_lookOwner);
    else
        Refresh();
}

void TForm1::exportSongPdf(bool pictures, bool pageView) {
    StopAutoScroll();
    const QTextDocument* song = m_songPage->document();
    const PageView& page = *m_songPage->pageView();
    if (!song || (pageView && page.page().size.isEmpty()))
        return; // no song shown: no pages
    const QString name = m_songPage->shown().record.value(column(SongColumn::Name));
    const QString path = chooseFile("PRINT", name + ".pdf", PdfFilter, "pdf");
    if (path.isEmpty())
        return;
    const QList<::Page> pages =
        pageView ? QList<::Page>{page.page()}
                 : songPages(*song, look(), m_settingsPath, m_songPage->pageLayout().newPageLines());
    writeOrReport(path,
                  pictures ? PageExport::imagePdf(pages, 150, name) : PageExport::pdf(pages, name));
}

void TForm1::UlozitdoRTF() {
    StopAutoScroll();
    const QTextDocument* song = m_songPage->document();
    if (!song)
        return; // no song shown
    const QString name = m_songPage->shown().record.value(column(SongColumn::Name));
    const QString path = chooseFile("RTF", name + ".rtf", RtfFilter, "rtf");
    if (!path.isEmpty())
        writeOrReport(path, toRtf(*song));
}
