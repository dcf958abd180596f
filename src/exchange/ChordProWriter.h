#pragma once
// Writes songs as ChordPro: the fields as directives, labelled sections as verse and chorus
// sections, notes as comments, tablature as tab sections, page breaks as new pages and hidden
// ChordPro directives as themselves. Song-text lines that ChordPro cannot express are written in
// plain form, preceded by the program's own "x_lyravox_" directive holding the exact line, so
// that importing the export gives back the same song text.

#include "exchange/ChordProSong.h"

#include <QList>
#include <QString>

namespace ChordProWriter {

// One song, LF line breaks, ending with a line break.
QString write(const ChordProSong& song, const ChordProNaming& naming);
// Several songs in one file, "{new_song}" between them.
QString writeAll(const QList<ChordProSong>& songs, const ChordProNaming& naming);

} // namespace ChordProWriter
