/*
 * Looks up the three fretboard instruments and builds the name lists, pitch lists and fret pitches
 * the window shows, then loads and saves the window's settings. load reads through ReadIniC and
 * clamps each value to its range. save decrypts the existing file, changes only its own keys in
 * the parsed document and encrypts the result back.
 */
#include "theory/Fretboard.h"

#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"
#include "theory/ScaleType.h"
#include "theory/TheoryNotes.h"

namespace {

// Indexed by instrument number: each row gives the string count, the tuning from string 1, the
// octaves, the picture and the language text, with unused string slots left at zero.
const FretboardInstrument InstrumentTable[Fretboard::Instruments] = {
    {6, {4, 11, 7, 2, 9, 4}, {4, 3, 3, 3, 2, 2}, "Hmatnik01", 100000753},
    {4, {7, 2, 9, 4, 0, 0}, {2, 2, 1, 1, 0, 0}, "Hmatnik03", 100000754},
    {5, {7, 2, 9, 4, 11, 0}, {2, 2, 1, 1, 0, 0}, "Hmatnik02", 100000755},
};

const char Section[] = "Nastaveni";

} // namespace

namespace Fretboard {

const FretboardInstrument& instrument(int index) {
    // Clamping turns -1 into instrument 0 and 5 into instrument 2.
    return InstrumentTable[qBound(0, index, Instruments - 1)];
}

QStringList nameList(const QStringList& keyNames) {
    const QStringList names = TheoryNotes::twelveOrDefault(keyNames);
    QStringList list;
    // Ten octaves of twelve names.
    list.reserve(120);
    for (int octave = 0; octave < 10; ++octave)
        list += names;
    return list;
}

QStringList pitchList(const QStringList& keyNames) {
    const QStringList names = TheoryNotes::twelveOrDefault(keyNames);
    QStringList list;
    list.reserve(120);
    for (int octave = 0; octave < 10; ++octave)
        for (const QString& name : names)
            list += name + QString::number(octave);
    return list;
}

std::array<int, Frets> fretPitches(int note, int octave) {
    std::array<int, Frets> pitches{};
    const int open = pitchIndex(note, octave);
    // Fret k + 1 lies k + 1 semitones above the open string: E2 (pitch 28) gives frets at 29 ..
    // 44.
    for (int k = 0; k < Frets; ++k)
        pitches[std::size_t(k)] = open + k + 1;
    return pitches;
}

QString playedNote(int pitchIndex) {
    // Adding 12 raises the pitch by one octave: pitch 28 is passed on as 40.
    return TheoryNotes::generatorNote(pitchIndex + 12);
}

} // namespace Fretboard

FretboardSettings FretboardSettings::load(const QString& settingsFile) {
    FretboardSettings s;
    const auto ini = ReadIniC(settingsFile);
    // An unreadable file leaves every default in place.
    if (!ini)
        return s;
    const auto integer = [&](const char* key, int def, int low, int high) {
        return qBound(low, ini->readInteger(Section, key, def), high);
    };
    s.instrument = integer("NastaveniHmatniku", 0, 0, Fretboard::Instruments - 1);
    s.colour = ini->readString(Section, "BarvaHmatniku", "clGreen");
    s.midiInstrument = integer("NastaveniHMNastroj", 0, 0, 127);
    for (int i = 0; i < 6; ++i) {
        const std::size_t n = std::size_t(i);
        s.notes[n] =
            integer(qPrintable(QString("NastaveniHmatnikuCombo%1").arg(i + 2)), s.notes[n], 0, 11);
        s.octaves[n] = integer(qPrintable(QString("NastaveniHmatnikuCombo%1").arg(i + 10)),
                               s.octaves[n], 0, Fretboard::MaxOctave);
    }
    s.scaleRoot = integer("NastaveniZacatekStupnice", 0, 0, 11);
    s.scaleOctave = integer("NastaveniToninaStupnice", 4, 0, MaxScaleOctave);
    s.autoScale = ini->readBool(Section, "PamatujAutomatickeZobrazovani", false);
    s.autoSongKey = ini->readBool(Section, "PamatujAutomatickyPisen", false);
    // The types are read before scaleType so that its range is known; with no types, scaleType is
    // bounded to 0.
    s.scaleTypes = Scales::readTypes(*ini);
    s.scaleType = integer("NastaveniDruhStupnice", 0, 0, qMax(0, int(s.scaleTypes.size()) - 1));
    return s;
}

bool FretboardSettings::save(const QString& settingsFile) const {
    // Unlike load, saving needs the existing file to decrypt: if it cannot, nothing is written and
    // false is returned, and keys this window does not own survive in the parsed document.
    const auto text = DeCryptFile(Cipher::settingsPassword(), settingsFile);
    if (!text)
        return false;
    IniDocument ini = IniDocument::parse(*text);
    const auto put = [&](const QString& key, int value) {
        ini.setValue(Section, key, QString::number(value));
    };
    put("NastaveniHmatniku", instrument);
    ini.setValue(Section, "BarvaHmatniku", colour);
    put("NastaveniHMNastroj", midiInstrument);
    for (int i = 0; i < 6; ++i) {
        put(QString("NastaveniHmatnikuCombo%1").arg(i + 2), notes[std::size_t(i)]);
        put(QString("NastaveniHmatnikuCombo%1").arg(i + 10), octaves[std::size_t(i)]);
    }
    put("NastaveniZacatekStupnice", scaleRoot);
    put("NastaveniToninaStupnice", scaleOctave);
    put("NastaveniDruhStupnice", scaleType);
    // Booleans are stored as 1 and 0.
    put("PamatujAutomatickeZobrazovani", autoScale ? 1 : 0);
    put("PamatujAutomatickyPisen", autoSongKey ? 1 : 0);
    Scales::writeTypes(ini, scaleTypes);
    return CryptFile(Cipher::settingsPassword(), settingsFile, ini.render());
}
