#pragma once
// The names of the 128 General MIDI programs in program order, as the instrument box lists them.

#include <QStringList>

QStringList InstrumentNames();
