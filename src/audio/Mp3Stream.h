#pragma once
// The player's stream: an MP3 decoder, the tempo and pitch processor (SoundTouch), the
// equaliser, the taps (spectrum, encoder) and the volume, pulled by an audio sink. Positions are
// counted as the program always counted them: in "bytes" of the decoded 16-bit stereo stream,
// four to a frame, on the timeline of the recording (not of the changed tempo).

#include "audio/Equalizer.h"
#include "audio/Mp3Decoder.h"
#include "audio/PullSource.h"
#include "audio/SpectrumTap.h"

#include <QString>
#include <QVector>
#include <memory>

class AudioEncoder;

namespace soundtouch {
class SoundTouch;
}

// The 128-byte ID3v1 block at the end of a file, when it starts with "TAG".
struct Id3v1Tag {
    bool present = false;
    QString title, artist, album;
};

class Mp3Stream : public PullSource {
public:
    static constexpr int bytesPerFrame = 4;

    Mp3Stream();
    ~Mp3Stream() override;

    // Loads a file, freeing the previous one first. False when it cannot be decoded (nothing is
    // loaded then).
    bool load(const QString& path);
    void unload();
    bool isLoaded() const { return m_decoder.isOpen(); }
    QString path() const { return m_path; }
    QString error() const { return m_decoder.error(); }

    AudioFormat format() const override { return AudioFormat{Mp3Decoder::rate, 2}; }
    qint64 pull(qint16* samples, qint64 frames) override;
    // True once the pipeline has given its last frame.
    bool atEnd() const { return m_ended; }

    // The decoded length and the position of the next frame to leave the pipeline, in bytes;
    // 0 when nothing is loaded.
    qint64 lengthBytes() const;
    qint64 positionBytes() const;
    // Moves to a byte position (aligned down to a whole frame, kept within the length).
    void setPositionBytes(qint64 bytes);
    // Seconds of the recording's timeline; 0 when nothing is loaded.
    double bytesToSeconds(qint64 bytes) const;
    // How much faster than the recording the output runs (tempo × rate); 0 when nothing is
    // loaded, so callers can tell a valid stream.
    double rateRatio() const;

    // Tempo change in percent (+50 plays at 150 %), pitch in semitones, and the playback rate
    // (changes both, as a faster tape would).
    void setTempoPercent(double percent);
    void setPitchSemitones(double semitones);
    void setRate(double factor);
    double tempoPercent() const { return m_tempoPercent; }
    double pitchSemitones() const { return m_pitch; }

    Equalizer& equalizer() { return m_equalizer; }
    const SpectrumTap& spectrum() const { return m_spectrum; }
    // Gets every frame that leaves the pipeline before the volume; nullptr ends it. Not owned.
    void setEncoder(AudioEncoder* encoder) { m_encoder = encoder; }
    // 0..1, applied last.
    void setVolume(double volume);

    qint64 fileSize() const { return m_decoder.fileSize(); }
    Id3v1Tag tag() const { return m_tag; }

private:
    bool processing() const;
    void configureProcessor();
    // Starts counting output frames from the present position, after a seek or a speed change.
    void rebase(qint64 frame);
    qint64 fillFromProcessor(float* out, qint64 frames);

    QString m_path;
    Mp3Decoder m_decoder;
    std::unique_ptr<soundtouch::SoundTouch> m_processor;
    Equalizer m_equalizer;
    SpectrumTap m_spectrum;
    AudioEncoder* m_encoder = nullptr;
    Id3v1Tag m_tag;
    double m_tempoPercent = 0;
    double m_pitch = 0;
    double m_rate = 1;
    double m_volume = 1;
    qint64 m_baseFrame = 0;    // recording frame where the count of output frames began
    qint64 m_outputFrames = 0; // frames given since then
    bool m_decoderEnded = false;
    bool m_ended = false;
    QVector<float> m_floats;
    QVector<float> m_input;
    QVector<qint16> m_pcm;
};

// Reads the ID3v1 block of a file.
Id3v1Tag readId3v1(const QString& path);
