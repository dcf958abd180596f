/*
 * Reads and writes the playlist XML form. read first refuses input that is not UTF-8, then walks
 * the stream with a depth counter. Depth 2 elements, from the first playlist element on, become
 * entries; depth 3 KOBEZ_ elements fill their fields; a structural fault cuts the list at the
 * first unreadable entry. readFile adds the existence and size checks, parse reduces the result to
 * entries or nothing, and writeFile writes encode's output through QSaveFile, which replaces the
 * file only on commit.
 */
#include "playlists/PlaylistXml.h"

#include "platform/XmlWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>
#include <array>

namespace PlaylistXml {

namespace {

// The position of a name here is the index that field() maps it to, and encode writes the values
// in this order.
constexpr std::array<const char*, 4> FieldNames = {"KOBEZ_DATABASE", "KOBEZ_ID", "KOBEZ_SONGNAME",
                                                   "KOBEZ_ARTIST"};

QString& field(Entry& entry, int index) {
    switch (index) {
    case 0:
        return entry.database;
    case 1:
        return entry.id;
    case 2:
        return entry.songName;
    // Only indexes 0 to 3 reach this function, so the default case is the artist.
    default:
        return entry.artist;
    }
}

int fieldIndex(QStringView name) {
    for (int i = 0; i < int(FieldNames.size()); ++i)
        if (name == QLatin1String(FieldNames[i]))
            return i;
    return -1;
}

ReadResult failed(ReadStatus status, const QString& detail, QList<Entry> entries = {}) {
    ReadResult result;
    result.status = status;
    result.detail = detail;
    result.entries = std::move(entries);
    return result;
}

QString where(const QXmlStreamReader& xml) {
    return QStringLiteral("line %1, column %2").arg(xml.lineNumber()).arg(xml.columnNumber());
}

} // namespace

ReadResult read(const QByteArray& bytes) {
    // UTF-16 and UTF-32 byte order marks are refused before decoding. The UTF-32 little-endian
    // mark begins like the UTF-16 one, so the first test catches it.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return failed(ReadStatus::NotUtf8,
                      QStringLiteral("the file is stored as UTF-16 or UTF-32"));
    // A leading UTF-8 mark is accepted and dropped, so only the content is decoded.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // Decoding the whole body statelessly means any invalid sequence, including one cut off at the
    // end, sets hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return failed(ReadStatus::NotUtf8,
                      QStringLiteral("the file holds bytes that are not UTF-8"));

    QXmlStreamReader xml(text);
    QList<Entry> entries;
    int depth = 0;
    bool inEntries = false; // the first "playlist" element was met
    int valueField = -1;    // the KOBEZ_ field whose text is being read
    std::array<bool, 4> seen{};
    qsizetype badEntry = -1; // index of the first entry that cannot be read
    QString badDetail;
    auto markBad = [&](qsizetype index, const QString& why) {
        if (badEntry < 0) {
            badEntry = index;
            badDetail = where(xml) + QStringLiteral(": ") + why;
        }
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument: {
            // The text is already decoded, so only a declared encoding other than UTF-8 matters; a
            // declaration without an encoding passes.
            const QString encoding = xml.documentEncoding().toString();
            if (!encoding.isEmpty() && encoding.toUpper() != QLatin1String("UTF-8"))
                return failed(ReadStatus::NotUtf8,
                              QStringLiteral("the file declares the encoding ") + encoding);
            break;
        }
        case QXmlStreamReader::StartElement:
            ++depth;
            // Once inEntries is set, every depth 2 element starts a new entry whatever its name,
            // and seen is cleared so that the entry's first element of each field name is taken.
            if (depth == 2) {
                if (!inEntries && xml.name() == QLatin1String("playlist"))
                    inEntries = true;
                if (inEntries) {
                    entries.append(Entry{});
                    seen.fill(false);
                }
            } else if (depth == 3 && inEntries) {
                const int index = fieldIndex(xml.name());
                // A repeated KOBEZ_ element within the same entry, or an unknown name, leaves
                // valueField at -1, so its text is dropped.
                if (index >= 0 && !seen[index]) {
                    seen[index] = true;
                    valueField = index;
                }
            } else if (depth == 4 && valueField >= 0 && inEntries) {
                // The fault is marked against the current entry, so the result keeps only the
                // entries before it.
                markBad(entries.size() - 1, QStringLiteral("an element inside ") +
                                                QLatin1String(FieldNames[valueField]));
            }
            break;
        case QXmlStreamReader::EndElement:
            // valueField is reset before the depth drops because the element ending here is the
            // depth 3 one.
            if (depth == 3)
                valueField = -1;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Repeated Characters events, such as two CDATA sections split at "]]>", are appended,
            // which joins the value. Stray text at root level marks the next entry, which has not
            // started yet, so every entry read so far is kept.
            if (depth == 3 && valueField >= 0 && inEntries)
                field(entries.last(), valueField) += xml.text();
            else if (depth == 1 && inEntries && !xml.isWhitespace())
                markBad(entries.size(), QStringLiteral("text between the entries"));
            break;
        default:
            break;
        }
    }
    // A malformed document fails as a whole and keeps no entries, not even those read before the
    // error.
    if (xml.hasError())
        return failed(ReadStatus::NotWellFormed,
                      where(xml) + QStringLiteral(": ") + xml.errorString());
    if (badEntry >= 0) {
        // Example: entries A, B and C are read, and text between B and C marks index 2, so A and B
        // are returned with BadEntry.
        entries.resize(badEntry);
        return failed(ReadStatus::BadEntry, badDetail, std::move(entries));
    }
    ReadResult result;
    result.entries = std::move(entries);
    return result;
}

