#pragma once
// Decodes an MP3 file with libmpg123 into 44,100 Hz stereo float frames. The file is read
// through a QFile, so any Unicode path works; the length comes from the Info/Xing header (or
// the file size, when the header claims more than the file can hold), never from a scan of the
// whole file.

#include <QString>
#include <QtGlobal>
#include <memory>

class QFile;
struct mpg123_handle_struct;

class Mp3Decoder {
public:
    static constexpr int rate = 44100;

    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Opens `path`, closing whatever was open. False, with error() set, when it is not a file
    // that libmpg123 can decode.
    bool open(const QString& path);
    // Frees the decoder and closes the file.
    void close();
    bool isOpen() const { return m_handle != nullptr; }

    // Frames of the decoded stream; 0 when unknown or nothing is open.
    qint64 lengthFrames() const { return m_length; }
    // Size of the open file in bytes.
    qint64 fileSize() const { return m_fileSize; }
    // Reads up to `frames` interleaved stereo frames; fewer at the end of the stream.
    qint64 read(float* stereo, qint64 frames);
    // Moves to frame `frame` of the decoded stream; false when the decoder refuses.
    bool seek(qint64 frame);
    QString error() const { return m_error; }

private:
    // Whether the length the file claims fits its size (read without resampling).
    bool lengthClaimIsPlausible();
    // Opens the decoder on the open file; a length claim is ignored unless `trustLength`.
    bool openHandle(bool trustLength);

    std::unique_ptr<QFile> m_file;
    mpg123_handle_struct* m_handle = nullptr;
    qint64 m_length = 0;
    qint64 m_fileSize = 0;
    QString m_error;
};
