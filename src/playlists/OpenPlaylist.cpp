/*
 * Holds one playlist file from a folder of XML files in memory as 1-based rows, which can be
 * added, moved, removed and renamed before the list is written back. load() reads the file through
 * PlaylistXml and keeps the usable entries among the first MaxEntries as rows. The rest are kept
 * as an untouched tail. The list stays locked unless the read succeeded fully; adding, moving,
 * removing and save() all refuse a locked list, so a partly read file is not overwritten.
 */
#include "playlists/OpenPlaylist.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

OpenPlaylist::OpenPlaylist(const QString& folder)
    : m_folder(folder.isEmpty() ? ProgramFolder::path(QStringLiteral("PLAYLIST")) : folder) {}

QString OpenPlaylist::pathOf(const QString& name) const {
    // Example: the name "Party" gives <folder>/Party.xml.
    return m_folder + u'/' + name + QStringLiteral(".xml");
}

QStringList OpenPlaylist::names() const {
    QStringList result;
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.xml")}, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        result.append(file.chopped(4));
    return result;
}

OpenPlaylist::LoadResult OpenPlaylist::load(const QString& name) {
    m_name = name;
    m_rows.clear();
    m_tail.clear();
    // Locked until the read succeeds, so each early return leaves an empty, locked list.
    m_locked = true;
    LoadResult result;
    PlaylistXml::ReadResult read = PlaylistXml::readFile(pathOf(name));
    result.detail = read.detail;
    switch (read.status) {
    case PlaylistXml::ReadStatus::Ok:
        break;
    case PlaylistXml::ReadStatus::Missing:
        result.status = LoadStatus::Missing;
        return result;
    case PlaylistXml::ReadStatus::TooLarge:
        result.status = LoadStatus::TooLarge;
        return result;
    case PlaylistXml::ReadStatus::NotWellFormed:
        result.status = LoadStatus::NotWellFormed;
        return result;
    case PlaylistXml::ReadStatus::NotUtf8:
        result.status = LoadStatus::NotUtf8;
        return result;
    // A bad entry still lets loading go on, but its status keeps the list locked below.
    case PlaylistXml::ReadStatus::BadEntry:
        result.status = LoadStatus::BadEntry;
        break;
    }
    // Truncation alone does not lock the list: the tail is kept and written back after the rows.
    result.truncated = read.entries.size() > MaxEntries;
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        const PlaylistXml::Entry& entry = read.entries[i];
        if (i >= MaxEntries)
            m_tail.append(entry);
        else if (!entry.id.isEmpty() && !entry.database.isEmpty())
            m_rows.append({entry, int(i) + 1});
    }
    m_locked = result.status != LoadStatus::Ok;
    return result;
}

void OpenPlaylist::startEmpty(const QString& name) {
    close();
    m_name = name;
    // Unlike after load, the new empty list can be edited at once.
    m_locked = false;
}

void OpenPlaylist::close() {
    m_name.clear();
    m_rows.clear();
    m_tail.clear();
    m_locked = true;
}

PlaylistXml::Entry OpenPlaylist::entry(int row) const {
    // Out-of-range rows give a default Entry.
    return row >= 1 && row <= rowCount() ? m_rows[row - 1].entry : PlaylistXml::Entry{};
}

int OpenPlaylist::GetPositionIDPlayList(const QString& id) const {
    for (int i = 0; i < rowCount(); ++i)
        if (m_rows[i].entry.id == id)
            return i + 1;
    // Returns 0 when no row has that id; otherwise the first match wins.
    return 0;
}

bool OpenPlaylist::append(const QList<PlaylistXml::Entry>& entries) {
    if (m_locked || !canAdd(int(entries.size())))
        return false;
    for (const PlaylistXml::Entry& entry : entries)
        m_rows.append({entry, rowCount() + 1});
    return true;
}

bool OpenPlaylist::moveUp(int row) {
    if (m_locked || row <= 1 || row > rowCount())
        return false;
    m_rows.swapItemsAt(row - 1, row - 2);
    return true;
}

bool OpenPlaylist::moveDown(int row) {
    if (m_locked || row < 1 || row >= rowCount())
        return false;
    m_rows.swapItemsAt(row - 1, row);
    return true;
}

bool OpenPlaylist::moveRow(int from, int to) {
    if (m_locked || from < 1 || from > rowCount() || to < 1 || to > rowCount())
        return false;
    // QList::move shifts the rows in between by one; for example, moving 1 to 3 in A, B, C gives
    // B, C, A.
    m_rows.move(from - 1, to - 1);
    return true;
}

bool OpenPlaylist::remove(int row) {
    if (m_locked || row < 1 || row > rowCount())
        return false;
    m_rows.removeAt(row - 1);
    return true;
}

void OpenPlaylist::renumber() {
    for (int i = 0; i < rowCount(); ++i)
        m_rows[i].position = i + 1;
}

// Renames in the tail as well. The count leaves out entries that already hold that name and
// artist.
int OpenPlaylist::renameSong(const QString& database, const QString& id, const QString& name,
                             const QString& artist) {
    int changed = 0;
    auto rename = [&](PlaylistXml::Entry& entry) {
        if (entry.database != database || entry.id != id ||
            (entry.songName == name && entry.artist == artist))
            return;
        entry.songName = name;
        entry.artist = artist;
        ++changed;
    };
    for (Row& row : m_rows)
        rename(row.entry);
    for (PlaylistXml::Entry& entry : m_tail)
        rename(entry);
    return changed;
}

QList<PlaylistXml::Entry> OpenPlaylist::allEntries() const {
    QList<PlaylistXml::Entry> entries;
    entries.reserve(m_rows.size() + m_tail.size());
    for (const Row& row : m_rows)
        entries.append(row.entry);
    // The tail follows the rows, so entries past MaxEntries keep their place at the end of the
    // file.
    entries.append(m_tail);
    return entries;
}

bool OpenPlaylist::save(QString* error) const {
    if (!isOpen() || m_locked) {
        if (error)
            *error = isOpen() ? QStringLiteral("the playlist could not be read completely")
                              : QStringLiteral("no playlist is open");
        return false;
    }
    return PlaylistXml::writeFile(path(), allEntries(), error);
}

bool OpenPlaylist::createEmpty(const QString& name, QString* error) const {
    // Refuses a file that already exists; it neither opens the new playlist nor changes the one
    // held here.
    if (QFileInfo::exists(pathOf(name))) {
        if (error)
            *error = QStringLiteral("the file exists");
        return false;
    }
    // Creates the folder if it is missing, before the write.
    QDir().mkpath(m_folder);
    return PlaylistXml::writeFile(pathOf(name), {}, error);
}
