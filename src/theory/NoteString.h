#pragma once
// The note-string language of the note generator ("C4", "0;E4;50,0;G4;50", "I40,C4") turned into
// an event list, without any sound.

#include "theory/MidiEvent.h"

#include <QString>

// The generator's values that a note string starts from.
struct NoteContext {
    int duration = 50;  // default note length in ticks
    int octave = 4;     // default octave
    int instrument = 0; // 0..127 program, 128..174 percussion sound
    int channel = 0;    // the play channel
};

struct NoteEvents {
    QVector<MidiEvent> events;
    // True when the string is one chord (every item delay 0, one common length) or one note:
    // only then does a pitch bend apply, over `noteLength` ticks.
    bool bendable = false;
    int noteLength = 0;
};

// The semitone of a note name ("C" 0, "C#" and "C+" 1, "D-" 1, ... "B" 11); -1 for any other
// name ("H", "E#", "C-").
int noteSemitone(const QString& name);

// The event list of a note string, sorted by time with program changes first at equal times.
NoteEvents noteStringEvents(const QString& text, const NoteContext& context);
// The event list of one note n (clamped to 0..127) of `context.duration` ticks.
NoteEvents singleNoteEvents(int note, const NoteContext& context);
