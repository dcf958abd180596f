#pragma once
// Karaoke for the shown song: its timing list bound to the song's identity, recording the
// times by taps while the song plays, and playback that lights each line for its time. Time
// comes from a clock (the player's output while the recording plays, a test clock in tests),
// so a late window timer never moves a line; the window's timer only asks where we are.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Where karaoke time comes from: milliseconds since the run started, or nothing while the run
// has not started yet (the player still counts down its delay).
class KaraokeClock {
public:
    virtual ~KaraokeClock() = default;
    virtual void restart() = 0;
    virtual std::optional<qint64> nowMs() const = 0;
};

class ManualKaraokeClock : public KaraokeClock {
public:
    void restart() override { m_now = 0; }
    std::optional<qint64> nowMs() const override {
        return m_started ? std::optional<qint64>(m_now) : std::nullopt;
    }
    void advance(qint64 ms) { m_now += ms; }
    void setStarted(bool started) { m_started = started; }

private:
    qint64 m_now = 0;
    bool m_started = true;
};

class KaraokeSession {
public:
    enum class State { Idle, Playing, Recording };
    // What a playback step did.
    enum class Step { Nothing, Lit, Finished, MissingTime };

    // The song the list belongs to: its database and identity (column "IDPlayList").
    struct SongKey {
        QString database;
        QString identity;
        bool operator==(const SongKey&) const = default;
    };

    // Binds the list to a song: its stored value, or the defaults for its `lines` rendered lines
    // when the value is empty or `reset` is set. Stops a run.
    void load(const SongKey& song, const QString& stored, int lines, bool reset = false);
    SongKey song() const { return m_song; }
    const QStringList& rows() const { return m_rows; }
    // The list as stored (the defaults count as a change only once edited or saved).
    QString stored() const;
    State state() const { return m_state; }

    // Hand edits; each returns true when the list changed.
    bool setCell(int row, const QString& typed);
    // Inserts a "0" row at `row` (below 1 becomes 1: nothing goes before the first row).
    bool insertRow(int row);
    bool deleteRow(int row);

    // Recording: the first tap ends line 0 and measures it from the start.
    void startRecording(KaraokeClock& clock);
    // Stores the time of the line being recorded; the row that is now being timed, or nothing
    // when recording ended (after the last row or without a clock time yet).
    std::optional<int> tap();
    int recordingRow() const { return m_recordRow; }

    // Playback: line 0 lights 100 ms after the start, each line for its own time.
    void startPlayback(KaraokeClock& clock);
    // Advances to the clock's time; `lit` is the line now lit (-1 before the first).
    Step step();
    int litLine() const { return m_lit; }
    void stop();

private:
    SongKey m_song;
    QStringList m_rows;
    State m_state = State::Idle;
    KaraokeClock* m_clock = nullptr;
    int m_recordRow = 0;
    qint64 m_tapStart = 0;
    int m_lit = -1;
    qint64 m_nextAt = 0; // when the next line lights
};
