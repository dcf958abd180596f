// The main window's side of the print commands (PrintCommands): the host that gives them the
// selected songs, the look, the shown song and its page view, the long run and the window, and
// their wiring to the window's actions.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/SongPage.h"
#include "database/ui/SongRecordsController.h"
#include "platform/StringTable.h"
#include "platform/ui/LongRun.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintCommands.h"

namespace {

class MainWindowPrintHost final : public PrintCommandsHost {
public:
    MainWindowPrintHost(TForm1& window, SongPage& songPage, LookOwner& lookOwner)
        : w(window), m_songPage(songPage), m_lookOwner(lookOwner) {}

    QList<QStringList> selectedSongRecords() const override {
        QList<QStringList> songs;
        for (int row : w.records().selectedSongRows())
            songs.append(w.songTable().row(row));
        return songs;
    }
    LookOwner& lookOwner() override { return m_lookOwner; }
    const RenderResult& shownSong() const override { return m_songPage.shown(); }
    const Page& pageViewPage() const override { return m_songPage.pageView()->page(); }
    void stopAutoScroll() override { w.StopAutoScroll(); }
    void render() override { w.Refresh(); }
    LongRunPlace longRunPlace() override { return w.longRunPlace(); }
    QWidget* dialogParent() override { return &w; }

private:
    TForm1& w;
    SongPage& m_songPage;
    LookOwner& m_lookOwner;
};

} // namespace

void TForm1::wirePrinting() {
    m_printHost = std::make_unique<MainWindowPrintHost>(*this, *m_songPage, *m_lookOwner);
    m_print = std::make_unique<PrintCommands>(*m_printHost, m_settingsPath);
    m_print->connectCommands([this](const QString& name, std::function<void()> command) {
        m_actions->connectCommand(name, this, command);
    });
}

void TForm1::Tisk() {
    m_print->Tisk();
}

void TForm1::UlozitdoRTF() {
    m_print->UlozitdoRTF();
}
