#pragma once
// What the effects player needs of the main window: the transposition of the shown song, which
// its key box follows and its buttons change, and the fretboards window.

class EffectsPlayerHost {
public:
    virtual ~EffectsPlayerHost() = default;
    // Semitones between the shown song's own key and the key it is shown in (-11..11).
    virtual int transpositionOffset() const = 0;
    // The main window's transposition commands: down, up, back to the song's own key.
    virtual void transposeDown() = 0;
    virtual void transposeUp() = 0;
    virtual void transposeToOriginal() = 0;
    // Opens the fretboards and scales window.
    virtual void openFretboards() = 0;
};
