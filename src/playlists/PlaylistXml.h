#pragma once
// The playlist file: `PLAYLIST/` + name + ".xml", entries of database name, "IDPlayList", song
// name and artist, each value in a CDATA section.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace PlaylistXml {

struct Entry {
    QString database; // KOBEZ_DATABASE
    QString id;       // KOBEZ_ID
    QString songName; // KOBEZ_SONGNAME
    QString artist;   // KOBEZ_ARTIST
    bool operator==(const Entry& other) const = default;
};

// The entries of a playlist file as written: the first "playlist" element under the root and
// every following sibling, incomplete ones included. Nothing when the bytes are no XML.
std::optional<QList<Entry>> parse(const QByteArray& bytes, QString* error = nullptr);

// The file form: the declaration and "<KobezPlayList>" on the first line, one line per
// element of each entry, "</KobezPlayList>" last; an empty list is written with one empty
// entry. A value holding "]]>" is split over two CDATA sections, which readers join.
QByteArray encode(const QList<Entry>& entries);

} // namespace PlaylistXml
