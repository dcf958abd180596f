#pragma once
// A reader of exactly the layout XmlSongExport writes: the XML declaration naming UTF-8, a root
// element, song elements whose children hold CDATA sections or plain text, whitespace and
// comments between the songs. It finds the elements and copies each value in one piece, where
// QXmlStreamReader appends every character on its own. Every document it is not sure to read as
// QXmlStreamReader would (another encoding, a DOCTYPE, attributes, character references,
// entities other than the five predefined ones, comments or text inside a song, elements inside
// a value, characters XML does not allow, damage) it declines, and the import reads that one
// with QXmlStreamReader.

#include "exchange/XmlSongFields.h"
#include "exchange/XmlSongImport.h"

#include <QByteArrayView>
#include <atomic>
#include <functional>
#include <optional>

namespace XmlSongFastReader {

struct Songs {
    QList<XmlSongFields::SongValues> values; // one entry per song element, in file order
    bool aborted = false;                    // stopped by the abort flag after the last one
};

// The songs of the UTF-8 document `body` (without its byte-order mark): the same values
// QXmlStreamReader gives (line breaks as LF), or nothing when the document is not in the
// layout. Checks the abort flag after every song and tells `progress` the share of the document
// read (0..100) every 64 songs.
std::optional<Songs> read(QByteArrayView body, const XmlElementNames& names,
                          const std::atomic_bool* abort = nullptr,
                          const std::function<void(int percent)>& progress = {});

} // namespace XmlSongFastReader
