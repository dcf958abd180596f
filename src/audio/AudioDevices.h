#pragma once
// The list of sound outputs and the sink for a chosen entry. With no device the list holds the
// single entry "No sound device", which is the silent output.

#include <QStringList>
#include <memory>

class AudioSink;
class QObject;
class SinkClock;

namespace AudioDevices {

// The entry shown when the machine has no sound output.
QString noDeviceName();
// The names of the outputs, the default output first; {"No sound device"} when there is none.
QStringList names();
// True when `names()` lists real devices.
bool haveDevices();
// The sink of list entry `index` (the first when out of range); the silent sink, on `clock`
// (nullptr: real time), when there is no device.
std::unique_ptr<AudioSink> createSink(int index, SinkClock* clock = nullptr);

} // namespace AudioDevices
