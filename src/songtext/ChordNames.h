#pragma once
// Note names, the five naming systems and the transposition settings: what the key
// box `ComboBox2` lists and how chord roots are read.

#include <QString>
#include <QStringList>
#include <array>

// The transposition settings of section "Nastaveni" (keys as the program settings name them).
struct TranspositionSettings {
    int system = 1;                                 // "Transpozicenas", 0 to 4
    std::array<int, 6> ownChoice{1, 1, 1, 1, 1, 1}; // system 4: names for 1, 3, 6, 8, 10, 11
    bool povoltranspo = false;                      // "Povoltranspo"
    bool transpotony = true;                        // "Transpotony"
    bool transpoKap = true;                         // "TranspoKap"
    int oddznak = 0;                                // "Oddznak", 0 to 2

    bool operator==(const TranspositionSettings&) const = default;

    // Reads the settings file; a failing read gives the defaults.
    static TranspositionSettings load(const QString& settingsFile);
    bool save(const QString& settingsFile) const;
};

namespace ChordNames {

// The six note numbers whose names depend on the naming system, in the order of ownChoice.
inline constexpr std::array<int, 6> VariableNotes{1, 3, 6, 8, 10, 11};
// The setting keys of the own-choice names, in the order of ownChoice.
extern const std::array<const char*, 6> OwnChoiceKeys;
// The names offered for each variable note in system 4 (index = stored choice).
const QStringList& ownChoiceNames(int variableIndex);

// The twelve names of the key box for a system (system 4 uses the own choices; an out-of-range
// choice counts as its first name).
QStringList keyBoxNames(const TranspositionSettings& settings);
QStringList keyBoxNames(int system, const std::array<int, 6>& ownChoice = {1, 1, 1, 1, 1, 1});

// How a "B" in a chord is read.
enum class BMeaning { BFlat, H, Unreadable };
BMeaning bMeaning(const TranspositionSettings& settings);

// The note number of a root name ("C", "C#", "Db", "Es", "H", "B" ...), -1 when unknown. "B" is
// read as for key detection: 11 in systems 2 and 3, 10 in 0 and 1; in system 4, 11 when the
// name for 11 is "B" and that for 10 is not, otherwise 10.
int noteNumber(const QString& name, const TranspositionSettings& settings);

// The MP3 player's key list, the texts a "TonalityMP3" cell holds; the position is the note
// number (SongValues::key reads a cell with it).
const QStringList& mp3KeyNames();

// The system captions of the settings window (language texts 100000239 to 100000241).
QStringList systemCaptions();
// The separator list: text 100000242, "-", "*".
QStringList separatorNames();

} // namespace ChordNames
