/*
 * Finds song records whose media or pictures are absent on disk. missingRows walks the MP3 or
 * attached-file column and asks SongFilePaths whether each non-empty value exists. pictureReport
 * scans each song text for picture tags, resolves each one through PicturePaths inside the IMAGE
 * folder of the program folder, and builds the lines of a text report grouped per song.
 */
#include "database/MissingFiles.h"

#include "database/PicturePaths.h"
#include "database/SongDatabase.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

namespace MissingFiles {

QList<int> missingRows(const StringTable& songs, SongFilePaths::Kind kind) {
    const int c =
        kind == SongFilePaths::Kind::MP3 ? column(SongColumn::MP3) : column(SongColumn::File);
    QList<int> rows;
    // Row 0 is the header row, so songs start at row 1; an empty cell means no file was attached
    // and is never reported.
    for (int row = 1; row < songs.rowCount(); ++row) {
        const QString value = songs.cell(c, row);
        if (!value.isEmpty() && !SongFilePaths::exists(kind, value))
            rows.append(row);
    }
    return rows;
}

namespace {

// The full paths of the pictures a song text names that `IMAGE/` lacks, in text order.
QStringList missingPictures(const QString& text) {
    static const QString tag = QStringLiteral("<Picture:");
    QStringList missing;
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + tag.size())) {
        const qsizetype start = at + tag.size();
        const qsizetype end = text.indexOf(u'>', start);
        // A tag with no closing '>' takes the rest of the text as its name.
        const QString name = text.mid(start, end < 0 ? -1 : end - start);
        // A path that would leave IMAGE counts as missing, as when the song is shown.
        if (PicturePaths::existingFile(ProgramFolder::root(), name).isEmpty())
            missing.append(PicturePaths::shownPath(ProgramFolder::root(), name));
    }
    return missing;
}

} // namespace

QStringList pictureReport(const StringTable& songs) {
    QStringList report{NM(100001335), QString(), QString()};
    bool first = true;
    for (int row = 1; row < songs.rowCount(); ++row) {
        const QString& text = songs.cell(column(SongColumn::DB), row);
        if (!text.contains(QStringLiteral("<Picture:"), Qt::CaseInsensitive))
            continue;
        const QStringList missing = missingPictures(text);
        if (missing.isEmpty())
            continue;
        report.append(NM(100001336) + u' ' + songs.cell(column(SongColumn::Name), row) + u':');
        // The hyphen line under the first reported song has 44 characters, and each later one has
        // 40.
        report.append(QString(first ? 44 : 40, u'-'));
        report.append(missing);
        report.append(QString());
        first = false;
    }
    // The flag also records whether anything was found: when no song lacks a picture, the three
    // opening lines are dropped and an empty list is returned.
    return first ? QStringList() : report;
}

} // namespace MissingFiles
