/*
 * Applies song renames to every playlist file of the folder. The renames are indexed by playlist
 * identity, and each file is read in full. Entries of the given database whose identity matches
 * and whose name or artist differs are updated, and only changed files are written back. A failure
 * on one file is collected and does not stop the pass.
 */
#include "playlists/PlaylistFileRenames.h"

#include "platform/ProgramFolder.h"
#include "playlists/PlaylistXml.h"

#include <QDir>
#include <QHash>

PlaylistFileRenames::PlaylistFileRenames(const QString& folder) : m_folder(folder) {}

bool PlaylistFileRenames::apply(const QString& databaseName, const QList<SongRename>& renames,
                                QString* error) {
    QHash<QString, const SongRename*> byId;
    for (const SongRename& rename : renames)
        if (!rename.playlistId.isEmpty())
            byId.insert(rename.playlistId, &rename);
    // A rename without a playlist identity cannot match any entry, so when none has one, no file
    // is touched.
    if (byId.isEmpty())
        return true;

    const QDir folder(m_folder.isEmpty() ? ProgramFolder::path(QStringLiteral("PLAYLIST"))
                                         : m_folder);
    QStringList failures;
    const QStringList files =
        folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        PlaylistXml::ReadResult read = PlaylistXml::readFile(path);
        // Writing back a partly read file would drop the entries after the fault, so such a file
        // is only reported.
        if (read.status != PlaylistXml::ReadStatus::Ok) {
            // A file that cannot be read completely is left as it is.
            failures.append(path + QStringLiteral(": ") + read.detail);
            continue;
        }
        QList<PlaylistXml::Entry>* entries = &read.entries;
        bool changed = false;
        for (PlaylistXml::Entry& entry : *entries) {
            if (entry.database != databaseName)
                continue;
            const SongRename* rename = byId.value(entry.id);
            // Skipping equal values keeps files whose entries already carry the new names from
            // being rewritten.
            if (!rename || (entry.songName == rename->name && entry.artist == rename->artist))
                continue;
            entry.songName = rename->name;
            entry.artist = rename->artist;
            changed = true;
        }
        if (!changed)
            continue;
        QString writeError;
        if (!PlaylistXml::writeFile(path, *entries, &writeError))
            failures.append(path + QStringLiteral(": ") + writeError);
    }
    // The error holds one line per failed file and is empty when every file succeeded.
    if (error)
        *error = failures.join(u'\n');
    return failures.isEmpty();
}
