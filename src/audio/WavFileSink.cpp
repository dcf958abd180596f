/*
 * A file output driven by its caller. start takes the source, and each render call appends what
 * the source gives, with volume applied, to memory. stop or finish then writes the whole WAV
 * through a save file. Nothing is pulled on its own; the caller sets the pace.
 */
#include "audio/WavFileSink.h"

#include "audio/PullSource.h"
#include "audio/SampleOps.h"
#include "audio/WavImage.h"

#include <QSaveFile>

WavFileSink::WavFileSink(const QString& path) : m_path(path) {}

WavFileSink::~WavFileSink() = default;

bool WavFileSink::start(PullSource* source) {
    if (!source)
        return false;
    m_source = source;
    m_format = source->format();
    m_samples.clear();
    m_framesPlayed = 0;
    m_error.clear();
    m_written = false;
    m_state = State::Playing;
    return true;
}

void WavFileSink::suspend() {
    if (m_state == State::Playing)
        m_state = State::Suspended;
}

void WavFileSink::resume() {
    if (m_state == State::Suspended)
        m_state = State::Playing;
}

void WavFileSink::setVolume(double volume) {
    m_volume = qBound(0.0, volume, 1.0);
}

qint64 WavFileSink::render(qint64 frames) {
    if (m_state != State::Playing || !m_source || frames <= 0)
        return 0;
    const qsizetype start = m_samples.size();
    // Grows by the frames asked for, then shrinks to the frames the source actually gave.
    m_samples.resize(start + frames * m_format.channels);
    const qint64 got = m_source->pull(m_samples.data() + start, frames);
    m_samples.resize(start + got * m_format.channels);
    // Only the newly appended samples are scaled.
    applyVolume(m_samples.data() + start, got * m_format.channels, m_volume);
    m_framesPlayed += got;
    if (got < frames)
        m_state = State::Idle;
    return got;
}

void WavFileSink::stop() {
    finish();
}

bool WavFileSink::finish() {
    // Before any start, or after a finish, this returns the result of the last write.
    if (!m_source)
        return m_written;
    m_source = nullptr;
    m_state = State::Stopped;
    QSaveFile file(m_path);
    // QSaveFile replaces the target only on commit, so a failed write leaves no partial file and
    // error() gives the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(wavImage(m_samples, m_format)) < 0 ||
        !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_samples.clear();
    m_written = true;
    return true;
}
