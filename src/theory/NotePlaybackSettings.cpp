/*
 * Reads and writes the note playback window's three settings in section "Nastaveni"; on load, the
 * instrument is clamped to 0..127 and the length to 150..5000 ms.
 */
#include "theory/NotePlaybackSettings.h"

#include "settings/ProtectedIni.h"

NotePlaybackSettings NotePlaybackSettings::load(const QString& settingsFile) {
    NotePlaybackSettings s;
    s.instrument = qBound(0, ReadIntegerC(settingsFile, "Nastaveni", "Nastroj", 0), 127);
    s.lengthMs =
        qBound(MinLength, ReadIntegerC(settingsFile, "Nastaveni", "NastrojTime", 1000), MaxLength);
    s.instrumentMode = ReadBoolC(settingsFile, "Nastaveni", "NastrojSet", true);
    return s;
}

bool NotePlaybackSettings::save(const QString& settingsFile) const {
    // The && chain stops at the first failed write and returns false, leaving the later keys
    // unwritten.
    return WriteIntegerC(settingsFile, "Nastaveni", "Nastroj", instrument) &&
           WriteIntegerC(settingsFile, "Nastaveni", "NastrojTime", lengthMs) &&
           WriteBoolC(settingsFile, "Nastaveni", "NastrojSet", instrumentMode);
}
