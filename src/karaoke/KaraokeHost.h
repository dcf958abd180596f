#pragma once
// What the karaoke tab needs of the main window: the shown song and its stored timing list,
// storing a changed list into that song's record, and the player.

#include "karaoke/KaraokeSession.h"

#include <optional>

class QTextDocument;

class KaraokeHost {
public:
    virtual ~KaraokeHost() = default;
    // The rendered song (nullptr when no song is shown).
    virtual const QTextDocument* renderedSong() const = 0;
    // The shown song's database and identity, and its stored timing list.
    virtual KaraokeSession::SongKey shownSong() const = 0;
    virtual QString storedKaraoke() const = 0;
    // Writes `value` into the record of `song` (found by its identity, wherever it now is);
    // false when that song is no longer in the open database.
    virtual bool storeKaraoke(const KaraokeSession::SongKey& song, const QString& value) = 0;
    // The shown song has a recording that karaoke plays along with.
    virtual bool hasRecording() const = 0;
    virtual bool playerCountingDown() const = 0;
    // Starts the recording; `follow` makes it stop at its end instead of repeating.
    virtual void startPlayer(bool follow) = 0;
    virtual void stopPlayer() = 0;
    // Milliseconds the player's output has played since it started; nothing while it does not
    // play (its delay still counts down, or it stopped).
    virtual std::optional<qint64> playerMs() const = 0;
    // Whether the karaoke page is the one shown (only it shows the lit line).
    virtual bool karaokePageShown() const = 0;
};
