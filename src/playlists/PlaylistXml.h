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

// Larger files are refused unread: a playlist of 500 entries takes well under 1 MB.
inline constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

enum class ReadStatus {
    Ok,
    Missing,       // no such file, or it cannot be opened
    TooLarge,      // more than MaxFileBytes
    NotWellFormed, // no XML, or no root element
    NotUtf8,       // declared or stored in another encoding, or invalid UTF-8 bytes
    BadEntry,      // an entry cannot be read; `entries` holds the ones before it
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    QList<Entry> entries; // every entry as written, incomplete ones included
    QString detail;       // what went wrong and where, for logs and the command-line tool
};

// The entries of a playlist file: the first "playlist" element under the root and every
// following sibling element, each read by the first child of each KOBEZ_ name (a missing
// child reads as empty). Comments and processing instructions between entries are passed
// over; text between entries, or an element inside a KOBEZ_ value, is an unreadable entry.
// Time grows linearly with the size of the bytes.
ReadResult read(const QByteArray& bytes);
// The same for a file, refusing missing and oversized files first.
ReadResult readFile(const QString& path);

// The entries when the bytes are a completely readable playlist; nothing otherwise.
std::optional<QList<Entry>> parse(const QByteArray& bytes, QString* error = nullptr);

// The file form: the declaration and "<KobezPlayList>" on the first line, one line per
// element of each entry, "</KobezPlayList>" last, CR LF line breaks, UTF-8 without a BOM; an
// empty list is written with one empty entry. A value holding "]]>" is split over two CDATA
// sections, which readers join; characters XML 1.0 does not allow are left out.
QByteArray encode(const QList<Entry>& entries);

// Writes the file form of `entries` as the whole file through a save file; false with the
// reason in `error` when it was not written (the old file is then unchanged).
bool writeFile(const QString& path, const QList<Entry>& entries, QString* error = nullptr);

} // namespace PlaylistXml
