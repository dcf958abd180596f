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

// A song-text line inside an "x_lyravox_" directive: "%", "{" and "}" percent-encoded, so that
// the directive's braces stay the only ones (ChordPro programs fail on braces inside a chord).
QString encodeShadow(const QString& line);
QString decodeShadow(const QString& argument);

// The text of a file: byte-order marks honoured (UTF-8, UTF-16), UTF-8 without a mark when the
// bytes are valid UTF-8, Windows-1252 (a superset of Latin-1) otherwise.
QString decode(const QByteArray& bytes);

// Every chord mark's name converted from the file's names into the user's system, or from the
// user's system into English names.
QString chordsToSystem(const QString& line, const ChordProNaming& naming);
QString chordsToEnglish(const QString& line, const ChordProNaming& naming);

// A lyrics line of a file as a song-text line: the reserved markers removed, a "/" outside chord
// marks written as the lyrics slash "---@@---".
QString lyricsToSongText(const QString& line);
// Text put inside a tag: as above, and a ">" (which would close the tag) becomes "›".
QString tagContent(const QString& text);

// Whether a label names a chorus ("R", "R1", "R2" ...): such labels are chorus sections.
bool isChorusLabel(const QString& label);

// What a song-text line shows as ChordPro lyrics: tag markup, placeholders, line markers and
// chord indexes removed, hidden text and pictures dropped, "---@@---" shown as "/". `inHidden`
// carries a hidden-text tag that spans lines from one line to the next.
QString plainLyrics(const QString& line, bool* inHidden);

} // namespace ChordProText
