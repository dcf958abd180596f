#pragma once
// The song and key list of a song book: one line per song with its chords, as the program
// settings "HodnotaExportAK" (what the line holds) and "ExportAKSez" (the capo) choose.

#include <QList>
#include <QString>
#include <QStringList>

class Look;
class QTextDocument;
struct ChordPosition;

struct SongKeyListSettings {
    int choice = 0;          // 0 first chord, 1 sorted distinct, 2 all, 3 first and distinct
    bool includeCapo = true; // "Včetně kapondastru"

    static SongKeyListSettings load(const QString& settingsFile);
};

// The chords of a rendered song that are valid chords, in order of appearance.
QStringList validChords(const QList<ChordPosition>& chords);

// The first chord ("[?]" when there is none among the first 10000), the distinct chords
// sorted and all chords, each written in its brackets one after another.
QString firstChord(const QStringList& chords);
QString distinctChords(const QStringList& chords);
QString allChords(const QStringList& chords);

// The line of one song; `capo` is the capo fret (0 without a capo).
QString songKeyLine(const QString& name, const QStringList& chords, int capo,
                    const SongKeyListSettings& settings);

// `ZvirazniAKSeznam`: every span from "[" to the next "]" (the brackets included) takes the
// look's chord font "Font2" and chord background "ColorBackAkord".
void ZvirazniAKSeznam(QTextDocument& list, const Look& look);
