#pragma once
// The machine's sound outputs as the player's choice of sinks (AudioDevices).

#include "audio/SinkProvider.h"

class SinkClock;

class SystemSinks : public SinkProvider {
public:
    // `clock` drives the silent output when there is no device (nullptr: real time).
    explicit SystemSinks(SinkClock* clock = nullptr) : m_clock(clock) {}
    QStringList names() const override;
    bool available(int index) const override;
    std::unique_ptr<AudioSink> create(int index) override;

private:
    SinkClock* m_clock;
};
