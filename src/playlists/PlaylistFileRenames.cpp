#include "playlists/PlaylistFileRenames.h"

#include "platform/ProgramFolder.h"
#include "playlists/PlaylistXml.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

PlaylistFileRenames::PlaylistFileRenames(const QString& folder) : m_folder(folder) {}

bool PlaylistFileRenames::apply(const QString& databaseName, const QList<SongRename>& renames,
                                QString* error) {
    QHash<QString, const SongRename*> byId;
    for (const SongRename& rename : renames)
        if (!rename.playlistId.isEmpty())
            byId.insert(rename.playlistId, &rename);
    if (byId.isEmpty())
        return true;

    const QDir folder(m_folder.isEmpty() ? ProgramFolder::path(QStringLiteral("PLAYLIST"))
                                         : m_folder);
    QStringList failures;
    const QStringList files =
        folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            failures.append(path + QStringLiteral(": ") + in.errorString());
            continue;
        }
        QString parseError;
        std::optional<QList<PlaylistXml::Entry>> entries =
            PlaylistXml::parse(in.readAll(), &parseError);
        in.close();
        if (!entries) {
            failures.append(path + QStringLiteral(": ") + parseError);
            continue;
        }
        bool changed = false;
        for (PlaylistXml::Entry& entry : *entries) {
            if (entry.database != databaseName)
                continue;
            const SongRename* rename = byId.value(entry.id);
            if (!rename || (entry.songName == rename->name && entry.artist == rename->artist))
                continue;
            entry.songName = rename->name;
            entry.artist = rename->artist;
            changed = true;
        }
        if (!changed)
            continue;
        QSaveFile out(path);
        const QByteArray bytes = PlaylistXml::encode(*entries);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            failures.append(path + QStringLiteral(": ") + out.errorString());
    }
    if (error)
        *error = failures.join(u'\n');
    return failures.isEmpty();
}
