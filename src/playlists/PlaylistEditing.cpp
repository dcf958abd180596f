/*
 * Turns a playlist's load outcome into messages for the user and runs the guarded changes.
 * mayChange checks that a playlist is open and not locked. save writes through OpenPlaylist::save.
 * addSongs asks the user about duplicates before appending, renumbering and writing. Every refusal
 * or failure is reported through SMS or the write-failure box before false or nothing is returned,
 * so callers only decide what to redraw.
 */
#include "playlists/PlaylistEditing.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

namespace PlaylistEditing {

namespace {

// The notice of a playlist that is shown but must not change.
constexpr int LockedNotice = 100092001;
constexpr int TooLargeNotice = 100092003;

} // namespace

QStringList loadMessages(const OpenPlaylist::LoadResult& result, const QString& path) {
    QStringList messages;
    switch (result.status) {
    case OpenPlaylist::LoadStatus::Ok:
        break;
    case OpenPlaylist::LoadStatus::Missing:
        messages.append(NM(100000264) + u' ' + path);
        break;
    case OpenPlaylist::LoadStatus::TooLarge:
        messages.append(NM(TooLargeNotice) + u' ' + path);
        break;
    case OpenPlaylist::LoadStatus::NotWellFormed:
        messages.append(NM(100001665) + u' ' + path);
        break;
    case OpenPlaylist::LoadStatus::NotUtf8:
        messages.append(NM(100001559) + u' ' + path);
        break;
    case OpenPlaylist::LoadStatus::BadEntry:
        // A bad entry still leaves the entries before it on screen, so the locked notice is added
        // to say why the list cannot change.
        messages.append(NM(100001673) + u' ' + path + u'\n' + NM(LockedNotice));
        break;
    }
    // This note does not depend on the status, so a complete load of a file with more than 500
    // entries still gets it.
    if (result.truncated)
        messages.append(NM(100001685) + QStringLiteral(" 500 ") + NM(100001686));
    return messages;
}

bool mayChange(const OpenPlaylist& playlist) {
    // Open is tested before locked because a closed playlist is locked too, and it should get the
    // no-playlist text rather than the locked notice.
    if (!playlist.isOpen()) {
        SMS(NM(100001662));
        return false;
    }
    if (playlist.isLocked()) {
        SMS(NM(LockedNotice));
        return false;
    }
    return true;
}

bool save(const OpenPlaylist& playlist) {
    if (!mayChange(playlist))
        return false;
    if (!playlist.save()) {
        ShowFileNotWritten(playlist.path());
        return false;
    }
    return true;
}

bool renumberAndSave(OpenPlaylist& playlist) {
    // Renumbering first makes the written file and column 0 agree on 1..N.
    playlist.renumber();
    return save(playlist);
}

std::optional<int> addSongs(OpenPlaylist& playlist, const QList<PlaylistXml::Entry>& songs) {
    if (!mayChange(playlist))
        return std::nullopt;
    // The count is checked before duplicates are filtered: 495 rows plus 10 songs are refused even
    // if the user would skip some of them.
    if (!playlist.canAdd(int(songs.size()))) {
        SMS(NM(100001684) + u' ' + QString::number(OpenPlaylist::MaxEntries) + u'.');
        return std::nullopt;
    }
    QList<PlaylistXml::Entry> added;
    bool addAllDuplicates = false;
    // This checks the shown rows and the songs already taken from this batch, so the same song
    // twice in one selection is asked about as well.
    auto inPlaylist = [&](const QString& id) {
        if (playlist.GetPositionIDPlayList(id) > 0)
            return true;
        for (const PlaylistXml::Entry& entry : added)
            if (entry.id == id)
                return true;
        return false;
    };
    for (const PlaylistXml::Entry& song : songs) {
        if (inPlaylist(song.id) && !addAllDuplicates) {
            const MsgResult answer = MujMessageDlg(
                NM(100001682),
                NM(100000530) + u' ' + song.songName + QStringLiteral(" - ") + song.artist + u' ' +
                    NM(100001683),
                MsgType::Error, MsgButton::Yes | MsgButton::No | MsgButton::Ignore, MsgResult::Yes);
            // Ignore also keeps the current song; any answer other than Yes or Ignore skips it.
            if (answer == MsgResult::Ignore)
                addAllDuplicates = true;
            else if (answer != MsgResult::Yes)
                continue;
        }
        added.append(song);
    }
    // When every song was skipped, nothing changes and nothing is written, and the result is 0
    // rather than nothing.
    if (added.isEmpty())
        return 0;
    playlist.append(added);
    if (!renumberAndSave(playlist))
        return std::nullopt;
    return int(added.size());
}

} // namespace PlaylistEditing
