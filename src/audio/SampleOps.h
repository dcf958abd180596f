#pragma once
// Small sample operations shared by the sinks and sources.

#include <QtGlobal>

// Scales `count` samples in place by `volume` (0..1).
void applyVolume(qint16* samples, qint64 count, double volume);
// Adds `count` samples of `from` into `to`, saturating at the 16-bit range.
void mixInto(qint16* to, const qint16* from, qint64 count);
