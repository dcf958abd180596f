#include "audio/Mp3Decoder.h"

#include <QFile>
#include <cstdio>
#include <mpg123.h>

namespace {

mpg123_ssize_t readFile(void* handle, void* buffer, size_t size) {
    return static_cast<QFile*>(handle)->read(static_cast<char*>(buffer), qint64(size));
}

off_t seekFile(void* handle, off_t offset, int whence) {
    auto* file = static_cast<QFile*>(handle);
    const qint64 target = whence == SEEK_SET   ? offset
                          : whence == SEEK_CUR ? file->pos() + offset
                                               : file->size() + offset;
    if (target < 0 || !file->seek(target))
        return -1;
    return off_t(target);
}

// libmpg123 before 1.27 needs one global initialisation; later versions ignore it.
void initialiseLibrary() {
    static const int once = mpg123_init();
    Q_UNUSED(once);
}

} // namespace

Mp3Decoder::Mp3Decoder() = default;

Mp3Decoder::~Mp3Decoder() {
    close();
}

bool Mp3Decoder::open(const QString& path) {
    close();
    initialiseLibrary();
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_error = m_file->errorString();
        close();
        return false;
    }
    m_fileSize = m_file->size();
    // A length in the file's headers (the Info/Xing frame count, an ID3 "TLEN") is only a
    // claim: resampling works out the output length frame by frame up front, so a claim of
    // billions of frames would stall before the first sound. A claim the file's size cannot
    // hold is ignored, and the length then comes from the size.
    const bool trustLength = lengthClaimIsPlausible();
    if (!openHandle(trustLength))
        return false;
    const off_t length = mpg123_length(m_handle);
    m_length = length > 0 ? qint64(length) : 0;
    return true;
}

bool Mp3Decoder::lengthClaimIsPlausible() {
    // The claim read with the file's own format: without resampling it costs nothing.
    int err = MPG123_OK;
    mpg123_handle* probe = mpg123_new(nullptr, &err);
    if (!probe)
        return false;
    mpg123_param(probe, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    bool plausible = false;
    long fileRate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_replace_reader_handle(probe, readFile, seekFile, nullptr) == MPG123_OK &&
        mpg123_open_handle(probe, m_file.get()) == MPG123_OK) {
        mpg123_set_filesize(probe, off_t(m_fileSize));
        if (mpg123_getformat(probe, &fileRate, &channels, &encoding) == MPG123_OK) {
            // Every frame takes at least its 4-byte header and 9 bytes of side information.
            const qint64 mostFrames = m_fileSize / 13 + 16;
            const qint64 frames = mpg123_framelength(probe);
            const qint64 samples = mpg123_length(probe);
            plausible = frames <= mostFrames && samples <= mostFrames * 1152;
        }
        mpg123_close(probe);
    }
    mpg123_delete(probe);
    m_file->seek(0);
    return plausible;
}

bool Mp3Decoder::openHandle(bool trustLength) {
    int err = MPG123_OK;
    m_handle = mpg123_new(nullptr, &err);
    if (!m_handle) {
        m_error = QString::fromUtf8(mpg123_plain_strerror(err));
        close();
        return false;
    }
    // Stereo float at the output rate whatever the file holds; mono is doubled, other rates
    // resampled by the decoder.
    long flags = MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET;
    if (!trustLength)
        flags |= MPG123_IGNORE_STREAMLENGTH;
    mpg123_param(m_handle, MPG123_ADD_FLAGS, flags, 0);
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, rate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_replace_reader_handle(m_handle, readFile, seekFile, nullptr) != MPG123_OK ||
        mpg123_open_handle(m_handle, m_file.get()) != MPG123_OK) {
        m_error = QString::fromUtf8(mpg123_strerror(m_handle));
        close();
        return false;
    }
    mpg123_set_filesize(m_handle, off_t(m_fileSize));
    long fileRate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(m_handle, &fileRate, &channels, &encoding) != MPG123_OK) {
        m_error = QString::fromUtf8(mpg123_strerror(m_handle));
        close();
        return false;
    }
    return true;
}

void Mp3Decoder::close() {
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
        m_handle = nullptr;
    }
    m_file.reset();
    m_length = 0;
    m_fileSize = 0;
}

qint64 Mp3Decoder::read(float* stereo, qint64 frames) {
    if (!m_handle || frames <= 0)
        return 0;
    const size_t wanted = size_t(frames) * 2 * sizeof(float);
    size_t filled = 0;
    while (filled < wanted) {
        size_t done = 0;
        const int result = mpg123_read(m_handle, reinterpret_cast<unsigned char*>(stereo) + filled,
                                       wanted - filled, &done);
        filled += done;
        if (result == MPG123_NEW_FORMAT || (result == MPG123_OK && done > 0))
            continue;
        if (result != MPG123_OK || done == 0)
            break; // the end, or a stream that cannot be decoded further
    }
    return qint64(filled / (2 * sizeof(float)));
}

bool Mp3Decoder::seek(qint64 frame) {
    if (!m_handle)
        return false;
    return mpg123_seek(m_handle, off_t(qMax<qint64>(0, frame)), SEEK_SET) >= 0;
}
