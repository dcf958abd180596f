/*
 * Turns the song and key list document into file bytes. rtf() takes the document's RTF and splices
 * a margin line in after its second line break. text() flattens the document to plain text with CR
 * LF breaks. forFile() picks one of the two by the path's suffix alone.
 */
#include "print/SongKeyListExport.h"

#include "platform/RtfWriter.h"

#include <QFileInfo>
#include <QTextDocument>

namespace SongKeyListExport {

QByteArray rtf(const QTextDocument& list) {
    QByteArray bytes = toRtf(list);
    // 500 thousandths of an inch in twips: every margin 12.7 mm.
    QByteArray margins;
    for (const char* word :
         {"margl", "margr", "margt", "margb", "marglsxn", "margrsxn", "margtsxn", "margbsxn"})
        margins += QByteArray("\\") + word + "720";
    margins += "\r\n";
    // third ends up just past the second newline. With fewer than two newlines, indexOf gives -1
    // and the margins go at the very end of the bytes.
    qsizetype third = 0;
    for (int line = 0; line < 2 && third >= 0; ++line) {
        third = bytes.indexOf('\n', third);
        if (third >= 0)
            ++third;
    }
    if (third < 0)
        third = bytes.size();
    bytes.insert(third, margins);
    return bytes;
}

QByteArray text(const QTextDocument& list) {
    QString plain = list.toPlainText();
    plain.replace(QChar::LineSeparator, u'\n');
    plain.remove(QChar::ObjectReplacementCharacter);
    // Line breaks are unified to LF first, so an existing CR LF does not become CR CR LF in the
    // next step.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\n', QStringLiteral("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + plain.toUtf8();
}

QByteArray forFile(const QString& path, const QTextDocument& list) {
    return QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0
               ? text(list)
               : rtf(list);
}

} // namespace SongKeyListExport
