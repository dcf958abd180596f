/*
 * Controls playback of the MP3 that belongs to the shown song. songShown() resolves the media
 * paths and resets section and effects, ActiveMP3() picks a device and loads the stream, and the
 * commands drive an AudioSink pulling from the Mp3Stream. timer1Tick() (100 ms) refreshes status,
 * buttons and time text and ends or repeats the section; timer2Tick() (500 ms) checks the device;
 * timer3Tick() (1 s) runs the start delay. m_generation rises on every load and close, so a
 * countdown only starts the stream it was armed for. A recording attaches an encoder to the stream
 * and any stop finishes it.
 */
#include "audio/PlayerEngine.h"

#include "audio/AudioEncoder.h"
#include "audio/AudioSink.h"
#include "audio/SinkProvider.h"
#include "database/SongValues.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "songtext/ChordNames.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace {

// Example: 5 gives "5s".
QString secondsText(int seconds) {
    return QString::number(seconds) + QStringLiteral("s");
}

} // namespace

PlayerEngine::PlayerEngine(std::unique_ptr<SinkProvider> sinks, QObject* parent)
    : QObject(parent), m_sinks(std::move(sinks)), m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this)), m_timer3(new QTimer(this)) {
    // The timers are children of the engine, so they go with it; none starts here.
    m_timer1->setInterval(100);
    m_timer2->setInterval(500);
    m_timer3->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &PlayerEngine::timer1Tick);
    connect(m_timer2, &QTimer::timeout, this, &PlayerEngine::timer2Tick);
    connect(m_timer3, &QTimer::timeout, this, &PlayerEngine::timer3Tick);
    // The three equaliser bands belong to every stream the engine loads.
    for (double centre : {125.0, 1000.0, 8000.0})
        m_stream.equalizer().addBand({centre, 2.5, 0});
}

// The host is dropped first, so closing the stream during destruction makes no calls to it.
PlayerEngine::~PlayerEngine() {
    m_host = nullptr;
    CloseMP3();
}

// A newly attached host is shown the current buttons at once.
void PlayerEngine::setHost(PlayerHost* host) {
    m_host = host;
    if (m_host)
        m_host->showPlayerButtons(m_buttons);
}

const QStringList& PlayerEngine::keyNames() {
    return ChordNames::mp3KeyNames();
}

// NaN, infinities and negatives show as 00:00. Example: 125.9 s truncates to 125 and prints
// "02:05"; minutes are not wrapped into hours, so 3700 s prints "61:40".
QString PlayerEngine::formatTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    const qint64 whole = qint64(seconds);
    return QString::asprintf("%2.2lld:%2.2lld", whole / 60, whole % 60);
}

// changed() is emitted even when the buttons are the same as before.
void PlayerEngine::setButtons(const PlayerButtons& buttons) {
    m_buttons = buttons;
    if (m_host)
        m_host->showPlayerButtons(buttons);
    emit changed();
}

// --- Song change ---

bool PlayerEngine::songShown(const PlayerSong& song) {
    // Printing always counts as a new song. The same song only takes the new tonality and returns
    // false, leaving playback as it is.
    const bool changed = !m_haveSong || song.printing || song.database != m_song.database ||
                         song.songId != m_song.songId || song.mp3 != m_song.mp3 ||
                         song.file != m_song.file;
    if (!changed) {
        m_song.tonality = song.tonality;
        return false;
    }
    m_haveSong = true;
    m_song = song;
    if (m_host)
        m_host->showPlayerState(PlayerState::Stopped, false);
    // Read before CloseMP3(), so stop() resets the display only when playback had been started.
    const bool wasStarted = m_buttons.stop;
    CloseMP3();
    if (wasStarted)
        stop();
    m_mp3 = resolveMediaPath(song.mp3, QStringLiteral("MP3"));
    PlayerButtons buttons;
    if (m_mp3.exists && !song.printing) {
        buttons.play = buttons.effects = buttons.openMp3 = true;
    }
    setButtons(buttons);
    if (!m_mp3.exists)
        emit closeRequested();
    // A new song starts with no section, neutral tempo, pitch and rate, and a key index of at
    // least 0.
    m_sectionStart = m_sectionEnd = 0;
    m_endPercent = 100;
    m_stream.setTempoPercent(0);
    m_stream.setPitchSemitones(0);
    m_stream.setRate(1.0);
    m_keyIndex = qMax(0, SongValues::key(song.tonality));
    m_file = resolveMediaPath(song.file, QStringLiteral("FILE"));
    if (m_host) {
        // Each hint carries its path only when usable: the MP3 path when the open button is on,
        // the file path when the file exists.
        const QString mp3Hint =
            NM(100001194) + (buttons.openMp3 ? QStringLiteral(" \r") + m_mp3.path : QString());
        const bool fileUsable = m_file.exists && !song.printing;
        const QString fileHint =
            NM(100001195) + (m_file.exists ? QStringLiteral(" \r") + m_file.path : QString());
        m_host->showMediaHints(mp3Hint, fileHint, fileUsable);
    }
    if (m_mp3.exists && !song.printing)
        ActiveMP3();
    emit this->changed();
    return true;
}

