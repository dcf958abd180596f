/*
 * Reads a text file for the editor: load opens it, enforces the byte cap, decodes it with decode
 * and brings every line break to "\n". decode tries a byte-order mark, then strict UTF-8, then
 * code page 1250, so a file that is valid UTF-8 is never read as 1250.
 */
#include "editor/TextFileLoader.h"

#include "platform/RichText.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFileLoader {

QString decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (std::optional<QString> marked = RichText::decodeByteOrderMarked(view))
        return *std::move(marked);
    // Stateless: the decoder keeps no partial sequence across calls, so an invalid or cut-off
    // sequence shows in hasError for this one call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(view);
    if (!utf8.hasError())
        return text;
    // Any invalid UTF-8 sends the whole file to code page 1250; plain ASCII is valid UTF-8 and
    // never gets here.
    return RichText::decodeCodePage(1250, view);
}

Result load(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, 100050101};
    // A file whose size is already over the cap is refused without being read.
    if (file.size() > maxBytes)
        return {false, {}, 100050102};
    // Reading one byte more than the cap catches content larger than the size reported, such as a
    // file that grew after the check.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {false, {}, 100050102};
    // The editor works with one kind of line break; storing writes CR LF again.
    QString text = decode(bytes);
    // CR LF must be replaced first: turning lone "\r" into "\n" first would make each CR LF two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return {true, text, 0};
}

} // namespace TextFileLoader
