// The main window's side of the song records commands: the records controller beside the
// song list, and the host that gives it the editor, the player, renders, the current row, the
// selection colours and the long run.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "database/ui/SongRecordsController.h"
#include "editor/ui/EditorPageController.h"
#include "platform/ui/LongRun.h"
#include "playlists/PlaylistFileRenames.h"

// Each SongRecordsHost call goes straight to the window held by reference, and the host keeps no
// state of its own, so it must not outlive the TForm1 it was built with.
class MainWindowRecordsHost final : public SongRecordsHost {
public:
    explicit MainWindowRecordsHost(TForm1& window) : w(window) {}

    bool storeEditorEdit() override { return w.editor().flushEditor(); }
    void stopRecording() override { w.StopPrehravaniMP3(); }
    void render() override { w.Refresh(); }
    void refreshTitleAndCount() override { w.HlavickaPopis(); }
    void suppressRender(bool suppressed) override { w.setRefreshSuppressed(suppressed); }
    int currentSongRow() const override { return w.currentSongRow(); }
    void setCurrentSongRow(int row) override { w.setCurrentSongRow(row); }
    void forgetShownSong() override { w.editor().forgetShownSong(); }
    void applySelectionColours() override { w.applySelectionColours(); }
    // Reads ratingActiveRows from the live program settings on each call, so a setting changed in
    // the settings window applies without rebuilding the host.
    bool ratingShowsSelectedRow() const override { return w.programSettings().ratingActiveRows; }
    void showStatus(const QString& text, DatabaseView::StatusColor color) override {
        w.showStatusText(text, color);
    }
    PlaylistRenames* playlistRenames() override { return w.playlistRenames(); }
    bool longRunRunning() const override { return LongRun::isRunning(); }
    // Runs the work on a LongRun started with `total`. The work gets a callback that reports how
    // many steps are done and returns false once an abort is requested, so the work can stop. The
    // run ends when `work` returns.
    void runLong(int total,
                 const std::function<void(const std::function<bool(int)>&)>& work) override {
        LongRun run(w.longRunPlace());
        run.start(total);
        // The callback captures the stack-held run by reference, so it is valid only while runLong
        // is running and must not be kept by the work.
        work([&run](int done) {
            run.step(done);
            return !run.abortRequested();
        });
    }
    QWidget* dialogParent() override { return &w; }

private:
    TForm1& w;
};

void TForm1::wireRecords() {
    m_playlistRenames = std::make_unique<PlaylistFileRenames>();
    // The host exists before the controller because the controller is given a reference to it. The
    // controller also dereferences m_database and m_songList, so both must already be set.
    m_recordsHost = std::make_unique<MainWindowRecordsHost>(*this);
    SongRecordsWidgets widgets;
    widgets.songGrid = AdvStringGrid1;
    widgets.songModel = m_songModel;
    widgets.ratingCheck = action("Database_Hodnoceni");
    widgets.mp3Check = action("Database_KontrolaMP3");
    widgets.fileCheck = action("Database_Kontrola_Souboru");
    m_records = std::make_unique<SongRecordsController>(widgets, *m_recordsHost, *m_database,
                                                        *m_songList, m_settingsPath);
    m_records->connectCommands([this](const QString& name, std::function<void()> command) {
        m_actions->connectCommand(name, this, command);
    });
    // The remembered value is read from the controller when the states are stored, not here.
    m_remembered.addBool("KontrolaHodnoceniZapnuto", [this] { return m_records->ratingCheckOn(); });
}
