#pragma once
// Transposition: semitone steps over the chord marks, bass notes and tone tags of a text or of
// the song view's rich-text document (which is transposed to the chosen key when a song is
// shown) and key detection (`Najdi1`). The plain-text and the document forms share one scan.

#include "songtext/ChordNames.h"

#include <QString>
#include <QStringList>

class QTextDocument;

enum class TransposeDirection { Up, Down };

// What a step needs to know: the key box's names and how "B" is read.
class StepNames {
public:
    explicit StepNames(const TranspositionSettings& settings);
    StepNames(int system, const std::array<int, 6>& ownChoice = {1, 1, 1, 1, 1, 1});

    const QStringList& names() const { return m_names; }
    int system() const { return m_system; }
    // The name one semitone away from a root this system reads ("C", "C#", "Db", "Es", "H",
    // "B" ...), spelt as the system spells a step in that direction. A "B" the own-choice system
    // cannot read becomes "X"; any other name stays as it is.
    QString step(QStringView root, TransposeDirection direction) const;

private:
    void init();
    QString oneLetter(QChar letter, bool up) const;
    QString twoLetters(QStringView letters, bool up) const;

    int m_system;
    std::array<int, 6> m_ownChoice;
    QStringList m_names;
    QString m_bUp, m_bDown;
};

// One semitone step: the root of every chord mark ("[" to the next "]"), every bass note after a
// "/" inside a chord mark and, with `tones`, the first note of every tone tag ("<$" to the next
// "$>"). A mark whose note is not a name the system reads is left exactly as written.
QString transposeStep(const QString& text, TransposeDirection direction, const StepNames& names,
                      bool tones);
void transposeStep(QTextDocument& document, TransposeDirection direction, const StepNames& names,
                   bool tones);
// `steps` single steps, up when positive and down when negative, in one pass over the text.
QString transposeSteps(const QString& text, int steps, const StepNames& names, bool tones);
// The same on the document; each rewritten note keeps the character format of its first
// character.
void transposeSteps(QTextDocument& document, int steps, const StepNames& names, bool tones);

// The key of a song text (`Najdi1`): "C" without chord marks. The marks "N.C." and "NC" (no
// chord) are passed over.
QString Najdi1(const QString& text);
QString Najdi1(const QTextDocument& document);
// The key's note number, -1 for an unknown key.
int keyNumber(const QString& key, const TranspositionSettings& settings);

// `KontrolaAkorduPovolene`: false for the non-chord marks "[(]", "[)]" and "[-]".
bool KontrolaAkorduPovolene(const QString& chordMark);
