/*
 * Two in-place sample helpers: a volume scale that only ever attenuates, and a saturating mix in
 * which 30000 plus 10000 gives 32767 instead of wrapping.
 */
#include "audio/SampleOps.h"

#include <algorithm>
#include <cmath>

void applyVolume(qint16* samples, qint64 count, double volume) {
    if (volume >= 1.0)
        return;
    const double factor = std::max(0.0, volume);
    for (qint64 i = 0; i < count; ++i)
        samples[i] = qint16(std::lround(samples[i] * factor));
}

void mixInto(qint16* to, const qint16* from, qint64 count) {
    for (qint64 i = 0; i < count; ++i)
        to[i] = qint16(std::clamp(int(to[i]) + int(from[i]), -32768, 32767));
}
