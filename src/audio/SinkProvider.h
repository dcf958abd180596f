#pragma once
// The outputs the player can choose from and a sink for one of them. The system's devices in
// the program; a fake in tests (silent sinks on a test clock, devices that disappear).

#include <QStringList>
#include <memory>

class AudioSink;

class SinkProvider {
public:
    virtual ~SinkProvider() = default;
    // The output names; never empty ("No sound device" is the silent output).
    virtual QStringList names() const = 0;
    // Whether entry `index` still reports itself usable.
    virtual bool available(int index) const = 0;
    virtual std::unique_ptr<AudioSink> create(int index) = 0;
};
