#pragma once
// The MIDI output choice of the sound card window; the MIDI generator implements it.

#include <QStringList>

class MidiDeviceChoice {
public:
    virtual ~MidiDeviceChoice() = default;
    // The output names, or {"NO Device"}.
    virtual QStringList midiDeviceNames() const = 0;
    // Stops the generator and makes `index` its output, on channel 1.
    virtual void chooseMidiDevice(int index) = 0;
};
