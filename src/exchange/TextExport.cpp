/*
 * Writes song texts and lists to files and guesses the encoding of text that is read. Each writer
 * normalises line ends to CRLF, adds a byte order mark and writes through QSaveFile.
 * `songFileName` builds file names that are unique within the `used` set shared across calls.
 * `decodeText` decodes by byte order mark, else as UTF-8 when the byte heuristic favours it, else
 * as Windows-1250.
 */
#include "exchange/TextExport.h"

#include "database/SongDatabase.h"
#include "platform/RichText.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace TextExport {

namespace {

// Order matters: CRLF becomes LF first, then a lone CR becomes LF, then every LF becomes CRLF. So
// "a\rb\r\nc" gives "a\r\nb\r\nc" with no doubled CR.
QString crlf(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file as
    // it was. On failure the error is message 100001600 followed by the native path.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = NM(100001600) + " " + QDir::toNativeSeparators(path);
    return false;
}

// Whether bytes[i] starts a valid UTF-8 sequence of more than one byte that lies whole in
// [i, end).
bool validSequence(const QByteArray& bytes, qsizetype i, qsizetype end) {
    const auto b = [&](qsizetype k) { return uchar(bytes[k]); };
    const uchar lead = b(i);
    int length = 0;
    // The bounds on the second byte reject overlong forms (E0 needs A0 or more, F0 needs 90 or
    // more), surrogates (ED at most 9F) and code points above U+10FFFF (F4 at most 8F). ASCII, C0,
    // C1 and F5 or higher are not leads.
    uchar low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return false;
    }
    if (i + length > end)
        return false;
    if (b(i + 1) < low || b(i + 1) > high)
        return false;
    for (int k = 2; k < length; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return false;
    return true;
}

} // namespace

bool writeUtf8(const QString& path, const QString& text, QString* error) {
    // The UTF-8 byte order mark EF BB BF goes before the text.
    return writeBytes(path, "\xEF\xBB\xBF" + crlf(text).toUtf8(), error);
}

bool writeUtf16(const QString& path, const QString& text, QString* error) {
    const QString body = crlf(text);
    // UTF-16LE with the FF FE mark, low byte first for each unit. A character outside the BMP is
    // two QChars and is written as its surrogate pair.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + body.size() * 2);
    for (const QChar c : body) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return writeBytes(path, bytes, error);
}

QString songFileName(const QString& name, const QString& artist, QSet<QString>& used) {
    QString base;
    // The base is "name_artist", with control characters and the characters Windows forbids in
    // names replaced by '_'.
    for (const QChar c : QString(name + "_" + artist))
        base += (c.unicode() < 32 || QStringView(u"<>:\"/\\|?*").contains(c)) ? QChar(u'_') : c;
    while (!base.isEmpty() && (base.front().isSpace() || base.front() == u'.'))
        base.remove(0, 1);
    while (!base.isEmpty() && base.back().isSpace())
        base.chop(1);
    base = base.left(150);
    // When both name and artist are blank, only "_" is left, and "song" is used instead.
    if (base.isEmpty() || base == u"_")
        base = QStringLiteral("song");
    QString file = base + ".txt";
    // Uniqueness is case-insensitive: "A_B.txt", then "A_B (2).txt", "A_B (3).txt"... Each chosen
    // name is added to `used`.
    for (int n = 2; used.contains(file.toLower()); ++n)
        file = QString("%1 (%2).txt").arg(base).arg(n);
    used.insert(file.toLower());
    return file;
}

QStringList writeSongTexts(const QString& folder, const StringTable& songs, const QList<int>& rows,
                           QString* error) {
    QStringList written;
    QSet<QString> used;
    const auto cell = [&](SongColumn c, int row) {
        return songs.contains(column(c), row) ? songs.cell(column(c), row) : QString();
    };
    for (int row : rows) {
        const QString path = QDir(folder).filePath(
            songFileName(cell(SongColumn::Name, row), cell(SongColumn::Artist, row), used));
        // The first failure stops the loop and returns the paths written so far, with `error` set.
        // A missing cell is written as empty text.
        if (!writeUtf8(path, cell(SongColumn::DB, row), error))
            return written;
        written.append(path);
    }
    return written;
}

