#pragma once
// What karaoke needs of the main window: the shown song and its stored timing list, storing a
// changed list into that song's record, the player, the pages it lights lines on, the song
// page's zoom and the colours of the look and the settings.

#include "karaoke/KaraokeSession.h"
#include "karaoke/KaraokeStage.h"

#include <QColor>
#include <optional>

class QTextDocument;

// The colours karaoke shows in.
struct KaraokeColours {
    QColor lit = QColor(0xFF, 0xFF, 0x00);         // the lit line: the look's highlight colour
    QColor background = Qt::white;                 // the karaoke page: the look's background
    QColor selectedRow = QColor(0xC0, 0xDC, 0xC0); // the grid's selected row (settings)
    QColor cells = QColor(0xF0, 0xF0, 0xF0);       // the other grid cells: the program colour
};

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
    // Whether the karaoke page is the one shown (it shows the lit line in its copy).
    virtual bool karaokePageShown() const = 0;
    // Whether the song page ("Trénování") is the one shown (it shows the lines around the lit
    // one).
    virtual bool songPageShown() const = 0;
    // Before karaoke starts: automatic scrolling stops, and an edit of the song on the editor
    // page is stored and the song rendered again.
    virtual void prepareKaraokeStart() = 0;
    // The song page: `lines`, a cut copy of the song that starts at the song's line
    // `firstLine`, laid out in one column on a tight page; or the whole song again.
    virtual void showSongPageLines(const QTextDocument& lines, int firstLine) = 0;
    virtual void showWholeSongPage() = 0;
    // The song page's zoom; karaoke zooms to the page width and puts it back at its end.
    virtual KaraokeStage::Zoom pageZoom() const = 0;
    virtual void setPageZoom(const KaraokeStage::Zoom& zoom) = 0;
    virtual void zoomToPageWidth() = 0;
    virtual KaraokeColours colours() const = 0;
};
