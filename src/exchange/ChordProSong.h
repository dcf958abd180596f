#pragma once
// One song as ChordPro carries it: the song record's fields that have a directive, and the song
// text in the program's markup. The reader fills it from a file, the writer reads it.

#include "exchange/ChordProNames.h"

#include <QString>
#include <QStringList>

struct ChordProSong {
    QString name;     // "Name" (column 1)
    QString artist;   // "Artist" (column 2)
    QString note;     // "Note" (column 4): a key the key field does not accept
    QString tempo;    // "Tempo" (column 7), empty when the file has none
    QString text;     // "DB" (column 8), CR LF lines
    QString capo;     // "Capo" (column 9), empty when the file has none
    QString tonality; // "TonalityMP3" (column 10), one of ChordNames::mp3KeyNames() or empty
    // The directives kept as hidden text, by name as written in the file.
    QStringList hiddenDirectives;
    // Places of the lyrics that the song markup would have read as markup, kept visible.
    int keptVisible = 0;
};

// How chord names are read and written.
struct ChordProNaming {
    TranspositionSettings system;                                        // the user's system
    ChordProNames::FileNaming file = ChordProNames::FileNaming::English; // import only
    bool keepNames = false; // export only: chords stay in the user's system
};
