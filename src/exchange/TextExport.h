#pragma once
// Plain-text exports of songs: song texts as files, the list of song names, the song list as
// aligned columns, and the test whether a text file is UTF-8. Text files are UTF-8 with a
// byte-order mark and CR LF line breaks (the column overview UTF-16 LE with its mark); every file
// is written whole.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class StringTable;

namespace TextExport {

// Writes `text` with CR LF line breaks as UTF-8 with a byte-order mark. False with `error` (the
// language text 100001600 and the path) when it cannot be written.
bool writeUtf8(const QString& path, const QString& text, QString* error);
// The same as UTF-16 little-endian with a byte-order mark.
bool writeUtf16(const QString& path, const QString& text, QString* error);

// The file name of a song text, name + "_" + artist + ".txt": characters that file systems refuse
// or misread ("/", "\", ":", control characters ...) become "_", leading dots and blanks are
// dropped, and a name already in `used` (lower case) gets " (2)", " (3)" ... The name is added to
// `used`.
QString songFileName(const QString& name, const QString& artist, QSet<QString>& used);

// Writes the song texts (column 8 as stored) of `rows` into `folder`, one file per song named by
// songFileName; a file of that name from an earlier export is replaced, two songs of this export
// never share one. Returns the paths written; stops at the first failure with `error` set.
QStringList writeSongTexts(const QString& folder, const StringTable& songs, const QList<int>& rows,
                           QString* error);

// The lines of the song list: the names of `rows`, each preceded by its position in `rows` and
// ". " when `numbered`.
QStringList songListLines(const StringTable& songs, const QList<int>& rows, bool numbered);

// The song table as aligned text: the header row and `rows`, the `columns` in that order; every
// cell's first line padded with blanks to the longest text of its column plus one (on the left
// for the columns in `rightAligned`). Lines end with CR LF.
QString columnOverview(const StringTable& songs, const QList<int>& rows, const QList<int>& columns,
                       const QSet<int>& rightAligned = {});

// Whether a text file is read as UTF-8: at least as many valid multi-byte characters as bytes
// above ASCII outside one, counted inside 128-byte blocks (a character split by a block border
// counts for neither). A byte above ASCII must start a complete, valid sequence to count as
// good, so Windows-1250 text ("Černý kůň") is not taken for UTF-8. A file of ASCII bytes only
// is UTF-8; an unreadable one is not.
bool FileMayBeUTF8(const QString& path);
bool bytesMayBeUtf8(const QByteArray& bytes);
// A text file's text: byte-order marks honoured (UTF-8, UTF-16), UTF-8 when the test above says
// so, Windows-1250 (the Czech code page) otherwise.
QString decodeText(const QByteArray& bytes);

} // namespace TextExport
