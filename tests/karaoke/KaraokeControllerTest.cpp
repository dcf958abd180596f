// Karaoke on the song page, on a test clock and a recorded host: the thirteen lines around the
// lit one (the lit line seventh once six have passed), the page zoomed to its width while
// karaoke runs and its zoom put back exactly once, the song page's and full-screen bar's
// buttons following the run, and the look's highlight colour.
#include "karaoke/ui/KaraokeController.h"

#include "karaoke/KaraokeHost.h"
#include "karaoke/KaraokeStage.h"
#include "karaoke/ui/KaraokeTab.h"
#include "support/ScriptedDialogs.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int FitWidth = 1; // the page view's "page width" zoom mode

// Records what karaoke asks of the main window.
class RecordingHost final : public KaraokeHost {
public:
    explicit RecordingHost(int lines) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("line %1").arg(i);
        song.setPlainText(text.join(u'\n'));
    }
    const QTextDocument* renderedSong() const override { return &song; }
    KaraokeSession::SongKey shownSong() const override { return {"db", "id"}; }
    QString storedKaraoke() const override { return stored; }
    bool storeKaraoke(const KaraokeSession::SongKey&, const QString& value) override {
        stored = value;
        return true;
    }
    bool hasRecording() const override { return false; }
    bool playerCountingDown() const override { return false; }
    void startPlayer(bool) override {}
    void stopPlayer() override {}
    std::optional<qint64> playerMs() const override { return std::nullopt; }
    bool karaokePageShown() const override { return false; }
    bool songPageShown() const override { return songPage; }
    void prepareKaraokeStart() override { ++prepared; }
    void showSongPageLines(const QTextDocument& lines, int firstLine) override {
        shownLines.reset(lines.clone());
        shownFirst = firstLine;
    }
    void showWholeSongPage() override {
        shownLines.reset();
        ++wholeSongShown;
    }
    KaraokeStage::Zoom pageZoom() const override { return zoom; }
    void setPageZoom(const KaraokeStage::Zoom& z) override {
        zoom = z;
        ++zoomRestored;
    }
    void zoomToPageWidth() override { zoom = {FitWidth, 37}; }
    KaraokeColours colours() const override {
        KaraokeColours c;
        c.lit = QColor(0x12, 0x34, 0x56);
        return c;
    }

    QTextDocument song;
    QString stored;
    bool songPage = true;
    int prepared = 0;
    std::unique_ptr<QTextDocument> shownLines;
    int shownFirst = -1;
    int wholeSongShown = 0;
    KaraokeStage::Zoom zoom{5, 140}; // a custom zoom of 140 %
    int zoomRestored = 0;
};

class SongPageKaraoke : public ::testing::Test {
protected:
    void SetUp() override { build(30); }
    void build(int lines) {
        auto owned = std::make_unique<RecordingHost>(lines);
        host = owned.get();
        strip = std::make_unique<QWidget>();
        bar = std::make_unique<QWidget>();
        auto* stripLayout = new QHBoxLayout(strip.get());
        auto* barLayout = new QHBoxLayout(bar.get());
        barLayout->addStretch(1);
        page = std::make_unique<QWidget>();
        copy = new QTextEdit(page.get());
        grid = new QTableWidget(page.get());
        buttons = new QWidget(page.get());
        controller = std::make_unique<KaraokeController>(std::move(owned), copy, grid, buttons,
                                                         stripLayout, barLayout);
        controller->tab().UdelejKaraokeOkno(false);
        controller->tab().setClock(std::make_unique<ManualKaraokeClock>());
        clock = controller->tab().testClock();
    }
    // Moves the clock on and lets the karaoke timer look at it.
    void after(qint64 ms) {
        clock->advance(ms);
        controller->tab().Timer5Timer();
    }
    // The index of the lit block of what the song page shows (-1: none).
    int litBlock() const {
        for (QTextBlock b = host->shownLines->begin(); b.isValid(); b = b.next())
            if (b.begin().fragment().charFormat().background().color() == QColor(0x12, 0x34, 0x56))
                return b.blockNumber();
        return -1;
    }

    ScriptedDialogs dialogs;
    RecordingHost* host = nullptr;
    std::unique_ptr<QWidget> strip, bar, page;
    QTextEdit* copy = nullptr;
    QTableWidget* grid = nullptr;
    QWidget* buttons = nullptr;
    std::unique_ptr<KaraokeController> controller;
    ManualKaraokeClock* clock = nullptr;
};

} // namespace

