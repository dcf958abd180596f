#pragma once
// Chord sheets as songs are found in books and on the web: chord lines standing above their
// lyric lines become the program's inline chord marks at the column of each chord; section
// headings ("Verse 1:", "Ref:", "R:", "1.") become labels. Tabs are expanded first, so columns
// are those the sheet shows.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ChordSheet {

// Whether a token is a chord name as sheets write them ("Am", "F#m7", "Bb/D", "Cmaj7", "Hmi",
// "Esus4", "N.C.").
bool isChord(QStringView token);
// Whether a line is a chord line: at least one chord, every token a chord or a bar mark ("|",
// "||", "|:", ":|", "/", "-", "x2" ...).
bool isChordLine(const QString& line);

// Whether a text is a chord sheet: a chord line stands directly above a line of lyrics.
bool isChordSheet(const QString& text);

// The song text (CR LF lines) of a sheet.
QString toSongText(const QString& sheet);

struct Song {
    QString name;
    QString artist;
    QString text; // CR LF lines
};

// A sheet file's text as one song: the first line is its title when a blank line follows it and
// it is neither chords nor a heading ("Title - Artist" gives both), otherwise `fallbackName`.
Song readSong(const QString& sheet, const QString& fallbackName);

// The song as a new database record (every column, with a new song's defaults), to append.
QStringList songRecord(const Song& song);

} // namespace ChordSheet