// --- Devices ---

void PlayerEngine::GetDevice() {
    // Selects the first device every time; ActiveMP3() may then pick the remembered one.
    m_deviceNames = m_sinks->names();
    selectDevice(0);
    emit devicesChanged();
}

// The old sink is stopped before it is replaced. The index is clamped to the list, and an empty
// list gives 0. Volume maps 0..65535 to 0..1, so 32768 is about 0.5.
void PlayerEngine::selectDevice(int index) {
    if (m_sink)
        m_sink->stop();
    m_deviceIndex = qBound(0, index, qMax(0, int(m_deviceNames.size()) - 1));
    m_sink = m_sinks->create(m_deviceIndex);
    if (m_sink)
        m_sink->setVolume(m_waveVolume / 65535.0);
}

// An unavailable device rebuilds the whole device list instead. Otherwise the stream is reloaded
// for the new sink, and playback, if it was on, restarts at the section start because Prehravani()
// seeks there.
void PlayerEngine::RefreshZarizeni(int index) {
    if (m_deviceNames.isEmpty())
        return;
    if (!m_sinks->available(index)) {
        SMS(NM(100000824));
        ObnovitZarizeni();
        emit devicesChanged();
        return;
    }
    const bool wasPlaying = state() == PlayerState::Playing;
    stop();
    selectDevice(index);
    LoadMP3();
    if (wasPlaying)
        Prehravani();
    emit devicesChanged();
    emit changed();
}

// The timers stay off while the device list is rebuilt and restart only when the MP3 is still a
// file.
void PlayerEngine::ObnovitZarizeni() {
    m_timer1->stop();
    m_timer2->stop();
    stop();
    m_sink.reset();
    GetDevice();
    if (m_mp3.exists && QFileInfo(m_mp3.path).isFile()) {
        LoadMP3();
        m_timer1->start();
        m_timer2->start();
    }
    emit changed();
}

// --- Stream life ---

void PlayerEngine::ActiveMP3() {
    // The remembered device is restored only when the device count has not changed and it is not
    // 0, which GetDevice() has already chosen.
    const int before = int(m_deviceNames.size());
    GetDevice();
    if (m_rememberedDevice != 0 && m_deviceNames.size() == before &&
        m_rememberedDevice < m_deviceNames.size()) {
        selectDevice(m_rememberedDevice);
        emit devicesChanged();
    }
    m_timer2->start();
    if (!m_deviceNames.isEmpty())
        LoadMP3();
    // After songShown() the end is 0, so it becomes the full loaded length; with no devices
    // nothing was loaded and it stays 0.
    if (m_sectionEnd == 0)
        setSectionEndPercent(100);
    m_positionPercent = 0;
    m_timer1->start();
    emit changed();
}

// The generation bump invalidates a pending countdown for the previous stream. The volume is
// applied again to the newly loaded stream.
void PlayerEngine::LoadMP3() {
    cancelCountdown();
    if (m_sink)
        m_sink->stop();
    ++m_generation;
    // A file that cannot be decoded leaves no stream: length and rate are 0 then.
    m_stream.load(m_mp3.path);
    m_stream.setVolume(m_volumePercent / 100.0);
}

// The recording ends first, so the encoder is detached before the stream is unloaded. The device
// index is remembered for the next ActiveMP3().
void PlayerEngine::CloseMP3() {
    finishRecording();
    m_timer1->stop();
    m_timer2->stop();
    cancelCountdown();
    if (m_sink)
        m_sink->stop();
    m_stream.unload();
    ++m_generation;
    m_sink.reset();
    m_rememberedDevice = m_deviceIndex;
    m_started = false;
}

// --- Commands ---

void PlayerEngine::play() {
    // A missing file clears every button before the message.
    if (!m_mp3.exists || !QFileInfo(m_mp3.path).isFile()) {
        setButtons(PlayerButtons());
        SMS(NM(100001187) + u' ' + m_mp3.path);
        return;
    }
    Prehravani();
}