QStringList songListLines(const StringTable& songs, const QList<int>& rows, bool numbered) {
    QStringList lines;
    int position = 0;
    for (int row : rows) {
        const QString name = songs.contains(column(SongColumn::Name), row)
                                 ? songs.cell(column(SongColumn::Name), row)
                                 : QString();
        ++position;
        // Numbering follows the position in `rows` and starts at 1.
        lines.append(numbered ? QString::number(position) + ". " + name : name);
    }
    return lines;
}

QString columnOverview(const StringTable& songs, const QList<int>& rows, const QList<int>& columns,
                       const QSet<int>& rightAligned) {
    // Row 0 is always output first, ahead of the given rows.
    QList<int> allRows{0};
    allRows += rows;
    const auto shown = [&](int c, int r) {
        const QString text = songs.contains(c, r) ? songs.cell(c, r) : QString();
        // Only the first line of a cell is shown.
        const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        return end < 0 ? text : text.left(end);
    };
    QList<qsizetype> widths;
    for (int c : columns) {
        qsizetype width = 0;
        for (int r : allRows)
            width = qMax(width, shown(c, r).size());
        // The width is the longest shown text plus one, so columns stay at least one space apart:
        // cells "ab" and "abcd" give width 5. Padding never truncates, because every cell fits its
        // width.
        widths.append(width + 1);
    }
    QString text;
    for (int r : allRows) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString cell = shown(columns[i], r);
            text += rightAligned.contains(columns[i]) ? cell.rightJustified(widths[i])
                                                      : cell.leftJustified(widths[i]);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool bytesMayBeUtf8(const QByteArray& bytes) {
    qsizetype good = 0, bad = 0;
    bool carried = false; // the last block ended inside a character
    // Valid multibyte sequences count as good, and other bytes above ASCII count as bad. ASCII
    // counts for neither, so empty or pure ASCII input passes.
    for (qsizetype block = 0; block < bytes.size(); block += 128) {
        const qsizetype end = qMin(block + 128, bytes.size());
        qsizetype i = block;
        // The rest of a character split by the block border counts for neither side.
        while (carried && i < end && i < block + 3 && (uchar(bytes[i]) & 0xC0) == 0x80)
            ++i;
        carried = false;
        while (i < end) {
            const uchar b = uchar(bytes[i]);
            if (b < 0x80) {
                ++i;
                continue;
            }
            if (b >= 0xC2 && b <= 0xF4) {
                const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
                // A sequence cut off by a block border, with only continuation bytes left in the
                // block, is carried to the next block unless this is the last block. An incomplete
                // sequence at the end of the data counts as bad.
                if (i + length > end) {
                    bool continues = true;
                    for (qsizetype k = i + 1; k < end; ++k)
                        continues = continues && (uchar(bytes[k]) & 0xC0) == 0x80;
                    if (continues && end < bytes.size()) {
                        carried = true;
                        break;
                    }
                } else if (validSequence(bytes, i, end)) {
                    ++good;
                    i += length;
                    continue;
                }
            }
            // A byte above ASCII outside a valid sequence: Windows-1250 letters, stray
            // continuation bytes.
            ++bad;
            ++i;
        }
    }
    return good >= bad;
}

QString decodeText(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    // A byte order mark decides first, then the UTF-8 heuristic, then Windows-1250 as the
    // fallback.
    if (std::optional<QString> marked = RichText::decodeByteOrderMarked(view))
        return *std::move(marked);
    if (bytesMayBeUtf8(bytes))
        return QString::fromUtf8(view);
    return RichText::decodeCodePage(1250, view);
}

bool FileMayBeUTF8(const QString& path) {
    QFile file(path);
    // A file that cannot be opened counts as not UTF-8. Otherwise the whole file is read.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return bytesMayBeUtf8(file.readAll());
}

} // namespace TextExport
