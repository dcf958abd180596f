#pragma once
// Writes played sound into a file as it comes: a RIFF WAV writer and the LAME MP3 encoder, both
// in process. The file is written through a save file, so a failed encode leaves no half file.

#include "audio/AudioFormat.h"

#include <QString>
#include <memory>

class QSaveFile;

class AudioEncoder {
public:
    virtual ~AudioEncoder();
    // Starts a file; false, with error() set, when it cannot be created.
    virtual bool open(const QString& path, const AudioFormat& format) = 0;
    // Adds interleaved 16-bit frames.
    virtual bool write(const qint16* samples, qint64 frames) = 0;
    // Completes and commits the file; false, with error() set, on a failure.
    virtual bool finish() = 0;
    QString error() const { return m_error; }

protected:
    QString m_error;
};

// 16-bit PCM WAV.
class WavEncoder : public AudioEncoder {
public:
    WavEncoder();
    ~WavEncoder() override;
    bool open(const QString& path, const AudioFormat& format) override;
    bool write(const qint16* samples, qint64 frames) override;
    bool finish() override;

private:
    std::unique_ptr<QSaveFile> m_file;
    AudioFormat m_format;
    qint64 m_dataBytes = 0;
};

// MP3 at a constant bit rate through libmp3lame.
class Mp3Encoder : public AudioEncoder {
public:
    explicit Mp3Encoder(int kbps = 160);
    ~Mp3Encoder() override;
    bool open(const QString& path, const AudioFormat& format) override;
    bool write(const qint16* samples, qint64 frames) override;
    bool finish() override;

private:
    void release();

    int m_kbps;
    std::unique_ptr<QSaveFile> m_file;
    AudioFormat m_format;
    struct lame_global_struct* m_lame = nullptr;
};

// The encoder for a file name: MP3 for ".mp3", WAV otherwise.
std::unique_ptr<AudioEncoder> encoderFor(const QString& path, int kbps = 160);
