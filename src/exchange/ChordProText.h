#pragma once
// The line-level conversions shared by the ChordPro reader and writer: decoding a file's bytes,
// chord marks converted between naming systems, the song text's markup reduced to what a
// ChordPro lyrics line shows, and a lyrics line taken into the song text.

#include "exchange/ChordProSong.h"

#include <QByteArray>
#include <QString>

namespace ChordProText {

// The extension directives that carry song-text lines ChordPro cannot express, so that the
// program reads its own export back unchanged; other programs ignore "x_" directives.
// "x_lyravox_line" holds the exact line of the lyrics line that follows it in plain form,
// "x_lyravox_text" a line with nothing to show (a placeholder, hidden text).
inline const QString ShadowLine = QStringLiteral("x_lyravox_line");
inline const QString ShadowText = QStringLiteral("x_lyravox_text");
// The exact title and artist, after the plain "title" and "artist" when these cannot carry them.
inline const QString ShadowTitle = QStringLiteral("x_lyravox_title");
inline const QString ShadowArtist = QStringLiteral("x_lyravox_artist");

// A song-text line inside an "x_lyravox_" directive: "%", "{", "}", CR and LF percent-encoded,
// so that the directive's braces stay the only ones (ChordPro programs fail on braces inside a
// chord) and it stays on its line.
QString encodeShadow(const QString& line);
QString decodeShadow(const QString& argument);

// The text of a file: byte-order marks honoured (UTF-8, UTF-16); without a mark UTF-8 when the
// bytes hold more valid multi-byte UTF-8 sequences than invalid bytes (each invalid byte then
// becomes U+FFFD and is counted in `replaced`), Windows-1252 (a superset of Latin-1) otherwise.
QString decode(const QByteArray& bytes, int* replaced = nullptr);

// Every chord mark's name converted from the file's names into the user's system, or from the
// user's system into English names.
QString chordsToSystem(const QString& line, const ChordProNaming& naming);
QString chordsToEnglish(const QString& line, const ChordProNaming& naming);

// Lyrics come in as the text they show. What the song markup would read as markup is kept
// visible: a ">" (which the renderer deletes) becomes the look-alike "›", and a word joiner
// (invisible) goes after the first character of a tag opening ("<Hide:", "<$", "<Capo" ...,
// without regard to case), a variable "$VAR", a line marker ("---NewPage---" ...) or a reserved
// marker ("~~" ...). A form feed is dropped. `escaped` (optional) is increased by the number of
// places changed.
inline constexpr char16_t WordJoiner = u'\u2060';
inline constexpr char16_t ClosingLookAlike = u'\u203A';
QString keptVisible(const QString& text, int* escaped = nullptr);
// The text with those changes undone, for writing a file other programs read.
QString withoutVisibleEscapes(const QString& text);

// A lyrics line of a file as a song-text line: kept visible as above, a "/" outside chord marks
// written as the lyrics slash "---@@---".
QString lyricsToSongText(const QString& line, int* escaped = nullptr);
// Text put inside a tag: the same (a ">" would close the tag).
QString tagContent(const QString& text, int* escaped = nullptr);

// Whether a label names a chorus ("R", "R1", "R2" ...): such labels are chorus sections.
bool isChorusLabel(const QString& label);

// What a song-text line shows as ChordPro lyrics: tag markup, placeholders, line markers and
// chord indexes removed, hidden text and pictures dropped, "---@@---" shown as "/". `inHidden`
// carries a hidden-text tag that spans lines from one line to the next.
QString plainLyrics(const QString& line, bool* inHidden);

} // namespace ChordProText
