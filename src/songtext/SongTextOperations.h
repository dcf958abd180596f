#pragma once
// The text operations on song texts: chords removed, chord names bracketed, quick
// replacement, spans deleted in a selection, a line by index, and the checks made on every
// shown song.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QTextCursor;

// The names of the chord dictionary currently loaded (column "Akord", row by row). The chord
// bank implements it; tests use a fixed list.
class ChordNameSource {
public:
    virtual ~ChordNameSource() = default;
    virtual QStringList chordNames() const = 0;
};

// A fixed list of names.
class ChordNameList final : public ChordNameSource {
public:
    explicit ChordNameList(QStringList names) : m_names(std::move(names)) {}
    QStringList chordNames() const override { return m_names; }

private:
    QStringList m_names;
};

// The text without its chord marks.
QString OdeberAkordyZTextu(const QString& text);
// Brackets every name of exactly n characters (1, 2 or 3).
QString NahradZavorky(const QString& text, int n, const QStringList& names);
// The letters that, following the one-letter name, keep it from being bracketed.
QString blockingLetters(QChar name);
// Brackets the source's chord names in the text: names longer than 3 characters wherever they
// occur, then names of 3, 2 and 1 characters (`NahradZavorky`), then doubled brackets made
// single again.
QString bracketChordNames(const QString& text, const ChordNameSource& source);
// The editor command: the Yes/No question (100000162, 100001592), then the bracketed text;
// nothing unless answered Yes.
std::optional<QString> bracketChordNamesCommand(const QString& selectedText,
                                                const ChordNameSource& source);

// Every occurrence replaced, with exact case.
QString RychleNahrazeni(const QString& searched, const QString& replacement, const QString& text);

// Removes every span from `opening` up to and including the next `closing` in `text`.
QString smazatVTextu(const QString& opening, const QString& closing, const QString& text);
// The same inside the cursor's selection of its document (a span must end inside it); the
// selection then covers what is left of it.
void SmazatVMemo(const QString& opening, const QString& closing, QTextCursor& selection);
// "Odstranění akordů z vybraného textu.": question 100001511/100001512, then SmazatVMemo with
// "[" and "]". Returns whether it removed.
bool removeChordsFromSelectionCommand(QTextCursor& selection);

// The line with that 0-based index as a control without word wrap splits the text (CR LF, CR,
// LF, paragraph and line separators); empty beyond the last line.
QString VratSpravnyTextProLine(const QString& text, int lineIndex);

// The checks of a shown song text.
struct SongTextCheck {
    bool bracketsBalanced = true; // check 1
    QList<int> notices;           // failing checks 2 to 4 in order: their text numbers
    // The notice that stays in the status bar: the last failing one (0 for none).
    int shownNotice() const { return notices.isEmpty() ? 0 : notices.last(); }
};
namespace SongTextNotice {
inline constexpr int Brackets = 100001579;
inline constexpr int OldRepeatSigns = 100001196;
inline constexpr int StraySlash = 100001517;
inline constexpr int BadChordStart = 100001584;
} // namespace SongTextNotice

SongTextCheck checkSongText(const QString& text);
bool hasOldRepeatSigns(const QString& text);
bool hasStraySlash(const QString& text);
bool hasBadChordStart(const QString& text);
// The text shown instead of a song whose bracket counts differ.
QString bracketFailureText(const QString& name, const QString& artist);
