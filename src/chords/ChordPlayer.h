#pragma once
// What the chords window needs to sound a chord: the shared MIDI note generator, reached through
// this interface so that the chords library does not depend on the sound libraries.

class QString;

class ChordPlayer {
public:
    virtual ~ChordPlayer() = default;
    // Plays a note string of the generator's grammar on `channel` at `volume`.
    virtual void playNoteString(const QString& notes, int channel, int volume) = 0;
    // `StopMidi`: stops what is sounding.
    virtual void stop() = 0;
};
