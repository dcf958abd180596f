/*
 * The main window's print commands. Each one stops automatic scrolling and asks the host for what
 * it needs. The song commands take a snapshot of the shown song (document, page-break lines,
 * name). They then print it through a kept PagePrinter, or export it to PDF or RTF through a save
 * dialog and writeOrReport. Tisk collects the selected song records into a BookCollection under a
 * long run and shows it in the modal TForm11 preview. Afterwards it either saves the look and
 * renders, when the preview changed layout settings, or just renders again.
 */
#include "print/ui/PrintCommands.h"

#include "database/SongDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfWriter.h"
#include "platform/ui/LongRun.h"
#include "print/BookCollector.h"
#include "print/PageExport.h"
#include "print/PageSetupCommand.h"
#include "print/PreviewSettings.h"
#include "print/PrintJob.h"
#include "print/PrintView.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"
#include "view/RenderSources.h"
#include "view/SongRender.h"

#include <QDir>
#include <QTextDocument>

namespace {

constexpr int PdfFilter = 100080022;
constexpr int RtfFilter = 100080024;
constexpr int CannotWrite = 100001600;

// Runs one collection as a long run of the main window (progress, abort, controls disabled).
class BookCollectionRun : public LongRun, public BookCollectorHost {
public:
    using LongRun::LongRun;
    // Each collected song becomes one step of the run; the total was given to start() before
    // collecting.
    void songCollected(int done, int) override { step(done); }
    // Both bases declare abortRequested; this answers the collector with the long run's own abort
    // state, so "Přerušit" stops the collection.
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

// Only a message with the native path is shown; the error text from writeFile is not used, and
// nothing is returned to the caller.
void writeOrReport(const QString& path, const QByteArray& bytes) {
    QString error;
    if (!PageExport::writeFile(path, bytes, &error))
        Dialogs::instance().message(
            QString(), NM(CannotWrite) + " " + QDir::toNativeSeparators(path), MsgType::Error);
}

} // namespace

PrintCommands::PrintCommands(PrintCommandsHost& host, const QString& settingsFile)
    : m_host(host), m_settingsFile(settingsFile),
      m_printer(std::make_unique<PagePrinter>(ProgramFolder::path("PRINT"), nullptr)) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::connectCommands(const CommandConnector& connect) {
    connect("Pisne_HromadnyTisk", [this] { Tisk(); });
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
        connect(e.command, [this, e] { exportSongPdf(e.pictures, e.pageView); });
    connect("Pisne_Export_RTF", [this] { UlozitdoRTF(); });
    connect("Pisne_Tisk_Pisne", [this] { TiskPisne(); });
    connect("Vzhled_NastaveniStranky", [this] { Vzhled_NastaveniStranky(m_host.lookOwner()); });
}

void PrintCommands::Tisk() {
    m_host.stopAutoScroll();
    const QList<QStringList> songs = m_host.selectedSongRecords();
    if (songs.isEmpty()) {
        Dialogs::instance().message(QString(), NM(BookTexts::NoSongSelected), MsgType::Information);
        return;
    }
    LookOwner& owner = m_host.lookOwner();
    BookInput input;
    input.look = owner.look();
    input.settings = RenderSettings::load(m_settingsFile);
    input.setup = PageSetup::fromLook(input.look);
    input.songKeyList = SongKeyListSettings::load(m_settingsFile);
    input.programFolder = ProgramFolder::root();
    // Lives on this stack frame while input holds only its address, so the collection must finish
    // before the function returns.
    const ImageFolderPictures pictures(input.programFolder);
    input.songPictures = &pictures;
    BookCollection book;
    {
        BookCollectionRun run(m_host.longRunPlace());
        run.start(int(songs.size()));
        book = NacteniRXdoPrint(songs, input, run);
    }
    PrintJob job;
    job.layout = BookLayout::fromLook(owner.look());
    // The document and key list are moved into the job; book is not used afterwards.
    job.setDocument(std::move(book.document), std::move(book.songKeyList));
    TForm11 preview(job, ProgramFolder::root(), m_host.dialogParent());
    preview.setLookOwner(&owner);
    preview.exec();
    // Only a preview that changed layout settings saves the look; otherwise the current song is
    // just drawn again.
    if (preview.settingsChanged())
        saveLookAndRender(owner);
    else
        m_host.render();
}

void PrintCommands::TiskPisne() {
    m_host.stopAutoScroll();
    const ShownSong song = shownSong();
    if (!song.document)
        return; // no song shown
    m_printer->print(songPages(song), song.name);
}

void PrintCommands::exportSongPdf(bool pictures, bool pageView) {
    m_host.stopAutoScroll();
    const ShownSong song = shownSong();
    const Page shownPage = m_host.pageViewPage();
    // In page-view mode an empty page size means the page view shows nothing, so there is nothing
    // to export.
    if (!song.document || (pageView && shownPage.size.isEmpty()))
        return; // no song shown: no pages
    const QString path = chooseFile("PRINT", song.name + ".pdf", PdfFilter, "pdf");
    if (path.isEmpty())
        return;
    // The page view's page is exported as shown, while the other mode paginates the song anew in
    // the print view layout.
    const QList<Page> pages = pageView ? QList<Page>{shownPage} : songPages(song);
    writeOrReport(path, pictures ? PageExport::imagePdf(pages, 150, song.name)
                                 : PageExport::pdf(pages, song.name));
}

void PrintCommands::UlozitdoRTF() {
    m_host.stopAutoScroll();
    const ShownSong song = shownSong();
    if (!song.document)
        return; // no song shown
    const QString path = chooseFile("RTF", song.name + ".rtf", RtfFilter, "rtf");
    if (!path.isEmpty())
        writeOrReport(path, toRtf(*song.document));
}

PrintCommands::ShownSong PrintCommands::shownSong() const {
    const RenderResult& shown = m_host.shownSong();
    // Copies the shared document pointer, the page-break lines and the name column, so a render
    // during a file dialog leaves this snapshot unchanged.
    return {shown.document, shown.newPageLines, shown.record.value(column(SongColumn::Name))};
}

QList<Page> PrintCommands::songPages(const ShownSong& song) const {
    // The preview settings are read from the settings file on each call, so the latest saved
    // print-view options apply.
    const BookLayout layout =
        printViewLayout(m_host.lookOwner().look(), PreviewSettings::load(m_settingsFile));
    return printViewPages(*song.document, layout, song.pageBreakLines).pages;
}