// Needs devices and a sink. The stream is seeked to the section start before any delay, so the
// countdown waits at the right place.
void PlayerEngine::Prehravani() {
    if (m_deviceNames.isEmpty() || !m_sink)
        return;
    cancelCountdown();
    if (!QFileInfo(m_mp3.path).isFile()) {
        SMS(NM(100000825) + u' ' + m_mp3.path + u' ' + NM(100000826));
        return;
    }
    m_sink->stop();
    m_started = false;
    m_stream.setPositionBytes(m_sectionStart);
    if (m_host) {
        m_host->showPlayerStatus(NM(100001533) + u' ' + secondsText(m_delay));
        m_host->showCountdown(m_delay > 0 ? secondsText(m_delay) : QString());
    }
    if (m_delay > 0) {
        // The wait runs on the countdown timer; the window stays live meanwhile.
        m_countdown = m_delay;
        m_countdownGeneration = m_generation;
        m_timer3->start();
        emit changed();
        return;
    }
    startPlayback();
}

// A failed start goes through stop(), so buttons and state are reset; on success one tick
// refreshes the display at once.
void PlayerEngine::startPlayback() {
    if (!m_stream.isLoaded() || !m_sink || !m_sink->start(&m_stream)) {
        stop();
        return;
    }
    m_started = true;
    timer1Tick();
}

// Start of a drag: a playing sink is suspended, and seekPercent() then moves the stream live until
// RxProcUp().
void PlayerEngine::RxProcDown() {
    if (m_sink && m_sink->state() == AudioSink::State::Playing)
        m_sink->suspend();
    m_seeking = true;
}

void PlayerEngine::seekPercent(int percent) {
    // Example: a length of 40,000,000 bytes at 25 % gives 10,000,000; with a section start of
    // 12,000,000 the target becomes 12,000,000. qMax keeps the upper bound at or above the lower
    // when the end is before the start.
    m_seekTarget = qBound(m_sectionStart, (m_stream.lengthBytes() / 100) * percent,
                          qMax(m_sectionStart, m_sectionEnd));
    if (m_seeking)
        m_stream.setPositionBytes(m_seekTarget);
}

// End of a drag: the final target is applied, then a suspended sink resumes, while any other state
// starts the sink again.
void PlayerEngine::RxProcUp() {
    if (!m_sink || !m_stream.isLoaded()) {
        m_seeking = false;
        return;
    }
    cancelCountdown();
    m_seeking = false;
    m_stream.setPositionBytes(m_seekTarget);
    if (m_sink->state() == AudioSink::State::Suspended)
        m_sink->resume();
    else if (!m_sink->start(&m_stream)) {
        stop();
        return;
    }
    m_started = true;
    timer1Tick();
}

void PlayerEngine::cancelCountdown() {
    // The host's texts are cleared only when a countdown was actually running.
    const bool running = m_countdown > 0 || m_timer3->isActive();
    m_timer3->stop();
    m_countdown = 0;
    if (running && m_host) {
        m_host->showPlayerStatus(QString());
        m_host->showCountdown(QString());
    }
}

// Toggles between playing and suspended; any other sink state is left alone.
void PlayerEngine::pause() {
    if (!m_sink)
        return;
    if (m_sink->state() == AudioSink::State::Suspended)
        m_sink->resume();
    else if (m_sink->state() == AudioSink::State::Playing)
        m_sink->suspend();
    timer1Tick();
}

// Any stop also finishes a recording and turns follow mode off.
void PlayerEngine::stop() {
    cancelCountdown();
    finishRecording();
    if (m_host)
        m_host->showPlayerStatus(QString());
    m_follow = false;
    if (m_sink)
        m_sink->stop();
    m_started = false;
    m_positionPercent = 0;
    showStopped();
}

void PlayerEngine::showStopped() {
    if (m_mp3.exists) {
        PlayerButtons b = m_buttons;
        b.play = true;
        b.pause = b.stop = false;
        setButtons(b);
    }
    if (m_host)
        m_host->showPlayerState(PlayerState::Stopped, false);
    emit changed();
}

// --- Timers ---

double PlayerEngine::seconds(qint64 bytes) const {
    // Seconds at the current speed: 60 s of recording at tempo +50 (ratio 1.5) show as 40 s. With
    // nothing loaded the ratio is 0 and the result is 0.
    const double rate = m_stream.rateRatio();
    return rate > 0 ? m_stream.bytesToSeconds(bytes) / rate : 0.0;
}

