/*
 * Maps note numbers 0 to 11 to names under five naming systems and stores the transposition
 * settings. keyBoxNames builds the twelve key-box names from a system number and, in system 4,
 * from six own choices. bMeaning and noteNumber inspect those same names to decide whether "B"
 * stands for note 10 or 11. TranspositionSettings::load and save read and write the keys of
 * SettingsFile::Section through the ReadIntegerC/WriteIntegerC family.
 */
#include "songtext/ChordNames.h"

#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>
#include <QHash>

namespace ChordNames {

// Same order as VariableNotes and ownChoice: the key at position i stores the choice for note
// VariableNotes[i].
const std::array<const char*, 6> OwnChoiceKeys{"Transpozicenas55", "Transpozicenas51",
                                               "Transpozicenas56", "Transpozicenas52",
                                               "Transpozicenas53", "Transpozicenas54"};

const QStringList& ownChoiceNames(int variableIndex) {
    static const std::array<QStringList, 6> names{
        QStringList{"C#", "Db"},       QStringList{"D#", "Eb", "Es"}, QStringList{"F#", "Gb"},
        QStringList{"G#", "Ab", "As"}, QStringList{"A#", "Bb", "B"},  QStringList{"H", "B"}};
    // qBound clamps the index to 0..5, so an out-of-range variableIndex gets the first or last
    // list instead of an exception from at().
    return names.at(std::size_t(qBound(0, variableIndex, 5)));
}

QStringList keyBoxNames(int system, const std::array<int, 6>& ownChoice) {
    static const QStringList sharpH{"C",  "C#", "D",  "D#", "E",  "F",
                                    "F#", "G",  "G#", "A",  "A#", "H"};
    static const QStringList flatH{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "H"};
    switch (system) {
    case 0:
        return sharpH;
    case 2: {
        QStringList names = sharpH;
        // Systems 2 and 3 differ from systems 0 and 1 only at index 11, where note 11 is named "B"
        // instead of "H".
        names[11] = "B";
        return names;
    }
    case 3: {
        QStringList names = flatH;
        names[11] = "B";
        return names;
    }
    case 4: {
        QStringList names = sharpH;
        for (int i = 0; i < 6; ++i) {
            const QStringList& offered = ownChoiceNames(i);
            const int choice = ownChoice[std::size_t(i)];
            // Example: ownChoice[4] = 2 picks "B" for note 10, and ownChoice[5] = 0 picks "H" for
            // note 11; a choice of 5 for note 1, which has two names, falls back to "C#".
            names[VariableNotes[std::size_t(i)]] =
                offered.value(choice >= 0 && choice < offered.size() ? choice : 0);
        }
        return names;
    }
    // System 1, and any value outside 0..4 passed directly, gives flat names with "H".
    default:
        return flatH;
    }
}

QStringList keyBoxNames(const TranspositionSettings& settings) {
    return keyBoxNames(settings.system, settings.ownChoice);
}

BMeaning bMeaning(const TranspositionSettings& settings) {
    if (settings.system == 2 || settings.system == 3)
        return BMeaning::H;
    if (settings.system != 4)
        return BMeaning::BFlat;
    const QStringList names = keyBoxNames(settings);
    // System 4: "B" only at 11 means H, and "B" at 10 with "H" at 11 means B-flat. Any other pair
    // is Unreadable, for example "B" at both 10 and 11 (choices 2 and 1), or the default pair "A#"
    // and "H".
    if (names[11] == "B" && names[10] != "B")
        return BMeaning::H;
    if (names[10] == "B" && names[11] == "H")
        return BMeaning::BFlat;
    return BMeaning::Unreadable;
}

int noteNumber(const QString& name, const TranspositionSettings& settings) {
    static const QHash<QString, int> numbers{
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3}, {"Es", 3},
        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8}, {"Ab", 8},
        {"As", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"H", 11}};
    // "B" is not in the table and is decided here instead. In system 4 the test matches bMeaning's
    // H case, and every other case, Unreadable ones included, gives 10.
    if (name == "B") {
        if (settings.system == 2 || settings.system == 3)
            return 11;
        if (settings.system == 4) {
            const QStringList names = keyBoxNames(settings);
            return names[11] == "B" && names[10] != "B" ? 11 : 10;
        }
        return 10;
    }
    // The hash is case-sensitive, so "c", "bb" or any unknown name gives -1.
    return numbers.value(name, -1);
}

const QStringList& mp3KeyNames() {
    static const QStringList names{"C",     "C#/Db", "D",        "D#/Eb/Es", "E",       "F",
                                   "F#/Gb", "G",     "G#/Ab/As", "A",        "A#/Bb/B", "H/B"};
    return names;
}

QStringList systemCaptions() {
    return {NM(100000239) + " - # >> C - C# - D - D# - E - F - F# - G - G# - A - A# - H",
            NM(100000239) + " - b >> C - Db - D - Eb - E - F - Gb - G - Ab - A - Bb - H",
            NM(100000240) + " - # >> C - C# - D - D# - E - F - F# - G - G# - A - A# - B",
            NM(100000240) + " - b >> C - Db - D - Eb - E - F - Gb - G - Ab - A - Bb - B",
            NM(100000241)};
}

QStringList separatorNames() {
    return {NM(100000242), "-", "*"};
}

} // namespace ChordNames

TranspositionSettings TranspositionSettings::load(const QString& file) {
    const QString section = SettingsFile::Section;
    TranspositionSettings s;
    // A missing file returns the member defaults (system 1, all choices 1) without any read.
    if (!QFileInfo::exists(file))
        return s;
    // Only the system is clamped, to 0..4. Own choices and "Oddznak" are stored as read, and
    // keyBoxNames later treats an out-of-range choice as the first name.
    s.system = qBound(0, ReadIntegerC(file, section, "Transpozicenas", 1), 4);
    for (int i = 0; i < 6; ++i)
        s.ownChoice[std::size_t(i)] =
            ReadIntegerC(file, section, ChordNames::OwnChoiceKeys[std::size_t(i)], 1);
    s.povoltranspo = ReadBoolC(file, section, "Povoltranspo", false);
    s.transpotony = ReadBoolC(file, section, "Transpotony", true);
    s.transpoKap = ReadBoolC(file, section, "TranspoKap", true);
    s.oddznak = ReadIntegerC(file, section, "Oddznak", 0);
    return s;
}

bool TranspositionSettings::save(const QString& file) const {
    const QString section = SettingsFile::Section;
    // Each write is placed before "&& ok", so it still runs after an earlier failure; the result
    // is true only when all ten writes succeed.
    bool ok = WriteIntegerC(file, section, "Transpozicenas", system);
    for (int i = 0; i < 6; ++i)
        ok = WriteIntegerC(file, section, ChordNames::OwnChoiceKeys[std::size_t(i)],
                           ownChoice[std::size_t(i)]) &&
             ok;
    ok = WriteBoolC(file, section, "Povoltranspo", povoltranspo) && ok;
    ok = WriteBoolC(file, section, "Transpotony", transpotony) && ok;
    ok = WriteBoolC(file, section, "TranspoKap", transpoKap) && ok;
    ok = WriteIntegerC(file, section, "Oddznak", oddznak) && ok;
    return ok;
}