TEST_F(SongPageKaraoke, ShowsThirteenLinesAroundTheLitOneAndPutsThePageBackOnce) {
    // The buttons sit in the strip and before the bar's stretch.
    EXPECT_EQ(strip->layout()->indexOf(controller->SpeedButton106), 0);
    EXPECT_EQ(bar->layout()->indexOf(controller->SpeedButton121), 1);
    EXPECT_TRUE(controller->SpeedButton106->isEnabled());
    EXPECT_FALSE(controller->SpeedButton107->isEnabled());

    controller->SpeedButton106->click();
    EXPECT_EQ(host->prepared, 1);
    EXPECT_EQ(host->zoom.mode, FitWidth);
    EXPECT_TRUE(controller->stageRunning());
    EXPECT_FALSE(controller->SpeedButton120->isEnabled());
    EXPECT_TRUE(controller->SpeedButton121->isEnabled());

    // Line n lights at 100 + 3000 n ms: the page shows the window of thirteen lines.
    struct Step {
        int line, first, lit;
    } steps[] = {{0, 0, 0},  {1, 0, 1},   {6, 0, 6},   {7, 1, 6},
                 {12, 6, 6}, {23, 17, 6}, {24, 17, 7}, {29, 17, 12}};
    qint64 now = 0;
    for (const Step& s : steps) {
        after(100 + 3000 * s.line - now);
        now = 100 + 3000 * s.line;
        ASSERT_TRUE(host->shownLines) << "line " << s.line;
        EXPECT_EQ(host->shownLines->blockCount(), 13) << "line " << s.line;
        EXPECT_EQ(host->shownFirst, s.first) << "line " << s.line;
        EXPECT_EQ(litBlock(), s.lit) << "line " << s.line;
        EXPECT_EQ(host->shownLines->findBlockByNumber(s.lit).text(),
                  QStringLiteral("line %1").arg(s.line));
    }
    // The last line ended the run by itself: its lines stay, the zoom is back once.
    EXPECT_FALSE(controller->stageRunning());
    EXPECT_EQ(host->zoomRestored, 1);
    EXPECT_EQ(host->zoom, (KaraokeStage::Zoom{5, 140}));
    EXPECT_EQ(host->wholeSongShown, 0);
    EXPECT_TRUE(controller->SpeedButton106->isEnabled());
    // A later stop changes nothing more.
    controller->SpeedButton107->click();
    controller->StopKaraoke(true);
    EXPECT_EQ(host->zoomRestored, 1);
    EXPECT_EQ(host->wholeSongShown, 0);
    // The song itself was never changed.
    EXPECT_EQ(host->song.blockCount(), 30);
}

TEST_F(SongPageKaraoke, AStopShowsTheWholeSongAndAnotherPageShowsNoLines) {
    controller->SpeedButton120->click();
    after(3100); // line 1
    ASSERT_TRUE(host->shownLines);
    // A start while running ends that run (its zoom back) and begins anew from the user's.
    controller->StartKaraoke();
    EXPECT_EQ(host->zoomRestored, 1);
    EXPECT_EQ(host->zoom.mode, FitWidth);
    after(100);
    controller->SpeedButton121->click();
    EXPECT_EQ(host->wholeSongShown, 1);
    EXPECT_EQ(host->zoomRestored, 2);
    EXPECT_EQ(host->zoom, (KaraokeStage::Zoom{5, 140}));
    EXPECT_FALSE(host->shownLines);

    // On another page the song page is left alone; its zoom still comes back once.
    host->songPage = false;
    controller->StartKaraoke();
    after(3100);
    EXPECT_FALSE(host->shownLines);
    controller->StopKaraoke(true);
    EXPECT_EQ(host->wholeSongShown, 1);
    EXPECT_EQ(host->zoomRestored, 3);
}

TEST_F(SongPageKaraoke, ShortSongsShowAllTheirLines) {
    build(5);
    controller->StartKaraoke();
    after(100 + 3000 * 3);
    ASSERT_TRUE(host->shownLines);
    EXPECT_EQ(host->shownLines->blockCount(), 5);
    EXPECT_EQ(host->shownFirst, 0);
    EXPECT_EQ(litBlock(), 3);
}

TEST(KaraokeStage, ForcesTheTightPageWhileRunningAndGivesTheZoomBackOnce) {
    KaraokeStage stage;
    EXPECT_FALSE(stage.tight(false));
    EXPECT_TRUE(stage.tight(true));
    EXPECT_FALSE(stage.end());
    stage.begin({4, 100});
    stage.begin({1, 55}); // the page already shows karaoke's zoom
    EXPECT_TRUE(stage.tight(false));
    EXPECT_EQ(stage.end(), (KaraokeStage::Zoom{4, 100}));
    EXPECT_FALSE(stage.end());
    EXPECT_FALSE(stage.tight(false));
}
