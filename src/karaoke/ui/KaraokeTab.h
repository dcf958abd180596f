#pragma once
// The karaoke page of the main window: a read-only copy of the rendered song beside the timing
// grid (StringGrid1), with the buttons to play, stop, record and tap, insert and delete rows and
// reset the timings. Its logic is the karaoke session; the main window is its host.

#include "karaoke/KaraokeSession.h"

#include <QObject>
#include <QTextDocument>
#include <memory>
#include <optional>

class KaraokeHost;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QTimer;
class QWidget;

class KaraokeTab : public QObject {
    Q_OBJECT
public:
    // Builds the buttons into `buttonPanel` and takes over the song copy and the grid.
    KaraokeTab(KaraokeHost& host, QTextEdit* songCopy, QTableWidget* grid, QWidget* buttonPanel,
               QObject* parent = nullptr);
    ~KaraokeTab() override;

    void NactiPopisky();
    // Every rendering of a song: the copy and the grid from the record (`reset`: defaults).
    void UdelejKaraokeOkno(bool reset);
    void StartKaraoke();
    void StopKaraoke(bool stopPlayer);
    void startRecording();
    void tap();
    // Asks, then inserts a "0" row before the selected row / deletes the selected row.
    void insertRow();
    void deleteRow();
    // Asks, then puts the default times back.
    void resetTimings();
    // The playback timer's work.
    void Timer5Timer();

    KaraokeSession& session() { return m_session; }
    ManualKaraokeClock* testClock() const;
    // Replaces the clock (tests).
    void setClock(std::unique_ptr<KaraokeClock> clock);
    // The colour of the lit line (the look's highlight colour).
    QColor litColour() const;
    // The rendered song as it was shown at the last rendering (karaoke never changes it).
    const QTextDocument& song() const { return *m_song; }
    // The page and grid colours of the look and the settings.
    void applyColours();

    QPushButton* SpeedButton104; // start
    QPushButton* SpeedButton112; // stop
    QPushButton* SpeedButton118; // record
    QPushButton* SpeedButton119; // tap
    QPushButton* SpeedButton115; // insert a row
    QPushButton* SpeedButton114; // delete a row
    QPushButton* SpeedButton113; // reset the timings

signals:
    // Playback started; a line was lit; a run ended (`stopPlayer`: stopped by a command, not
    // by its last line or a rendering); the buttons' state changed.
    void started();
    void lineLit(int line);
    void stopped(bool stopPlayer);
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();
    void save();
    void showLine(int line);
    void showButtons();

    KaraokeHost& m_host;
    QTextEdit* m_copy;
    QTableWidget* m_grid;
    QTimer* m_timer;
    KaraokeSession m_session;
    std::unique_ptr<KaraokeClock> m_clock;
    std::unique_ptr<QTextDocument> m_song; // the rendered song as it was shown
    bool m_filling = false;
    std::optional<int> m_lineWhenShown; // the line to light once the hidden copy shows
};
