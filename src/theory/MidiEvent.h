#pragma once
// One entry of a note event list, before it becomes MIDI messages: time in ticks (10 ms) from the
// start, kind, value (note, percussion instrument or program) and channel.

#include <QVector>

struct MidiEvent {
    enum class Kind { ProgramChange, NoteOn, NoteOff };

    int time = 0;
    Kind kind = Kind::NoteOn;
    int value = 0;
    int channel = 0;

    bool operator==(const MidiEvent&) const = default;
};

// One raw MIDI channel message at a tick: status (with the channel) and two data bytes.
struct MidiMessage {
    int tick = 0;
    quint8 status = 0;
    quint8 data1 = 0;
    quint8 data2 = 0;

    bool operator==(const MidiMessage&) const = default;
};

constexpr int PercussionChannel = 9;
// The longest event list a play builds; items that would pass it are left out whole.
constexpr int MaxMidiEvents = 5000;
