/*
 * Keeps a song's timing list as rows of digit strings and runs two modes over it against a clock.
 * In recording, each tap stores the time since the previous tap into the current row. In playback,
 * step() lights lines as the clock passes each line's end time. load binds the rows to a song, and
 * the hand edits change the rows directly. Both modes restart the clock and keep a pointer to it,
 * and tap() and step() only read it, so the caller must keep the clock alive and call them again
 * and again while a run lasts.
 */
#include "karaoke/KaraokeSession.h"

#include "karaoke/KaraokeTimings.h"

void KaraokeSession::load(const SongKey& song, const QString& stored, int lines, bool reset) {
    // Stopping first keeps a run from going on over the rows of another song.
    stop();
    m_song = song;
    m_rows =
        stored.isEmpty() || reset ? KaraokeTimings::defaults(lines) : KaraokeTimings::parse(stored);
}

QString KaraokeSession::stored() const {
    return KaraokeTimings::format(m_rows);
}

bool KaraokeSession::setCell(int row, const QString& typed) {
    if (row < 0 || row >= m_rows.size())
        return false;
    const QString digits = KaraokeTimings::digitsOnly(typed);
    if (digits == m_rows[row])
        return false;
    m_rows[row] = digits;
    return true;
}

bool KaraokeSession::insertRow(int row) {
    // With 5 rows, row 0 becomes 1 and row 9 becomes 5, which appends. With no rows the bound
    // gives 1, so the next line puts the insert at 0.
    row = qBound(1, row, int(m_rows.size()));
    if (m_rows.isEmpty())
        row = 0;
    m_rows.insert(row, QStringLiteral("0"));
    return true;
}

bool KaraokeSession::deleteRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return false;
    m_rows.removeAt(row);
    return true;
}

void KaraokeSession::startRecording(KaraokeClock& clock) {
    stop();
    m_clock = &clock;
    m_clock->restart();
    m_state = State::Recording;
    m_recordRow = 0;
    m_tapStart = 0;
}

std::optional<int> KaraokeSession::tap() {
    if (m_state != State::Recording || !m_clock)
        return std::nullopt;
    const std::optional<qint64> now = m_clock->nowMs();
    if (!now) // the recording has not started yet (the player's delay)
        return m_recordRow;
    if (m_recordRow >= m_rows.size()) {
        stop();
        return std::nullopt;
    }
    // Each row gets the time since the previous tap: taps at 2500 and 6000 ms store 2500 and 3500.
    m_rows[m_recordRow] = QString::number(*now - m_tapStart);
    m_tapStart = *now;
    ++m_recordRow;
    if (m_recordRow >= m_rows.size()) {
        stop();
        return std::nullopt;
    }
    return m_recordRow;
}

void KaraokeSession::startPlayback(KaraokeClock& clock) {
    stop();
    m_clock = &clock;
    m_clock->restart();
    m_state = State::Playing;
    m_lit = -1;
    // m_nextAt is the absolute clock time at which the next line lights; each lit line pushes it
    // on by its own run time.
    m_nextAt = 100;
}

KaraokeSession::Step KaraokeSession::step() {
    if (m_state != State::Playing || !m_clock)
        return Step::Nothing;
    const std::optional<qint64> now = m_clock->nowMs();
    if (!now)
        return Step::Nothing;
    Step result = Step::Nothing;
    // Every line whose time has come, so a late call never skips a line's end.
    while (*now >= m_nextAt) {
        const int next = m_lit + 1;
        // A line without a valid time ends playback with MissingTime. Running past the rows only
        // happens with an empty list, since the last line returns Finished below.
        if (next >= m_rows.size() || !KaraokeTimings::isValid(m_rows[next])) {
            m_state = State::Idle;
            return next >= m_rows.size() ? Step::Finished : Step::MissingTime;
        }
        m_lit = next;
        m_nextAt += KaraokeTimings::runMs(m_rows[next]);
        result = Step::Lit;
        if (m_lit == m_rows.size() - 1) {
            // The last line stays lit; playback ends with it.
            m_state = State::Idle;
            return Step::Finished;
        }
    }
    return result;
}

void KaraokeSession::stop() {
    // m_lit and m_clock are kept, so the line lit last can still be read after a run ends.
    m_state = State::Idle;
    m_recordRow = 0;
}
