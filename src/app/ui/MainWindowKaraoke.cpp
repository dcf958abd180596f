// The main window's side of karaoke: the karaoke controller wired to the karaoke page, the song
// page's strip and the full-screen bar; the page rebuilt after every rendering of a song; and
// the host that gives karaoke the shown song, its record (found by the song's identity), the
// player, the song page and its zoom, and the colours.
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongPage.h"
#include "audio/AudioSink.h"
#include "audio/PlayerEngine.h"
#include "audio/ui/PlayerPanel.h"
#include "database/SongDatabase.h"
#include "database/ui/SongRecordsController.h"
#include "editor/ui/EditorPageController.h"
#include "karaoke/KaraokeHost.h"
#include "karaoke/ui/KaraokeController.h"
#include "karaoke/ui/KaraokeTab.h"
#include "platform/StringTableModel.h"
#include "print/ui/PageView.h"
#include "settings/Look.h"
#include "view/ui/SongView.h"

#include <QBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

class MainWindowKaraokeHost final : public KaraokeHost {
public:
    explicit MainWindowKaraokeHost(TForm1& window) : w(window) {}

    const QTextDocument* renderedSong() const override { return w.songPage().document(); }

    KaraokeSession::SongKey shownSong() const override {
        const StringTable& songs = w.songTable();
        if (w.currentSongRow() < 1 || w.currentSongRow() >= songs.rowCount())
            return {};
        return {w.database().currentFile(),
                songs.cell(column(SongColumn::IDPlayList), w.currentSongRow())};
    }

    QString storedKaraoke() const override {
        const StringTable& songs = w.songTable();
        if (w.currentSongRow() < 1 || w.currentSongRow() >= songs.rowCount())
            return {};
        return songs.cell(column(SongColumn::Karaoke), w.currentSongRow());
    }

    bool storeKaraoke(const KaraokeSession::SongKey& song, const QString& value) override {
        // The song is found by its identity: the list never lands in another song's record,
        // even when the rows were sorted or the current row changed meanwhile.
        if (song.identity.isEmpty() || song.database != w.database().currentFile())
            return false;
        const StringTable& songs = w.songTable();
        const int identity = column(SongColumn::IDPlayList);
        for (int row = 1; row < songs.rowCount(); ++row) {
            if (songs.cell(identity, row) != song.identity)
                continue;
            if (songs.cell(column(SongColumn::Karaoke), row) != value)
                w.records().setSongCells({row}, column(SongColumn::Karaoke), {value});
            return true;
        }
        return false;
    }

    bool hasRecording() const override { return engine() && engine()->currentExists(); }

    bool playerCountingDown() const override { return engine() && engine()->countdownRunning(); }

    void startPlayer(bool follow) override {
        if (!engine())
            return;
        engine()->play();
        engine()->setFollow(follow);
    }

    void stopPlayer() override {
        if (engine())
            engine()->stop(); // clears the follow flag too
    }

    std::optional<qint64> playerMs() const override {
        PlayerEngine* player = engine();
        if (!player || !player->started() || !player->sink() ||
            player->state() == PlayerState::Stopped)
            return std::nullopt;
        const int rate = player->stream().format().sampleRate;
        return player->sink()->framesPlayed() * 1000 / qMax(1, rate);
    }

    bool karaokePageShown() const override { return w.currentPage() == TForm1::Karaoke; }
    bool songPageShown() const override { return w.currentPage() == TForm1::Trenovani; }

    void prepareKaraokeStart() override {
        w.StopAutoScroll();
        if (w.currentPage() == TForm1::Editace && w.editor().flushEditor())
            w.Refresh();
    }

    void showSongPageLines(const QTextDocument& lines, int firstLine) override {
        w.songPage().pageLayout().showSongLines(lines, firstLine);
    }

    void showWholeSongPage() override { w.songPage().pageLayout().RefreshPrintPreView1(false); }

    KaraokeStage::Zoom pageZoom() const override {
        return {int(w.songPage().pageView()->zoomMode()), w.songPage().pageView()->zoom()};
    }

    void setPageZoom(const KaraokeStage::Zoom& zoom) override {
        w.songPage().pageLayout().setZoom(zoom.mode, zoom.percent);
    }

    void zoomToPageWidth() override {
        w.songPage().pageLayout().applyZoomMode(PageZoom::FitWidth, false);
    }

    KaraokeColours colours() const override {
        KaraokeColours colours;
        colours.lit = toQColor(w.look().color(QStringLiteral("Color1Color")));
        colours.background = toQColor(w.look().color(QStringLiteral("Color2Color")));
        colours.selectedRow = toQColor(w.programSettings().songListColour);
        colours.cells = w.programColour();
        return colours;
    }

private:
    PlayerEngine* engine() const { return w.playerPanel() ? w.playerPanel()->engine() : nullptr; }

    TForm1& w;
};

void TForm1::wireKaraoke() {
    m_karaokeController =
        new KaraokeController(std::make_unique<MainWindowKaraokeHost>(*this), RxRichEdit3,
                              StringGrid1, Panel15, qobject_cast<QBoxLayout*>(Panel4->layout()),
                              qobject_cast<QBoxLayout*>(Panel18->layout()), this);
    m_karaoke = &m_karaokeController->tab();
    Panel15->show();
    // Every rendering (a new document in the song view) rebuilds the page from the record.
    connect(m_songPage->songView(), &SongView::contentChanged, m_karaoke,
            [this] { m_karaoke->UdelejKaraokeOkno(false); });
    // After the page view has laid the whole song out for a new size, karaoke's lines again.
    connect(m_songPage->pageView(), &PageView::viewResized, m_karaokeController,
            &KaraokeController::songPageResized, Qt::QueuedConnection);
    QToolButton* karaokeButton = speedButton(78);
    karaokeButton->setEnabled(true);
    connect(karaokeButton, &QToolButton::clicked, this, &TForm1::TabSet_Karaoke);
    for (QToolButton* b :
         {m_karaokeController->SpeedButton106, m_karaokeController->SpeedButton107,
          m_karaokeController->SpeedButton120, m_karaokeController->SpeedButton121})
        m_speedButtons.insert(b->objectName().mid(11).toInt(), b);
}

void TForm1::TabSet_Karaoke() {
    if (currentPage() == Karaoke)
        return;
    TabSet1->setCurrentIndex(Karaoke); // the tab's own handler stores an editor edit first
}

void TForm1::StartKaraoke() {
    if (m_karaokeController)
        m_karaokeController->StartKaraoke();
}

void TForm1::StopKaraoke(bool stopPlayer) {
    if (m_karaokeController)
        m_karaokeController->StopKaraoke(stopPlayer);
}
