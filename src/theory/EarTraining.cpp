/*
 * Ear-training settings and exercises. EarTrainingSettings loads and stores its fields in the
 * Nastaveni section of the settings file. Exercise::make draws random notes according to the
 * settings, and noteString joins them into one string for playback. press, revealNext and
 * revealAll track how far the user has named or uncovered the notes, and keyAnswer and keyDisplay
 * name a key chosen on a 24-key range.
 */
#include "theory/EarTraining.h"

#include "settings/ProtectedIni.h"
#include "theory/TheoryNotes.h"

#include <algorithm>

namespace {
const char Section[] = "Nastaveni";

bool isBlack(int semitone) {
    return semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10;
}
} // namespace

EarTrainingSettings EarTrainingSettings::load(const QString& settingsFile) {
    EarTrainingSettings s;
    const auto ini = ReadIniC(settingsFile);
    // A missing or unreadable file gives the defaults.
    if (!ini)
        return s;
    s.difficulty = qBound(0, ini->readInteger(Section, "NastaveniSluchOB", 2), MaxNotes - 1);
    s.octave = qBound(0, ini->readInteger(Section, "NastaveniSluchTon", 2), 4);
    s.speed = qBound(MinSpeed, ini->readInteger(Section, "NastaveniSluchRychlost", DefaultSpeed),
                     MaxSpeed);
    s.instrument = qBound(0, ini->readInteger(Section, "NastaveniSluchNastroj", 0), 127);
    s.oneOctave = ini->readBool(Section, "NastaveniSluchJednaOktava", false);
    s.naturalOnly = ini->readBool(Section, "NastaveniSluchZaklad", false);
    // The naming keys are read as a group: RB2 wins over RB3, and with neither set, naming keeps
    // its default.
    if (ini->readBool(Section, "NastaveniSluchRB2", false))
        s.naming = 1;
    else if (ini->readBool(Section, "NastaveniSluchRB3", false))
        s.naming = 2;
    s.sorted = ini->readBool(Section, "NastaveniSluchSort", false);
    // Descending needs RB5 set and RB4 cleared; RB4 reads as true when absent, so a file without
    // it sorts ascending.
    s.descending = ini->readBool(Section, "NastaveniSluchRB5", false) &&
                   !ini->readBool(Section, "NastaveniSluchRB4", true);
    return s;
}

bool EarTrainingSettings::save(const QString& settingsFile) const {
    // The writes stop at the first failure, which leaves the later keys as they were and returns
    // false.
    return WriteIntegerC(settingsFile, Section, "NastaveniSluchOB", difficulty) &&
           WriteIntegerC(settingsFile, Section, "NastaveniSluchTon", octave) &&
           WriteIntegerC(settingsFile, Section, "NastaveniSluchRychlost", speed) &&
           WriteIntegerC(settingsFile, Section, "NastaveniSluchNastroj", instrument) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchJednaOktava", oneOctave) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchZaklad", naturalOnly) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchRB1", naming == 0) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchRB2", naming == 1) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchRB3", naming == 2) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchSort", sorted) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchRB4", !descending) &&
           WriteBoolC(settingsFile, Section, "NastaveniSluchRB5", descending);
}

namespace EarTraining {

QStringList displayNames(int naming, const QStringList& keyNames) {
    const QStringList twelve = naming == 1   ? TheoryNotes::flatNames()
                               : naming == 2 ? TheoryNotes::twelveOrDefault(keyNames)
                                             : TheoryNotes::sharpNames();
    // The list is doubled to 24 names so keyDisplay can index keys 13..24 of the upper octave.
    return twelve + twelve;
}

QString Note::key() const {
    // The semitone is padded to two digits so string order follows pitch within an octave: "3-02"
    // sorts before "3-11", where "3-2" would not.
    return QString::number(octave) + u'-' + QString::number(semitone).rightJustified(2, u'0');
}

Exercise Exercise::make(const EarTrainingSettings& settings, const QStringList& displayNames,
                        std::mt19937& random) {
    Exercise exercise;
    std::uniform_int_distribution<int> semitone(0, 11);
    std::uniform_int_distribution<int> upper(0, 1);
    const int count = qBound(1, settings.notes(), EarTrainingSettings::MaxNotes);
    for (int j = 0; j < count; ++j) {
        Note note;
        // Each note is in the settings' octave or, unless oneOctave is set, randomly in the one
        // above.
        note.octave = settings.octaveNumber() + (settings.oneOctave ? 0 : upper(random));
        do {
            note.semitone = semitone(random);
        } while (settings.naturalOnly && isBlack(note.semitone));
        exercise.m_notes += note;
    }
    if (settings.sorted) {
        // Sorting by key orders notes by octave, then by semitone, and reversing afterwards gives
        // descending order.
        std::stable_sort(exercise.m_notes.begin(), exercise.m_notes.end(),
                         [](const Note& a, const Note& b) { return a.key() < b.key(); });
        if (settings.descending)
            std::reverse(exercise.m_notes.begin(), exercise.m_notes.end());
    }
    for (Note& note : exercise.m_notes) {
        note.answer = TheoryNotes::generatorNames()[note.semitone] + QString::number(note.octave);
        note.display = displayNames.value(note.semitone) + QString::number(note.octave);
    }
    return exercise;
}

QString Exercise::noteString(int speed) const {
    if (m_notes.isEmpty())
        return {};
    QString text = m_notes.first().answer;
    if (m_notes.size() > 1) {
        QStringList rest;
        for (qsizetype j = 1; j < m_notes.size(); ++j)
            rest += m_notes[j].answer;
        // Later notes follow the speed, so three notes give "first,speed;second,third", while a
        // single note gives only its answer.
        text += u',' + QString::number(speed) + u';' + rest.join(u',');
    }
    return text;
}

bool Exercise::press(const QString& answer) {
    // m_guess is the 1-based position of the note expected next; a wrong answer, or an answer past
    // the last note, returns false and advances nothing.
    if (m_guess > m_notes.size() || m_notes[m_guess - 1].answer != answer)
        return false;
    ++m_guess;
    m_revealed = qMax(m_revealed, m_guess);
    return true;
}

void Exercise::revealAll() {
    m_all = true;
    // This is one past the last note, the same value a full run of correct answers reaches.
    m_revealed = int(m_notes.size()) + 1;
}

void Exercise::revealNext() {
    // The count stops at size + 1, the same bound revealAll sets.
    if (m_revealed <= m_notes.size())
        ++m_revealed;
}

QString keyAnswer(int key, int octave) {
    key = qBound(1, key, 24);
    // Keys are clamped to 1..24, and keys above 12 are in the next octave: key 14 gives generator
    // name 1 and octave + 1.
    return TheoryNotes::generatorNames()[(key - 1) % 12] + QString::number(octave + (key > 12));
}

QString keyDisplay(int key, int octave, const QStringList& displayNames) {
    key = qBound(1, key, 24);
    return displayNames.value(key - 1) + QString::number(octave + (key > 12));
}

} // namespace EarTraining
