#pragma once
// Karaoke in the main window: the karaoke page (its tab, which owns the timing list and the
// run), the start and stop buttons of the song page's strip (SpeedButton106, SpeedButton107)
// and of the full-screen bar (SpeedButton120, SpeedButton121), and karaoke on the song page,
// which shows the thirteen lines around the lit one on a tight page zoomed to its width and
// puts the page and its zoom back once karaoke ends. The main window is its host.

#include "karaoke/KaraokeStage.h"

#include <QObject>
#include <memory>

class KaraokeHost;
class KaraokeTab;
class QAbstractButton;
class QBoxLayout;
class QTableWidget;
class QTextEdit;
class QToolButton;
class QWidget;

class KaraokeController : public QObject {
    Q_OBJECT
public:
    // Takes over the karaoke page's song copy, grid and button panel; puts the song page's
    // buttons into `stripLayout` (at its end) and the full-screen bar's into `barLayout`
    // (before its last item, the bar's stretch).
    KaraokeController(std::unique_ptr<KaraokeHost> host, QTextEdit* songCopy, QTableWidget* grid,
                      QWidget* buttonPanel, QBoxLayout* stripLayout, QBoxLayout* barLayout,
                      QObject* parent = nullptr);
    ~KaraokeController() override;

    KaraokeTab& tab() { return *m_tab; }
    void NactiPopisky();
    void StartKaraoke();
    void StopKaraoke(bool stopPlayer);
    bool stageRunning() const { return m_stage.running(); }
    // The song page's view was resized: its lines are laid out again for the new size.
    void songPageResized();

    QToolButton* SpeedButton106; // start, song page strip
    QToolButton* SpeedButton107; // stop, song page strip
    QToolButton* SpeedButton120; // start, full-screen bar
    QToolButton* SpeedButton121; // stop, full-screen bar

private:
    void started();
    void showLine(int line);
    void stopped(bool stopPlayer);
    void followTabButtons();

    std::unique_ptr<KaraokeHost> m_hostOwned;
    KaraokeHost& m_host;
    KaraokeTab* m_tab;
    KaraokeStage m_stage;
    int m_shownLine = -1; // the line the song page shows its lines around; -1: the whole song
};
