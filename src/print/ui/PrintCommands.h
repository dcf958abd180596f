#pragma once
// The main window's print commands: the song book of the selected songs (`Tisk`, collected with
// progress and "Přerušit" in the window's long-run bar, then shown in the print preview
// window), printing the shown song (`TiskPisne`), the page setup of the look, and the shown
// song's exports: PDF of its printed pages or of the page view's page, as text or as pictures,
// and RTF (`UlozitdoRTF`). What the commands need of the window they ask through
// PrintCommandsHost.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LookOwner;
class PagePrinter;
class QTextDocument;
class QWidget;
struct LongRunPlace;
struct Page;
struct RenderResult;

// What the print commands need of the main window.
class PrintCommandsHost {
public:
    virtual ~PrintCommandsHost() = default;
    // The selected songs' records, in the order the song list shows them.
    virtual QList<QStringList> selectedSongRecords() const = 0;
    // The look in force and its owner, which saves it and renders again.
    virtual LookOwner& lookOwner() = 0;
    // The song page's last rendering (no document when no song is shown).
    virtual const RenderResult& shownSong() const = 0;
    // The page view's page as it is shown (an empty size when it shows none).
    virtual const Page& pageViewPage() const = 0;
    // Stops automatic scrolling: printing and exporting come first.
    virtual void stopAutoScroll() = 0;
    // Renders the current song again.
    virtual void render() = 0;
    // Where the song book's collection runs as a long loop.
    virtual LongRunPlace longRunPlace() = 0;
    // The window the preview window belongs to.
    virtual QWidget* dialogParent() = 0;
};

class PrintCommands {
public:
    // Connects a named menu action to a command.
    using CommandConnector = std::function<void(const QString& action, std::function<void()>)>;

    PrintCommands(PrintCommandsHost& host, const QString& settingsFile);
    ~PrintCommands();

    // Connects the song book, song print, page setup and export actions to their commands.
    void connectCommands(const CommandConnector& connect);

    // The song book of the selected songs in the print preview window; a message when no song
    // is selected.
    void Tisk();
    // The shown song's pages, as the print view lays them out, on a printer.
    void TiskPisne();
    // Exports the shown song to PDF: its printed pages, or (`pageView`) the page view's page as
    // it is shown; as text or as pictures.
    void exportSongPdf(bool pictures, bool pageView);
    void UlozitdoRTF();

private:
    // The shown song as a command found it: a render during the command's dialog leaves it be.
    struct ShownSong {
        std::shared_ptr<const QTextDocument> document; // none when no song is shown
        QList<int> pageBreakLines;
        QString name; // for the proposed file and the document title
    };
    ShownSong shownSong() const;
    // The song's pages as the print view lays them out (no header or footer drawn), with its
    // page breaks, in the look in force.
    QList<Page> songPages(const ShownSong& song) const;

    PrintCommandsHost& m_host;
    QString m_settingsFile;
    // Kept, so the chosen printer and copies stay from one print to the next.
    std::unique_ptr<PagePrinter> m_printer;
};
