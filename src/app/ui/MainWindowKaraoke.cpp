// The main window's side of karaoke: the karaoke page's tab, rebuilt after every rendering of a
// song, the song's timing list stored into its record by the song's identity, and the player
// that karaoke plays along with.
#include "app/ui/MainWindow.h"
#include "audio/AudioSink.h"
#include "audio/PlayerEngine.h"
#include "database/SongDatabase.h"
#include "karaoke/ui/KaraokeTab.h"
#include "platform/StringTableModel.h"

#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

void TForm1::wireKaraoke() {
    m_karaoke = new KaraokeTab(*this, RxRichEdit3, StringGrid1, Panel15, this);
    Panel15->show();
    // Every rendering (a new document in the song view) rebuilds the page from the record.
    connect(RxRichEdit1, &SongView::contentChanged, m_karaoke,
            [this] { m_karaoke->UdelejKaraokeOkno(false); });
    QToolButton* karaokeButton = speedButton(78);
    karaokeButton->setEnabled(true);
    connect(karaokeButton, &QToolButton::clicked, this, &TForm1::TabSet_Karaoke);
}

void TForm1::TabSet_Karaoke() {
    if (currentPage() == Karaoke)
        return;
    TabSet1->setCurrentIndex(Karaoke); // the tab's own handler stores an editor edit first
}

void TForm1::StartKaraoke() {
    if (m_karaoke)
        m_karaoke->StartKaraoke();
}

void TForm1::StopKaraoke(bool stopPlayer) {
    if (m_karaoke)
        m_karaoke->StopKaraoke(stopPlayer);
}

void TForm1::startKaraokeRecording() {
    if (m_karaoke)
        m_karaoke->startRecording();
}

// --- KaraokeHost ---

const QTextDocument* TForm1::renderedSong() const {
    return RxRichEdit1->document();
}

KaraokeSession::SongKey TForm1::shownSong() const {
    const StringTable& songs = songTable();
    if (m_currentSongRow < 1 || m_currentSongRow >= songs.rowCount())
        return {};
    return {m_database->currentFile(),
            songs.cell(column(SongColumn::IDPlayList), m_currentSongRow)};
}

QString TForm1::storedKaraoke() const {
    const StringTable& songs = songTable();
    if (m_currentSongRow < 1 || m_currentSongRow >= songs.rowCount())
        return {};
    return songs.cell(column(SongColumn::Karaoke), m_currentSongRow);
}

bool TForm1::storeKaraoke(const KaraokeSession::SongKey& song, const QString& value) {
    // The song is found by its identity: the list never lands in another song's record, even
    // when the rows were sorted or the current row changed meanwhile.
    if (song.identity.isEmpty() || song.database != m_database->currentFile())
        return false;
    const StringTable& songs = songTable();
    const int identity = column(SongColumn::IDPlayList);
    for (int row = 1; row < songs.rowCount(); ++row) {
        if (songs.cell(identity, row) != song.identity)
            continue;
        if (songs.cell(column(SongColumn::Karaoke), row) != value)
            setSongCells({row}, column(SongColumn::Karaoke), {value});
        return true;
    }
    return false;
}

bool TForm1::hasRecording() const {
    return m_mp3Player && m_mp3Player->currentExists();
}

bool TForm1::playerCountingDown() const {
    return m_mp3Player && m_mp3Player->countdownRunning();
}

void TForm1::startPlayer(bool follow) {
    if (!m_mp3Player)
        return;
    m_mp3Player->play();
    m_mp3Player->setFollow(follow);
}

void TForm1::stopPlayer() {
    if (m_mp3Player)
        m_mp3Player->stop(); // clears the follow flag too
}

std::optional<qint64> TForm1::playerMs() const {
    if (!m_mp3Player || !m_mp3Player->started() || !m_mp3Player->sink() ||
        m_mp3Player->state() == PlayerState::Stopped)
        return std::nullopt;
    const int rate = m_mp3Player->stream().format().sampleRate;
    return m_mp3Player->sink()->framesPlayed() * 1000 / qMax(1, rate);
}

bool TForm1::karaokePageShown() const {
    return currentPage() == Karaoke;
}