PlayerState PlayerEngine::state() const {
    if (!m_sink || !m_stream.isLoaded())
        return PlayerState::Stopped;
    switch (m_sink->state()) {
    case AudioSink::State::Playing:
        return PlayerState::Playing;
    case AudioSink::State::Suspended:
        return PlayerState::Paused;
    case AudioSink::State::Idle:
        // An output that ran dry before the stream's end is still playing.
        return m_stream.atEnd() ? PlayerState::Stopped : PlayerState::Playing;
    default:
        return PlayerState::Stopped;
    }
}

// The sink still holds frames that the stream has already counted, so they are subtracted, scaled
// to recording frames. Example: 4410 queued frames at speed 2 take back 8820 frames, 35,280 bytes.
qint64 PlayerEngine::positionBytes() const {
    if (!m_stream.isLoaded())
        return 0;
    qint64 bytes = m_stream.positionBytes();
    if (m_sink && state() != PlayerState::Stopped) {
        const double speed = m_stream.rateRatio();
        bytes -= qint64(std::llround(m_sink->framesQueued() * speed)) * Mp3Stream::bytesPerFrame;
    }
    return qMax<qint64>(0, bytes);
}

double PlayerEngine::positionSeconds() const {
    return m_stream.bytesToSeconds(positionBytes());
}

QString PlayerEngine::totalText() const {
    return m_stream.rateRatio() > 0 ? formatTime(seconds(m_stream.lengthBytes())) : QString();
}

QString PlayerEngine::sectionStartText() const {
    return m_stream.rateRatio() > 0 ? formatTime(seconds(m_sectionStart)) : QString();
}

QString PlayerEngine::sectionEndText() const {
    return m_stream.rateRatio() > 0 ? formatTime(seconds(m_sectionEnd)) : QString();
}

// kbps is bytes per second × 8 / 1000, hence bytes / (seconds × 125). Example: 4,000,000 bytes
// over 250 s give 128.
int PlayerEngine::bitrateKbps() const {
    const double length = m_stream.bytesToSeconds(m_stream.lengthBytes());
    return length > 0 ? int(std::lround(m_stream.fileSize() / (length * 125))) : 0;
}

void PlayerEngine::timer1Tick() {
    if (m_deviceNames.isEmpty())
        return;
    const double rate = m_stream.rateRatio();
    const double total = seconds(m_stream.lengthBytes());
    const qint64 bytes = positionBytes();
    const double position = seconds(bytes);
    m_lengthMs = std::llround(total * 1000);
    const PlayerState now = state();
    // A rate of 0 means nothing is loaded, so then only the status line and end checks below run.
    if (now != PlayerState::Stopped && rate > 0) {
        if (now == PlayerState::Playing) {
            m_statusText = NM(m_recording ? 100001520 : 100000817);
            PlayerButtons b = m_buttons;
            b.play = b.pause = b.stop = b.effects = b.openMp3 = true;
            if (!(b == m_buttons))
                setButtons(b);
            if (m_host)
                m_host->showPlayerState(PlayerState::Playing, m_recording);
            if (total > 0)
                m_positionPercent = int(std::lround(position * 100 / total));
        } else {
            m_statusText = NM(100000797);
            if (m_host)
                m_host->showPlayerState(PlayerState::Paused, false);
        }
        m_timeText = formatTime(position) + QStringLiteral(" / ") + sectionEndText();
    } else if (rate > 0) {
        m_statusText = NM(100000818);
        PlayerButtons b = m_buttons;
        b.play = true;
        b.pause = b.stop = false;
        if (!(b == m_buttons))
            setButtons(b);
        if (m_host)
            m_host->showPlayerState(PlayerState::Stopped, false);
        m_timeText = (m_seeking ? formatTime(position) : sectionStartText()) +
                     QStringLiteral(" / ") + sectionEndText();
    }
    // m_started gates both the status line and the end check, so a stream that was never started
    // is not stopped or repeated.
    if (m_started && m_host)
        m_host->showPlayerStatus(QFileInfo(m_mp3.path).fileName() + QStringLiteral(" - ") +
                                 m_statusText + QStringLiteral(":  ") + m_timeText);
    emit changed();
    const bool sectionDone =
        now == PlayerState::Playing && m_sectionEnd > 0 && bytes >= m_sectionEnd;
    // The section ends when playing passes its end byte, or when a started stream has stopped on
    // its own; repeat restarts from the section start.
    if (sectionDone || (now == PlayerState::Stopped && m_started)) {
        // A recording always ends with its section, even with repeat on.
        if (!m_repeat || m_follow || m_recording)
            stop();
        else
            Prehravani();
    }
}

