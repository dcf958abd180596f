#pragma once
// Writing songs as the program's XML song file: the root `RozaRaziVu`, one `song` element per
// song with the record's fields, values in CDATA sections (split at "]]>"), every ampersand
// written as "&amp;" (inside CDATA too, as readers of the format expect). The phone variant adds
// the program version in `KOBEZ`.

#include <QList>
#include <QString>
#include <functional>

class StringTable;
class XmlWriter;

namespace XmlSongExport {

struct Options {
    bool stripTags = false;       // the song text without the markup tags
    bool mobile = false;          // the phone application's variant (".akly")
    QString labelCharacter = "."; // written after a label's text when tags are stripped
};

// The most songs the phone application takes.
inline constexpr int MobileLimit = 1000;

// The document of song rows `rows` of `songs` in that order. `progress` (optional) is told the
// number of songs written after each one.
XmlWriter document(const StringTable& songs, const QList<int>& rows, const Options& options,
                   const std::function<void(int written)>& progress = {});

// The song text with the markup tags stripped: labels become their text followed by
// `labelCharacter`, hidden text is removed with its content, the other tags lose their
// markup and keep their content; chord marks stay.
QString stripTags(const QString& text, const QString& labelCharacter);

} // namespace XmlSongExport
