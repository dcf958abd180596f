#pragma once
// Reading a TXT file into the editor: a size cap, byte-order marks honoured (UTF-8, UTF-16 LE
// and BE), UTF-8 without a mark when the bytes are valid UTF-8, Windows-1250 (the Czech code
// page) otherwise. The text is taken as it is (the editor page converts a chord sheet).

#include <QByteArray>
#include <QString>

namespace TextFileLoader {

inline constexpr qint64 MaxBytes = 16 * 1024 * 1024;

// The text of the file's bytes.
QString decode(const QByteArray& bytes);

struct Result {
    bool ok = false;
    QString text;
    // On failure, the number of the language text to show with the path.
    int errorText = 0;
};

// Reads the file: fails on an unreadable file (100050101) or one over `maxBytes` (100050102).
Result load(const QString& path, qint64 maxBytes = MaxBytes);

} // namespace TextFileLoader
