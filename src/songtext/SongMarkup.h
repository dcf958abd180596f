#pragma once
// The elements of the song text in one place: chord marks, tags, placeholders, line
// markers, variables and reserved strings, with the look switch that shows each. The renderer,
// the editor and the exports recognise markup only through these definitions.

#include <QList>
#include <QString>
#include <QStringList>

namespace SongMarkup {

// Chord marks.
inline constexpr QChar ChordOpening = u'[';
inline constexpr QChar ChordClosing = u']';
inline constexpr QChar BassSeparator = u'/';

struct ChordMark {
    qsizetype start = 0; // position of "["
    qsizetype end = 0;   // position after "]"
    QString name;        // text between the brackets
    QString text() const { return "[" + name + "]"; }
};
// Every "[" with the next "]" after it, in order; a "[" without "]" ends the list.
QList<ChordMark> chordMarks(const QString& text);
// "[(]", "[)]" and "[-]": shown like chords, never treated as chords.
bool isNonChordMark(const QString& markText);
// "[]", "[ ]", "[,]", "[ ,]", "[ , ]" and brackets around two to six blanks.
bool isBlankMark(const QString& markText);
// A mark the chord list takes: neither non-chord nor blank.
bool isChordMark(const QString& markText);
// The chord index in braces ("C{2}" -> "C"), removed from shown chords when `Check30` is on.
QString withoutChordIndex(const QString& chordName);

// Tags: an opening name, the content, the first closing string after it.
enum class TagKind {
    Label,
    Note1,
    Note2,
    Tab,
    HighLight,
    Color1,
    Color2,
    Color3,
    Color4,
    Hide,
    Tone,
    Picture,
    SongName,
    Artist
};
struct TagDefinition {
    TagKind kind;
    QString opening;
    QString closing;
    QString lookSwitch; // the look key that shows the content; empty: always or never shown
};
const QList<TagDefinition>& tagDefinitions();
const TagDefinition& tagDefinition(TagKind kind);

struct TagSpan {
    qsizetype start = 0;        // position of the opening name
    qsizetype contentStart = 0; // after the opening name
    qsizetype contentEnd = 0;   // position of the closing string (text size when unclosed)
    qsizetype end = 0;          // after the closing string (text size when unclosed)
    bool closed = true;
    QString content(const QString& text) const {
        return text.mid(contentStart, contentEnd - contentStart);
    }
};
// Every tag of one kind (opening matched with exact case), in order. An opening without a
// closing string after it gives an unclosed span to the end of the text.
QList<TagSpan> findTags(const QString& text, TagKind kind);
// The clean-up after formatting: opening names deleted regardless of case, every ">" deleted.
QString removeTagMarkup(const QString& text);

// Placeholders written with an empty content.
inline const QString CapoPlaceholder = QStringLiteral("<Capo>");
inline const QString Mp3KeyPlaceholder = QStringLiteral("<OriginalMP3Key>");
// The look texts' own variables (not song-text variables).
inline const QString CapoNumberVariable = QStringLiteral("$cislokap");
inline const QString OriginalKeyVariable = QStringLiteral("$origtonina");
// The colour legend names "---ColorName1---" to "---ColorName4---" (n = 1 to 4).
QString colourNamePlaceholder(int n);

// Line markers.
inline const QString NewPageMarker = QStringLiteral("---NewPage---");
inline const QString PictureChordMarker = QStringLiteral("---PictureChord---");
// The slash shown in lyrics.
inline const QString LyricsSlash = QStringLiteral("---@@---");

// Plain-text conventions.
inline const QString RepeatOpen = QStringLiteral("|:");
inline const QString RepeatClose = QStringLiteral(":|");

// Variables "$VAR01" to "$VAR15" (n = 1 to 15).
inline constexpr int VariableCount = 15;
QString variableName(int n);
// Replaces every variable regardless of case, in the order 01 to 15; missing values are empty.
QString replaceVariables(const QString& text, const QStringList& values);

// Strings the renderer and print pipeline use as internal markers.
const QStringList& reservedStrings();
// The reserved strings the text holds (the slash "---@@---" is allowed).
QStringList reservedStringsIn(const QString& text);
// The text with every reserved string removed, including those that only form when another is
// removed ("<$<$$>$>" leaves nothing): the result holds none. One pass, linear in the length.
QString withoutReservedStrings(const QString& text);

// Transient opening names of the XML import and their stored forms.
const QList<QPair<QString, QString>>& transientOpenings();

} // namespace SongMarkup
