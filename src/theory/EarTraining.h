#pragma once
// Ear training: its stored settings, the names its keyboard shows, and one exercise of a few
// random notes that the user finds in order on a two-octave keyboard.

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

struct EarTrainingSettings {
    int difficulty = 2;       // "NastaveniSluchOB": index of "1".."10", notes = index + 1
    int octave = 2;           // "NastaveniSluchTon": index of "2".."6", octave = index + 2
    int speed = 100;          // "NastaveniSluchRychlost": ticks between notes, 30..200
    int instrument = 0;       // "NastaveniSluchNastroj"
    bool oneOctave = false;   // "NastaveniSluchJednaOktava"
    bool naturalOnly = false; // "NastaveniSluchZaklad"
    int naming = 0;           // "NastaveniSluchRB1".."RB3": 0 sharps, 1 flats, 2 the key names
    bool sorted = false;      // "NastaveniSluchSort"
    bool descending = false;  // "NastaveniSluchRB5" ("NastaveniSluchRB4" is its opposite)

    static constexpr int MaxNotes = 10;
    static constexpr int MinSpeed = 30;
    static constexpr int MaxSpeed = 200;
    static constexpr int DefaultSpeed = 100;

    int notes() const { return difficulty + 1; }
    int octaveNumber() const { return octave + 2; }

    // Values out of range are brought into range: more than ten notes would overrun the answer
    // row.
    static EarTrainingSettings load(const QString& settingsFile);
    bool save(const QString& settingsFile) const;
};

namespace EarTraining {

// The 24 names the keyboard shows (two octaves of twelve) for naming 0 (sharps), 1 (flats) or
// 2 (`keyNames`, the main window's key box).
QStringList displayNames(int naming, const QStringList& keyNames);

struct Note {
    int octave = 4;
    int semitone = 0;
    QString answer;      // generator name + octave: "C#4"
    QString display;     // shown name + octave: "Db4"
    QString key() const; // "4-01": sorts by pitch
};

// One exercise and the user's progress through it.
class Exercise {
public:
    Exercise() = default;
    // Draws `settings.notes()` notes with `random`.
    static Exercise make(const EarTrainingSettings& settings, const QStringList& displayNames,
                         std::mt19937& random);

    const QList<Note>& notes() const { return m_notes; }
    bool isEmpty() const { return m_notes.isEmpty(); }
    // The note string: first answer + "," + speed + ";", then the others joined by ",".
    QString noteString(int speed) const;

    // `Porovnani`: a pressed note (generator name + octave). True when it is the next one to
    // find; that answer is then shown. A press after the last note does nothing.
    bool press(const QString& answer);
    // "Nápověda - ukáže všechny tóny".
    void revealAll();
    // "Nápověda - ukáže další tón": the next hidden answer (the guess position stays).
    void revealNext();
    // 1-based: the next note to find; the next answer a hint shows.
    int guess() const { return m_guess; }
    int revealed() const { return m_revealed; }
    bool solved() const { return !m_notes.isEmpty() && m_guess > m_notes.size(); }
    // Answer j (0-based) found by the user.
    bool found(int j) const { return j < m_guess - 1; }
    // Answer j shown (found or revealed by a hint).
    bool shown(int j) const { return j < qMax(m_guess, m_revealed) - 1 || m_all; }

private:
    QList<Note> m_notes;
    int m_guess = 1;
    int m_revealed = 1;
    bool m_all = false;
};

// The generator note of keyboard key k (1..24) in `octave`: keys 13..24 lie an octave higher.
QString keyAnswer(int key, int octave);
QString keyDisplay(int key, int octave, const QStringList& displayNames);

} // namespace EarTraining
