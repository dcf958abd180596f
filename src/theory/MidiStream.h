#pragma once
// Turns an event list into the timed MIDI messages of one play: the controller header, the
// notes and program changes, the pitch bend of a chord, and all-notes-off at the end.

#include "theory/MidiEvent.h"

struct NoteEvents;

// The generator's sound settings, already clamped to their ranges.
struct MidiControls {
    int volume = 100;   // 0..100
    int reverb = 0;     // 0..100
    int chorus = 0;     // 0..100
    int modulation = 0; // 0..100
    int pan = 0;        // -100..100
    bool sustain = false;
    int pitchBend = 0;      // -120..120 tenths of a semitone
    int bendDelay = 0;      // 0..100 percent of the note before the bend starts
    int bendDuration = 100; // 0..100 percent of the rest that the bend takes
    int instrument = 0;     // 0..174
};

// The pitch-wheel value of bend step i of `steps` (centre 8192), reaching the full bend at the
// last step.
int pitchBendValue(int bend, int step, int steps);

QVector<MidiMessage> midiStream(const NoteEvents& notes, const MidiControls& controls,
                                int playChannel);
