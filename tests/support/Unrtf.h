#pragma once
// An independent reader of RTF output: unrtf (Debian package "unrtf"). It gives the text of an
// RTF file and writes each picture it finds as a file of its own, which Qt then decodes.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct UnrtfResult {
    QString text;         // unrtf's plain-text rendering
    QList<QImage> images; // the pictures in document order
};

inline UnrtfResult readWithUnrtf(const QByteArray& rtf) {
    UnrtfResult result;
    QTemporaryDir dir;
    const QString path = dir.filePath("input.rtf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return result;
    file.write(rtf);
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path()); // unrtf writes the pictures beside it
    process.start("unrtf", {"--text", "input.rtf"});
    process.waitForFinished(60000);
    result.text = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList pictures = QDir(dir.path()).entryList({"pict*"}, QDir::Files, QDir::Name);
    for (const QString& name : pictures)
        result.images.append(QImage(dir.filePath(name)));
    return result;
}
