#pragma once
// An audio output: pulls a source at its own pace. Implementations: a sound device, a silent
// output driven by a clock (no device), and a WAV file.

#include <QString>
#include <QtGlobal>

class PullSource;

class AudioSink {
public:
    // Idle: the source has ended and everything pulled from it was played.
    enum class State { Stopped, Playing, Suspended, Idle };

    virtual ~AudioSink() = default;

    // Starts pulling `source` (not owned; it must outlive the play). Stops a previous play first.
    // Returns false, with error() set, when the output cannot start.
    virtual bool start(PullSource* source) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // Stops pulling; the source is no longer used.
    virtual void stop() = 0;
    // 0.0 (mute) to 1.0 (full); clamped.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Frames that have left the output since start.
    virtual qint64 framesPlayed() const = 0;
    // Frames pulled but not yet played (the output's buffer).
    virtual qint64 framesQueued() const = 0;
    // The last failure, empty when none.
    virtual QString error() const = 0;
    virtual State state() const = 0;
    // How much sound the output may hold ahead of what is heard, applied at the next start;
    // outputs without a buffer of their own ignore it.
    virtual void setBufferMilliseconds(int milliseconds) { Q_UNUSED(milliseconds); }
};
