#pragma once
// Where the note generator sends its messages: a synthesiser, or nothing when there is no MIDI
// device.

#include "theory/MidiEvent.h"

class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    // True when the output can sound.
    virtual bool available() const = 0;
    // Stops the current play, then plays `messages` `loops` times (0: until stopped). The
    // messages are sorted by tick; each pass starts when the previous one's last message played.
    virtual bool play(const QVector<MidiMessage>& messages, int loops) = 0;
    // Cancels every scheduled message and silences every sound at once.
    virtual void stop() = 0;
    // True from a play until its last pass and release tail have played.
    virtual bool isPlaying() const = 0;
};
