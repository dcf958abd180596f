// The main window's printing commands: the song book of the selected songs (`Tisk`, collected
// with progress in ProgressBar1 and "Přerušit" Button7, then shown in the print preview
// window) and the PDF and RTF exports of the shown song.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/SongDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfWriter.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/BookCollector.h"
#include "print/PageExport.h"
#include "print/PrintJob.h"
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

// Runs one collection: progress and abort through the main window's bottom bar, with the
// grids, menus and toolbar disabled, and closing the window turned into an abort.
class BookCollectionRun : public QObject, public BookCollectorHost {
public:
    explicit BookCollectionRun(TForm1& window) : m_window(window) {
        m_window.installEventFilter(this);
        connect(m_window.Button7, &QPushButton::clicked, this, [this] { m_abort = true; });
        for (QWidget* w : controls())
            w->setEnabled(false);
        m_window.Button7->setEnabled(true);
    }
    ~BookCollectionRun() override {
        m_window.removeEventFilter(this);
        for (QWidget* w : controls())
            w->setEnabled(true);
        m_window.ProgressBar1->hide();
        m_window.Button7->hide();
    }
    void start(int total) {
        m_window.ProgressBar1->setRange(0, total);
        m_window.ProgressBar1->setValue(0);
        m_window.ProgressBar1->show();
        m_window.Button7->show();
    }
    void songCollected(int done, int) override {
        m_window.ProgressBar1->setValue(done);
        QApplication::processEvents();
    }
    bool abortRequested() override { return m_abort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Close) {
            m_abort = true; // the collection stops after the current song; the window stays
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QList<QWidget*> controls() const {
        return {m_window.AdvStringGrid1, m_window.AdvStringGrid2, m_window.ActionMainMenuBar1,
                m_window.Panel13, m_window.ComboBox6};
    }
    TForm1& m_window;
    bool m_abort = false;
};

// The selected songs of the song list in the order shown, top to bottom.
QList<QStringList> selectedSongs(const TForm1& window) {
    QList<int> rows = window.AdvStringGrid1->selectedGridRows();
    rows.removeAll(0);
    std::sort(rows.begin(), rows.end(), [&window](int a, int b) {
        return window.AdvStringGrid1->shownPosition(a) < window.AdvStringGrid1->shownPosition(b);
    });
    const StringTable& songs = window.songTable();
    QList<QStringList> records;
    for (int row : rows) {
        QStringList record;
        for (int c = 0; c < songs.columnCount(); ++c)
            record.append(songs.cell(c, row));
        records.append(record);
    }
    return records;
}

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

// The shown song's pages as the print view lays them out (no header or footer drawn).
QList<Page> songPages(const QTextDocument& document, const Look& look) {
    const BookLayout layout = BookLayout::fromLook(look);
    return paginate(document, layout.setup, headerHeight(layout.headerFooter),
                    footerHeight(layout.headerFooter), layout.paper, {})
        .pages;
}

} // namespace

void TForm1::wirePrinting() {
    m_actions->connectCommand("Pisne_HromadnyTisk", this, [this] { Tisk(); });
    for (const bool pictures : {false, true})
        m_actions->connectCommand(pictures ? "Pisne_Export_PDF_BMP" : "Pisne_Export_PDF", this,
                                  [this, pictures] { exportSongPdf(pictures); });
    m_actions->connectCommand("Pisne_Export_RTF", this, [this] { UlozitdoRTF(); });
}

void TForm1::Tisk() {
    const QList<QStringList> songs = selectedSongs(*this);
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
        BookCollectionRun run(*this);
        run.start(int(songs.size()));
        book = NacteniRXdoPrint(songs, input, run);
    }
    PrintJob job;
    job.layout = BookLayout::fromLook(look());
    job.setDocument(std::move(book.document), std::move(book.songKeyList));
    TForm11 preview(job, ProgramFolder::root(), this);
    preview.setLookOwner(this);
    preview.exec();
    if (preview.settingsChanged())
        saveLookAndRender(*this);
    else
        Refresh();
}

void TForm1::exportSongPdf(bool pictures) {
    const QString name = songTable().cell(column(SongColumn::Name), m_currentSongRow);
    const QString path = chooseFile("PRINT", name + ".pdf", PdfFilter, "pdf");
    if (path.isEmpty())
        return;
    const QList<::Page> pages = songPages(*RxRichEdit1->document(), look());
    writeOrReport(path,
                  pictures ? PageExport::imagePdf(pages, 150, name) : PageExport::pdf(pages, name));
}

void TForm1::UlozitdoRTF() {
    const QString name = songTable().cell(column(SongColumn::Name), m_currentSongRow);
    const QString path = chooseFile("RTF", name + ".rtf", RtfFilter, "rtf");
    if (!path.isEmpty())
        writeOrReport(path, toRtf(*RxRichEdit1->document()));
}
