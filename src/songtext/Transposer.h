#pragma once
// Transposition: one semitone step over every span of a text or of the song view's
// rich-text document, key detection (`Najdi1`) and the view's transposition (step 11 and 12 of
// showing a song). The plain-text and the document forms share one implementation.

#include "songtext/ChordNames.h"

#include <QString>
#include <QStringList>

class QTextDocument;

enum class TransposeDirection { Up, Down };

// What one call of `Transpozice` needs to know: the key box's names and how "B" is read.
class StepNames {
public:
    explicit StepNames(const TranspositionSettings& settings);
    StepNames(int system, const std::array<int, 6>& ownChoice = {1, 1, 1, 1, 1, 1});

    const QStringList& names() const { return m_names; }
    int system() const { return m_system; }
    // The replacement for a one-letter root (already upper-cased), or the letter itself.
    QString oneLetter(QChar letter, TransposeDirection direction) const;
    // The replacement for a two-letter name ("Db", "C#" ...), empty when it is not one.
    QString twoLetters(QStringView letters, TransposeDirection direction) const;
    // The replacement for the four special "sus" spellings, empty otherwise.
    QString special(QStringView four, TransposeDirection direction) const;

private:
    void init();
    int m_system;
    std::array<int, 6> m_ownChoice;
    QStringList m_names;
    QString m_bUp, m_bDown;
};

// `Transpozice` on plain text: one step for the first note of every span from `opening` to the
// next `closing`. Returns the changed text.
QString Transpozice(const QString& text, const QString& opening, const QString& closing,
                    TransposeDirection direction, const StepNames& names);
// The same on the song view's document, keeping each rewritten note's character format.
void Transpozice(QTextDocument& document, const QString& opening, const QString& closing,
                 TransposeDirection direction, const StepNames& names);

// One full semitone step: chords ("[" "]"), bass notes ("/" "]") and, with `tones`, tone tags
// ("<$" "$>").
QString transposeStep(const QString& text, TransposeDirection direction, const StepNames& names,
                      bool tones);
void transposeStep(QTextDocument& document, TransposeDirection direction, const StepNames& names,
                   bool tones);
// `steps` single steps, up when positive and down when negative.
QString transposeSteps(const QString& text, int steps, const StepNames& names, bool tones);
void transposeSteps(QTextDocument& document, int steps, const StepNames& names, bool tones);

// The key of a song text (`Najdi1`): "C" without chord marks.
QString Najdi1(const QString& text);
QString Najdi1(const QTextDocument& document);
// The key's note number, -1 for an unknown key.
int keyNumber(const QString& key, const TranspositionSettings& settings);

// `KontrolaAkorduPovolene`: false for the non-chord marks "[(]", "[)]" and "[-]".
bool KontrolaAkorduPovolene(const QString& chordMark);
