/*
 * Builds the new log text in memory and rewrites the whole file for each entry, keeping it within
 * MaxLogCharacters. A missing or unreadable file starts an empty log.
 */
#include "platform/Log.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

QString appendedLogText(const QString& log, const QString& message, const QDateTime& when) {
    QString text = log;
    text += when.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(" - ") + message +
            QStringLiteral("\r\n");
    // The cut tail can start mid-line, so everything up to the first line break is dropped. A tail
    // with no line break at all leaves an empty log.
    if (text.size() > MaxLogCharacters) {
        text = text.right(MaxLogCharacters);
        const qsizetype lineEnd = text.indexOf(u'\n');
        text = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    }
    return text;
}

void Logovani(const QString& message) {
    const QString path = ProgramFolder::path("SETTINGS", "LogFile.mlog");
    QString log;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        log = QString::fromUtf8(file.readAll());
        // The mark written on every save is stripped on reading, so it does not pile up inside the
        // text.
        if (log.startsWith(QChar(0xFEFF)))
            log.remove(0, 1);
        file.close();
    }
    const QString text = appendedLogText(log, message, QDateTime::currentDateTime());
    // A failed write leaves the old log as it was: logging never stops the program.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
        out.commit();
}
