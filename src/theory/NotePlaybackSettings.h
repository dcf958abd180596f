#pragma once
// The stored settings of the note playback window: instrument, note length and mode.

#include <QString>

struct NotePlaybackSettings {
    int instrument = 0;         // "Nastroj": General MIDI program 0..127
    int lengthMs = 1000;        // "NastrojTime": 150..5000 ms
    bool instrumentMode = true; // "NastrojSet": true plays the instrument, false a sine tone

    static constexpr int MinLength = 150;
    static constexpr int MaxLength = 5000;
    static constexpr int DefaultLength = 1000;

    // Reads the three keys of section "Nastaveni"; values out of range are brought into it.
    static NotePlaybackSettings load(const QString& settingsFile);
    bool save(const QString& settingsFile) const;
};
