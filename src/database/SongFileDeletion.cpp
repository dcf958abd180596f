/*
 * Deletes the MP3 and attached files of the songs in the given rows. Before it starts, it collects
 * the canonical paths used by the songs that stay. For each existing file it refuses to delete
 * anything that is not a regular file, is shared with a remaining song, or lies in the program
 * folder but outside its own subfolder. It asks for confirmation when required, then deletes. Each
 * outcome becomes a line that is either collected for a report or shown at once.
 */
#include "database/SongFileDeletion.h"

#include "database/RecordsTexts.h"
#include "database/SongDatabase.h"
#include "database/SongFilePaths.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace SongFileDeletion {

namespace {

using SongFilePaths::Kind;

struct KindTexts {
    int questionTitle, questionText, name, failure;
};

// Per kind, the title and text of the question, the file's name for messages, and the failure
// text.
KindTexts textsOf(Kind kind) {
    return kind == Kind::MP3 ? KindTexts{100001215, 100001216, 100000825, 100001217}
                             : KindTexts{100001220, 100001221, 100000250, 100001222};
}

int columnOf(Kind kind) {
    return kind == Kind::MP3 ? column(SongColumn::MP3) : column(SongColumn::File);
}

// The canonical paths of the files the songs outside `removed` use.
QSet<QString> filesInUse(const StringTable& songs, const QSet<int>& removed) {
    QSet<QString> used;
    for (int row = 1; row < songs.rowCount(); ++row) {
        if (removed.contains(row))
            continue;
        for (Kind kind : {Kind::MP3, Kind::File}) {
            const QString path = SongFilePaths::resolve(kind, songs.cell(columnOf(kind), row));
            // canonicalFilePath() is empty for a file that does not exist, so missing files never
            // count as in use.
            const QString canonical =
                path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
            if (!canonical.isEmpty())
                used.insert(canonical);
        }
    }
    return used;
}

} // namespace

QStringList SmazatSoubory(const StringTable& songs, const QList<int>& rows, bool ask, bool report,
                          const std::function<bool(int done, int total)>& progress) {
    // Rows listed twice collapse to one entry in the set.
    const QSet<int> removed(rows.begin(), rows.end());
    const QSet<QString> inUse = filesInUse(songs, removed);
    QSet<QString> handled;
    QStringList lines;
    // With `report` the lines are returned; otherwise each one is shown as it comes and the
    // returned list stays empty.
    const auto result = [&](const QString& line) {
        if (report)
            lines.append(line);
        else
            SMS(line);
    };

    int done = 0;
    for (int row : rows) {
        // Runs before every row except the first. Returning false stops at once. `done` also
        // counts rows that are out of range.
        if (progress && done > 0 && !progress(done, int(rows.size())))
            break;
        ++done;
        if (row < 1 || row >= songs.rowCount())
            continue;
        for (Kind kind : {Kind::MP3, Kind::File}) {
            const QString stored = songs.cell(columnOf(kind), row);
            const QString path = SongFilePaths::resolve(kind, stored);
            const QFileInfo info(path);
            if (path.isEmpty() || !info.exists())
                continue;
            const KindTexts t = textsOf(kind);
            const QString canonical = info.canonicalFilePath();
            // A file named by several rows, or by both columns, is handled only once, and only its
            // first outcome is reported.
            if (handled.contains(canonical))
                continue;
            handled.insert(canonical);
            const QString named = NM(t.name) + u' ' + path + u' ';
            if (info.isSymLink() || !info.isFile()) {
                result(named + NM(RecordsTexts::NotRegularFile));
                continue;
            }
            if (inUse.contains(canonical)) {
                result(named + NM(RecordsTexts::FileShared));
                continue;
            }
            const bool inOwnFolder =
                SongFilePaths::isInside(ProgramFolder::path(SongFilePaths::subFolder(kind)), path);
            if (!inOwnFolder && SongFilePaths::isInside(ProgramFolder::root(), path)) {
                result(named + NM(RecordsTexts::InProgramFolder));
                continue;
            }
            // Asks even when `ask` is false if the file lies outside its own subfolder or the
            // stored value is an absolute path.
            const bool mustAsk = ask || !inOwnFolder || SongFilePaths::isAbsoluteValue(stored);
            if (mustAsk && MujMessageDlg(NM(t.questionTitle),
                                         NM(t.questionText) + QStringLiteral(": ") + path + u'?',
                                         MsgType::Error, MsgButton::Yes | MsgButton::No,
                                         MsgResult::Yes) != MsgResult::Yes)
                continue;
            // A failed remove is reported with the kind's failure text, and the loop goes on with
            // the next file.
            if (QFile::remove(path))
                result(named + NM(100001219));
            else
                result(NM(t.failure) + u' ' + path + QStringLiteral(". ") + NM(100001218));
        }
    }
    return lines;
}

} // namespace SongFileDeletion
