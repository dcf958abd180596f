#pragma once
// OpenLyrics, the open XML song format of church and song-projection programs. Reads both
// versions found in the wild, 0.8 (`<chord name="..."/>`) and 0.9 (`<chord root bass
// structure/>`, structures of the 0.9 chord list mapped to the program's suffixes); writes 0.8,
// which keeps every chord name as written, one song per file.

#include "exchange/ChordProSong.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class XmlWriter;

namespace OpenLyrics {

inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// The song of an OpenLyrics file: title, authors (as the artist), tempo, key, comments (as the
// note), verses with their names as labels ("v1" -> 1, "c" -> R, "b" -> B ...), line breaks,
// chords in the user's naming system, comments inside lines as notes. A file declaring another
// encoding (windows-1250 ...) is read by its declaration. Nothing, with `error` set, when the
// file is no OpenLyrics song.
std::optional<ChordProSong> read(const QByteArray& bytes, const ChordProNaming& naming,
                                 QString* error);

// The 0.8 document of a song; chords as English names unless `naming.keepNames`.
XmlWriter write(const ChordProSong& song, const ChordProNaming& naming,
                const QDateTime& modified = QDateTime::currentDateTime());

// A chord suffix for a 0.9 structure (shortcode such as "min7" or formula such as "m3-5-m7");
// the structure itself when unknown.
QString suffixOfStructure(const QString& structure);

} // namespace OpenLyrics