void PlayerEngine::timer2Tick() {
    if (m_deviceNames.isEmpty())
        return;
    // A device that has gone away rebuilds the device list.
    if (!m_sinks->available(m_deviceIndex)) {
        ObnovitZarizeni();
        SMS(NM(100000824));
    }
}

void PlayerEngine::timer3Tick() {
    if (m_countdown <= 0) {
        m_timer3->stop();
        return;
    }
    // Each tick shows the seconds left; only the tick that reaches 0 starts playback.
    --m_countdown;
    if (m_countdown > 0) {
        if (m_host) {
            m_host->showPlayerStatus(NM(100001533) + u' ' + secondsText(m_countdown));
            m_host->showCountdown(secondsText(m_countdown));
        }
        emit changed();
        return;
    }
    m_timer3->stop();
    if (m_host) {
        m_host->showPlayerStatus(QString());
        m_host->showCountdown(QString());
    }
    // Only the stream the countdown was started for may play.
    if (m_countdownGeneration == m_generation)
        startPlayback();
    emit changed();
}

// --- Settings ---

void PlayerEngine::setDelay(int seconds) {
    // 0 to 10 seconds; the signal is emitted only on a change.
    seconds = qBound(0, seconds, 10);
    if (seconds == m_delay)
        return;
    m_delay = seconds;
    emit delayChanged(seconds);
}

void PlayerEngine::setVolumePercent(int percent) {
    // This volume scales the samples in the stream, after the encoder tap; the wave volume below
    // goes to the sink.
    m_volumePercent = qBound(0, percent, 100);
    m_stream.setVolume(m_volumePercent / 100.0);
}

void PlayerEngine::setWaveVolume(int value) {
    m_waveVolume = qBound(0, value, 65535);
    if (m_sink)
        m_sink->setVolume(m_waveVolume / 65535.0);
}

void PlayerEngine::setSectionStartPercent(int percent) {
    // Example: a 60 s stream is 10,584,000 bytes; 50 % gives 105,840 × 50 = 5,292,000. The start
    // is not checked against the end.
    m_sectionStart = (m_stream.lengthBytes() / 100) * qBound(0, percent, 100);
    emit changed();
}

void PlayerEngine::setSectionEndPercent(int percent) {
    // The percentage is kept so the end can be stated as a share of the length.
    m_endPercent = qBound(0, percent, 100);
    m_sectionEnd = (m_stream.lengthBytes() / 100) * m_endPercent;
    emit changed();
}

void PlayerEngine::setTempoPercent(int percent) {
    m_stream.setTempoPercent(percent);
    emit changed();
}

void PlayerEngine::setSampleRateHz(int hz) {
    // The rate is a ratio to 44,100 Hz: 22,050 Hz gives 0.5, and 12,000 to 60,000 Hz gives about
    // 0.27 to 1.36.
    m_stream.setRate(qBound(12000, hz, 60000) / double(Mp3Decoder::rate));
    emit changed();
}

void PlayerEngine::setPitchSemitones(int semitones) {
    m_stream.setPitchSemitones(semitones);
    emit changed();
}

// --- Recording ---

bool PlayerEngine::startRecording(const QString& path, int kbps) {
    m_recordingError.clear();
    const QString target = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || !m_stream.isLoaded() || !m_sink) {
        m_recordingError = NM(100001187) + u' ' + m_mp3.path;
        return false;
    }
    // A recording may not overwrite the MP3 it is made from.
    if (target == QFileInfo(m_mp3.path).absoluteFilePath()) {
        m_recordingError = NM(100095060);
        return false;
    }
    // Playback is stopped before the encoder opens, so the recording starts from the section
    // start. With a delay set, this returns true while the countdown still runs.
    stop();
    auto encoder = encoderFor(target, kbps);
    if (!encoder->open(target, m_stream.format())) {
        m_recordingError = encoder->error();
        return false;
    }
    m_encoder = std::move(encoder);
    m_recordingPath = target;
    m_stream.setEncoder(m_encoder.get());
    m_recording = true;
    Prehravani();
    if (!m_recording) // the start failed and stopped
        return false;
    emit changed();
    return true;
}

// Only a running recording is finished. The encoder is detached from the stream before finish(),
// and it is destroyed when this returns; the signal carries its path, result and error.
void PlayerEngine::finishRecording() {
    if (!m_recording)
        return;
    m_recording = false;
    m_stream.setEncoder(nullptr);
    std::unique_ptr<AudioEncoder> encoder = std::move(m_encoder);
    const bool ok = encoder && encoder->finish();
    const QString error = encoder ? encoder->error() : QString();
    emit recordingFinished(m_recordingPath, ok, error);
    emit changed();
}
