/*
 * Writes ChordPro output either as one combined file or as one file per song in a folder. Every
 * file goes through writeText, which writes with QSaveFile, and reports a failure through the
 * optional error pointer. For per-song files, fileNameFor turns each title into a unique name. It
 * checks against a set of lower-case names that writeFiles first fills with the folder's existing
 * entries.
 */
#include "exchange/ChordProExport.h"

#include "exchange/ChordProWriter.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QSaveFile>

namespace ChordProExport {

namespace {

// QSaveFile only replaces the target on commit, so a failure at open, write or commit leaves no
// half-written file at the path.
bool writeText(const QString& path, const QString& text, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    if (error)
        *error = NM(100001600) + " " + QDir::toNativeSeparators(path);
    return false;
}

} // namespace

QString fileNameFor(const QString& title, QSet<QString>& used) {
    QString base;
    for (const QChar c : title)
        if (c.unicode() >= 32 && !QStringView(u"<>:\"/\\|?*").contains(c))
            base += c;
    while (!base.isEmpty() && (base.front().isSpace() || base.front() == u'.'))
        base.remove(0, 1);
    while (!base.isEmpty() && (base.back().isSpace() || base.back() == u'.'))
        base.chop(1);
    base = base.left(120);
    if (base.isEmpty())
        base = QStringLiteral("song");
    QString name = base + ".cho";
    // Clashes are checked in lower case, so "Amen.cho" is taken when "amen.cho" is used; it
    // becomes "Amen (2).cho", then "Amen (3).cho" if that is taken too.
    for (int n = 2; used.contains(name.toLower()); ++n)
        name = QString("%1 (%2).cho").arg(base).arg(n);
    used.insert(name.toLower());
    return name;
}

bool writeOneFile(const QString& path, const QList<ChordProSong>& songs,
                  const ChordProNaming& naming, QString* error) {
    return writeText(path, ChordProWriter::writeAll(songs, naming), error);
}

QStringList writeFiles(const QString& folder, const QList<ChordProSong>& songs,
                       const ChordProNaming& naming, QString* error) {
    QStringList written;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = NM(100001600) + " " + QDir::toNativeSeparators(folder);
        return written;
    }
    // A name already in the folder counts as used: the export never replaces a file there.
    QSet<QString> used;
    // Hidden files, system files and subfolders all count, so a new file never takes the name of
    // any entry already there.
    for (const QString& existing : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot))
        used.insert(existing.toLower());
    for (const ChordProSong& song : songs) {
        const QString path = QDir(folder).filePath(fileNameFor(song.name, used));
        // writeText has set the error; the paths written before the failure are returned and those
        // files stay.
        if (!writeText(path, ChordProWriter::write(song, naming), error))
            return written;
        written.append(path);
    }
    return written;
}

} // namespace ChordProExport
