/*
 * Reads ChordPro files in the order given and turns each one into a report record. A file is
 * checked against MaxFileBytes, then opened and decoded while replaced bytes are counted. It is
 * then parsed with its base name as the fallback song name. reportText turns the collected result
 * into lines of text in the interface language. An optional progress callback runs after every
 * file and can end the loop early.
 */
#include "exchange/ChordProImport.h"

#include "exchange/ChordProReader.h"
#include "exchange/ChordProText.h"
#include "exchange/ChordProTexts.h"
#include "settings/LanguageTable.h"

#include <QFile>
#include <QFileInfo>

namespace ChordProImport {

ChordProImportResult readFiles(const QStringList& paths, const ChordProNaming& naming,
                               const std::function<bool(int, int)>& progress) {
    ChordProImportResult result;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        ChordProFileReport report;
        report.file = paths[i];
        QFile file(paths[i]);
        // The size limit is checked before anything is read, so an oversized file is never loaded
        // into memory.
        if (file.size() > MaxFileBytes) {
            report.errorText = ChordProTexts::FileTooLarge;
        } else if (!file.open(QIODevice::ReadOnly)) {
            report.errorText = ChordProTexts::FileUnreadable;
        } else {
            const QString text = ChordProText::decode(file.readAll(), &report.replacedBytes);
            const QList<ChordProSong> songs =
                ChordProReader::read(text, naming, QFileInfo(paths[i]).completeBaseName());
            for (const ChordProSong& song : songs) {
                report.songs.append(song.name);
                report.keptVisible += song.keptVisible;
                // Names are merged across all songs of the file, each kept once at its first
                // appearance.
                for (const QString& name : song.hiddenDirectives)
                    if (!report.hiddenDirectives.contains(name))
                        report.hiddenDirectives.append(name);
            }
            // A file that decoded but held no song still gets a report, with this error and an
            // empty song list.
            if (songs.isEmpty())
                report.errorText = ChordProTexts::NoSong;
            result.songs += songs;
        }
        result.files.append(report);
        // A false returned after the last file does not set stopped. Example: with 3 paths, false
        // at done = 3 gives i + 1 == 3, so the loop simply ends.
        if (progress && !progress(int(i + 1), int(paths.size())) && i + 1 < paths.size()) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

QString reportText(const ChordProImportResult& result) {
    QStringList lines;
    int total = 0;
    for (const ChordProFileReport& report : result.files) {
        lines.append(QFileInfo(report.file).fileName() + ":");
        // A nonzero errorText means the file gave nothing; it adds no count to the total and no
        // detail lines.
        if (report.errorText) {
            lines.append("  " + NM(report.errorText));
            continue;
        }
        total += int(report.songs.size());
        lines.append("  " + NM(ChordProTexts::SongsImported) + " " +
                     QString::number(report.songs.size()) + ": " + report.songs.join(", "));
        if (!report.hiddenDirectives.isEmpty())
            lines.append("  " + NM(ChordProTexts::DirectivesHidden) + " " +
                         report.hiddenDirectives.join(", "));
        if (report.replacedBytes > 0)
            lines.append("  " + NM(ChordProTexts::BytesReplaced) + " " +
                         QString::number(report.replacedBytes));
        if (report.keptVisible > 0)
            lines.append("  " + NM(ChordProTexts::KeptVisible) + " " +
                         QString::number(report.keptVisible));
    }
    // An empty line separates the per-file blocks from the total, which counts only songs of files
    // without an error.
    lines.append(QString());
    lines.append(NM(ChordProTexts::SongsImported) + " " + QString::number(total));
    if (result.stopped)
        lines.append(NM(ChordProTexts::ImportStopped));
    return lines.join(u'\n');
}

} // namespace ChordProImport
