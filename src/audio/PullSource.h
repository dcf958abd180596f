#pragma once
// Something that produces sound on demand: a sink pulls frames from it at the pace of its output
// (a sound device, a clock, or as fast as a file can be written).

#include "audio/AudioFormat.h"

#include <QtGlobal>

class PullSource {
public:
    virtual ~PullSource() = default;

    virtual AudioFormat format() const = 0;
    // Writes up to `frames` frames of interleaved samples into `samples` and returns how many it
    // wrote. Fewer than asked means the source has ended; it then returns 0 on every later call.
    virtual qint64 pull(qint16* samples, qint64 frames) = 0;
};
