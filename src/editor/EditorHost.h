#pragma once
// What the editor page needs from the main window, which owns the song, the look in force,
// the transposition state and the chord bank.

#include "songtext/ChordNames.h"

class ChordNameSource;
class Look;

class EditorHost {
public:
    virtual ~EditorHost() = default;
    // `UlozeniMemoDoDatabaze`: stores the editor text into its song when it changed.
    virtual void UlozeniMemoDoDatabaze() = 0;
    // The names of the loaded chord dictionary; nullptr while there is no chord bank.
    virtual const ChordNameSource* chordNameSource() const = 0;
    // The look in force: quick words, variables, tone case.
    virtual const Look& editorLook() const = 0;
    virtual TranspositionSettings editorTranspositionSettings() const = 0;
    // After the editor transposed its own text: the song's own key and an empty song view.
    virtual void editorTransposed() = 0;
};
