#pragma once
// The song and key list written to a file: RTF with 12.7 mm margins, or, for a ".txt" name,
// plain text (UTF-8 with a byte-order mark, CR LF line breaks).

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace SongKeyListExport {

// The list's RTF with "\margl720\margr720\margt720\margb720\marglsxn720\margrsxn720
// \margtsxn720\margbsxn720" inserted as its third line.
QByteArray rtf(const QTextDocument& list);
QByteArray text(const QTextDocument& list);
// Plain text when the file name ends in ".txt" (any case), RTF otherwise.
QByteArray forFile(const QString& path, const QTextDocument& list);

} // namespace SongKeyListExport