ReadResult readFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return failed(ReadStatus::Missing, QStringLiteral("the file does not exist"));
    // The size is checked before opening, so an oversized file is never read.
    if (info.size() > MaxFileBytes)
        return failed(ReadStatus::TooLarge,
                      QStringLiteral("the file is larger than %1 bytes").arg(MaxFileBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(ReadStatus::Missing, file.errorString());
    // Read no more than the limit, should the file grow meanwhile.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    // With MaxFileBytes at 8388608, a file that grew to 8388609 bytes after the size check reads
    // one byte over the limit and is refused.
    if (bytes.size() > MaxFileBytes)
        return failed(ReadStatus::TooLarge,
                      QStringLiteral("the file is larger than %1 bytes").arg(MaxFileBytes));
    return read(bytes);
}

std::optional<QList<Entry>> parse(const QByteArray& bytes, QString* error) {
    ReadResult result = read(bytes);
    if (result.status != ReadStatus::Ok) {
        if (error)
            *error = result.detail;
        return std::nullopt;
    }
    return std::move(result.entries);
}

QByteArray encode(const QList<Entry>& entries) {
    XmlWriter xml;
    xml.declaration();
    xml.startElement(QStringLiteral("KobezPlayList"));
    xml.lineBreak();
    const QString playlist = QStringLiteral("playlist");
    const auto entry = [&](const QStringList& values) {
        xml.startElement(playlist);
        xml.lineBreak();
        for (qsizetype i = 0; i < values.size(); ++i) {
            xml.cdataElement(QString::fromLatin1(FieldNames[i]), values[i]);
            xml.lineBreak();
        }
        xml.endElement();
        xml.lineBreak();
    };
    // An empty list still writes one playlist element, with no field elements because the value
    // list is empty.
    if (entries.isEmpty())
        entry({});
    for (const Entry& e : entries)
        entry({e.database, e.id, e.songName, e.artist});
    xml.endElement();
    xml.lineBreak();
    return xml.toUtf8();
}

bool writeFile(const QString& path, const QList<Entry>& entries, QString* error) {
    QSaveFile out(path);
    const QByteArray bytes = encode(entries);
    // Both a successful open and a full write are required; a short write counts as a failure.
    bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    if (written) {
        written = out.commit();
    } else {
        // Cancelling keeps the save file from replacing anything, so the existing file stays as it
        // was.
        out.cancelWriting();
    }
    // The reason comes from the save file for open, write and commit failures alike.
    if (!written && error)
        *error = out.errorString();
    return written;
}

} // namespace PlaylistXml
