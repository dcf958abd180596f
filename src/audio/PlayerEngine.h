#pragma once
// The MP3 player: one stream at a time on the chosen output, the delayed start, repeat and
// section end, the device list and its watch. Headless; the windows drive it and show what it
// reports. Its three timers' work is public (timer1Tick, timer2Tick, timer3Tick) so tests run
// it on a test clock instead of waiting.

#include "audio/MediaPath.h"
#include "audio/Mp3Stream.h"
#include "audio/PlayerHost.h"

#include <QObject>
#include <QStringList>
#include <memory>

class AudioEncoder;
class AudioSink;
class QTimer;
class SinkProvider;

// The shown song's data the player needs.
struct PlayerSong {
    QString database;
    QString songId;
    QString mp3;      // column "MP3"
    QString file;     // column "File"
    QString tonality; // column "TonalityMP3", read by SongValues::key
    bool printing = false;
};

class PlayerEngine : public QObject {
    Q_OBJECT
public:
    explicit PlayerEngine(std::unique_ptr<SinkProvider> sinks, QObject* parent = nullptr);
    ~PlayerEngine() override;

    void setHost(PlayerHost* host);
    // The twelve key names of the recording's key, "C" to "H/B".
    static const QStringList& keyNames();
    // "%2.2d:%2.2d" of whole minutes and seconds.
    static QString formatTime(double seconds);

    // Song change: true when the song counts as changed (database and ID, or its MP3 or file
    // value); only then is the player closed and prepared for the new recording.
    bool songShown(const PlayerSong& song);

    // Devices
    void GetDevice();
    QStringList deviceNames() const { return m_deviceNames; }
    int deviceIndex() const { return m_deviceIndex; }
    // Another output was chosen; a playing stream restarts there from the section start.
    void RefreshZarizeni(int index);
    // Re-opens the device list and the stream.
    void ObnovitZarizeni();

    // The stream's life
    void ActiveMP3();
    void LoadMP3();
    void CloseMP3();

    // Commands (the engine window's Play, Pause and Stop buttons)
    void play();
    void pause();
    void stop();
    // Starts playback from the section start after the delay.
    void Prehravani();
    // Seeking with the position slider: pressing pauses, moving sets the target (kept within
    // the section), releasing plays from there.
    void RxProcDown();
    void seekPercent(int percent);
    void RxProcUp();
    bool seeking() const { return m_seeking; }

    // Recording ("Rec"): plays the section from its start after the delay and writes what is
    // played (tempo, key and equaliser applied, before the volume) into `path`, MP3 for ".mp3"
    // and WAV otherwise. It is a state of the player: the section end, Stop, a song or device
    // change and closing all end it and complete the file, which is written under a temporary
    // name and takes its own only when complete. The song's own recording is refused as the
    // target. False, with the reason in recordingError(), when it cannot start.
    bool startRecording(const QString& path, int kbps);
    bool recording() const { return m_recording; }
    QString recordingError() const { return m_recordingError; }
    // Ends a recording and completes its file (nothing when none runs).
    void finishRecording();

    // Timers' work: position and state (100 ms), device watch (500 ms), countdown (1 s).
    void timer1Tick();
    void timer2Tick();
    void timer3Tick();

    // Settings the windows set
    void setDelay(int seconds);
    int delay() const { return m_delay; }
    void setRepeat(bool on) { m_repeat = on; }
    bool repeat() const { return m_repeat; }
    // Set while karaoke or scrolling follows the recording: the end of the section stops.
    void setFollow(bool on) { m_follow = on; }
    // The MP3 volume (0..100) and the program's output gain (0..65535).
    void setVolumePercent(int percent);
    void setWaveVolume(int value);
    int waveVolume() const { return m_waveVolume; }
    void setSectionStartPercent(int percent);
    void setSectionEndPercent(int percent);
    void setTempoPercent(int percent);
    void setPitchSemitones(int semitones);
    // The sample slider: the recording plays as if sampled at `hz` (44,100 = unchanged), which
    // changes tempo and key together as a faster tape would.
    void setSampleRateHz(int hz);

    // What the windows show
    PlayerState state() const;
    bool started() const { return m_started; }
    bool countdownRunning() const { return m_countdown > 0; }
    int countdown() const { return m_countdown; }
    QString currentPath() const { return m_mp3.path; }
    bool currentExists() const { return m_mp3.exists; }
    QString filePath() const { return m_file.path; }
    bool fileExists() const { return m_file.exists; }
    int originalKeyIndex() const { return m_keyIndex; }
    QString statusText() const { return m_statusText; }
    QString timeText() const { return m_timeText; }
    // Total, section start and section end as "mm:ss" (empty without a stream).
    QString totalText() const;
    QString sectionStartText() const;
    QString sectionEndText() const;
    int positionPercent() const { return m_positionPercent; }
    qint64 sectionStart() const { return m_sectionStart; }
    qint64 sectionEnd() const { return m_sectionEnd; }
    // The length in ms divided by the playback rate (karaoke); 0 without a stream.
    qint64 lengthMs() const { return m_lengthMs; }
    // The heard position in bytes: what the stream gave minus what the output still holds.
    qint64 positionBytes() const;
    // The heard position in seconds of the recording's timeline.
    double positionSeconds() const;
    PlayerButtons buttons() const { return m_buttons; }
    int bitrateKbps() const;

    Mp3Stream& stream() { return m_stream; }
    AudioSink* sink() { return m_sink.get(); }

signals:
    // Anything the engine window shows changed.
    void changed();
    void devicesChanged();
    void delayChanged(int seconds);
    // The song has no recording: the engine window closes.
    void closeRequested();
    // A recording ended: its file was completed (`ok`) or failed with `error`.
    void recordingFinished(const QString& path, bool ok, const QString& error);

private:
    void setButtons(const PlayerButtons& buttons);
    void showStopped();
    void cancelCountdown();
    void startPlayback();
    void selectDevice(int index);
    double seconds(qint64 bytes) const;

    std::unique_ptr<SinkProvider> m_sinks;
    std::unique_ptr<AudioSink> m_sink;
    Mp3Stream m_stream;
    PlayerHost* m_host = nullptr;
    QTimer* m_timer1;
    QTimer* m_timer2;
    QTimer* m_timer3;

    QStringList m_deviceNames;
    int m_deviceIndex = 0;
    int m_rememberedDevice = 0;
    PlayerSong m_song;
    bool m_haveSong = false;
    MediaPath m_mp3;
    MediaPath m_file;
    int m_keyIndex = 0;
    qint64 m_sectionStart = 0;
    qint64 m_sectionEnd = 0;
    qint64 m_seekTarget = 0;
    int m_endPercent = 100;
    bool m_started = false;
    bool m_seeking = false;
    bool m_recording = false;
    std::unique_ptr<AudioEncoder> m_encoder;
    QString m_recordingPath;
    QString m_recordingError;
    bool m_repeat = false;
    bool m_follow = false;
    int m_delay = 0;
    int m_countdown = 0;
    quint64 m_generation = 0; // counts loads, so a countdown knows its stream is still current
    quint64 m_countdownGeneration = 0;
    int m_volumePercent = 100;
    int m_waveVolume = 65535;
    PlayerButtons m_buttons;
    QString m_statusText;
    QString m_timeText;
    int m_positionPercent = 0;
    qint64 m_lengthMs = 0;
};
