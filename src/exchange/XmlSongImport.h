#pragma once
// Reading the program's XML song files (and foreign XML song files whose element names the user
// gives) into import rows of the 19 song-record columns. Runs on a worker thread: it touches no
// window, reports progress through a callback and stops at its check points when the abort flag
// is set. A file in the layout the program writes is read by XmlSongFastReader, every other one
// with QXmlStreamReader: entity expansion is limited and external entities are never fetched.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

// The element names of one song, its text, its name and its artist.
struct XmlElementNames {
    QString song = QStringLiteral("song");
    QString songText = QStringLiteral("songtext");
    QString title = QStringLiteral("title");
    QString artist = QStringLiteral("groupname");
    bool complete() const;
};

struct XmlImportResult {
    QList<QStringList> rows; // 19 cells each; column 0 the running number 1..N
    QString error;           // the message to show when the import failed (rows read stay)
    bool aborted = false;    // stopped by the abort flag
    bool parsed = false;     // the songs were read (completely or up to an abort)
};

namespace XmlSongImport {

inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Status text and progress (0..100) for the window.
using Progress = std::function<void(const QString& status, int percent)>;

// The file's text: UTF-8 with or without its byte-order mark; nothing for a UTF-16 or UTF-32
// byte-order mark, which the format does not allow.
std::optional<QString> decode(const QByteArray& bytes);

// "Opravit tagy.": the song text, name and artist put into CDATA sections, every other CDATA
// section opened, and every ampersand escaped. Left unrepaired (and `*aborted` set) when the
// abort flag is set after one of the steps.
QString repairTags(const QString& text, const XmlElementNames& names,
                   const std::atomic_bool* abort = nullptr, const Progress& progress = {},
                   bool* aborted = nullptr);
// The song text rebuilt line by line: lines of only ".", ". " or " ." emptied, every line
// ended by CR LF.
QString rebuildLines(const QString& text);

// Reads the document text into rows.
XmlImportResult readText(const QString& text, const XmlElementNames& names, bool repair,
                         const std::atomic_bool* abort = nullptr, const Progress& progress = {});
// The parser of a file read without the repair: the reader of the program's own layout, which
// hands every other file to QXmlStreamReader (Automatic), or QXmlStreamReader alone. Both give
// the same result for every file.
enum class Parser { Automatic, StreamReader };

// Reads a file: refused when larger than MaxBytes, unreadable or not UTF-8.
XmlImportResult readFile(const QString& path, const XmlElementNames& names, bool repair,
                         const std::atomic_bool* abort = nullptr, const Progress& progress = {},
                         Parser parser = Parser::Automatic);

// The closing message of a finished import: the number of rows read and what can be done now,
// or that the import was aborted.
QString summary(const XmlImportResult& result);

} // namespace XmlSongImport
