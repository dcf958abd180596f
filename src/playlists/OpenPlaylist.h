#pragma once
// The open playlist of the playlist panel: which file it is, the entries the panel shows (at
// most 500, in playlist order), the entries of a longer file beyond them, and whether the file
// may be written. A playlist that could not be read completely is locked: no change is made to
// it and it is never written, so the file on disk keeps what the panel could not show.

#include "playlists/PlaylistXml.h"

#include <QList>
#include <QString>

class OpenPlaylist {
public:
    static constexpr int MaxEntries = 500;

    // One shown entry; `position` is the number of column 0 (after loading the entry's count
    // in the file, skipped entries included; 1..N after every change).
    struct Row {
        PlaylistXml::Entry entry;
        int position = 0;
        bool operator==(const Row& other) const = default;
    };

    enum class LoadStatus { Ok, Missing, TooLarge, NotWellFormed, NotUtf8, BadEntry };
    struct LoadResult {
        LoadStatus status = LoadStatus::Ok;
        bool truncated = false; // the file holds more than MaxEntries entries
        QString detail;
    };

    // `folder` is the playlist folder; empty means the program folder's `PLAYLIST/`.
    explicit OpenPlaylist(const QString& folder = QString());

    QString folder() const { return m_folder; }
    // folder + "/" + name + ".xml"
    QString pathOf(const QString& name) const;
    // The names of the playlist files ("*.xml" without the extension), alphabetically.
    QStringList names() const;

    // Reads the named playlist. On failure the shown entries are those read before the fault
    // (none for a whole-file failure) and the playlist is locked until the next load.
    LoadResult load(const QString& name);
    // A new playlist `name` that has no file yet: empty and open for changes.
    void startEmpty(const QString& name);
    // No playlist open (nothing selected): empty and locked.
    void close();

    QString name() const { return m_name; }
    QString path() const { return pathOf(m_name); }
    bool isOpen() const { return !m_name.isEmpty(); }
    bool isLocked() const { return m_locked; }

    const QList<Row>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    // The entry of grid row `row` (1..N); an empty entry outside.
    PlaylistXml::Entry entry(int row) const;
    // Entries of the file beyond the shown ones; written back after them.
    const QList<PlaylistXml::Entry>& tail() const { return m_tail; }

    // The first grid row whose entry has `id`, or 0 (`GetPositionIDPlayList`).
    int GetPositionIDPlayList(const QString& id) const;
    // Whether `count` more entries fit in the shown list.
    bool canAdd(int count) const { return rowCount() + count <= MaxEntries; }

    // Changes of the shown list. Each refuses (false) when locked or out of range and leaves
    // the list unchanged; none writes the file.
    bool append(const QList<PlaylistXml::Entry>& entries);
    // Swaps row r with r - 1 (up) or r + 1 (down).
    bool moveUp(int row);
    bool moveDown(int row);
    // Moves row `from` to position `to` (both 1..N), the rows between shift by one.
    bool moveRow(int from, int to);
    bool remove(int row);
    // Numbers column 0 as 1..N.
    void renumber();
    // Sets name and artist of every entry (the shown ones and the tail) of `database` with
    // `id`; the number of entries changed. Nothing is written: the file was rewritten already.
    int renameSong(const QString& database, const QString& id, const QString& name,
                   const QString& artist);

    // Writes the shown entries and the tail as the whole file. Refused (false, reason in
    // `error`) when no playlist is open or it is locked; a failed write leaves the old file.
    bool save(QString* error = nullptr) const;
    // Writes an empty playlist file `name` unless one exists; false with the reason.
    bool createEmpty(const QString& name, QString* error = nullptr) const;
    QList<PlaylistXml::Entry> allEntries() const;

private:
    QString m_folder;
    QString m_name;
    bool m_locked = true;
    QList<Row> m_rows;
    QList<PlaylistXml::Entry> m_tail;
};
