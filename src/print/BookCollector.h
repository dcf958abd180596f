#pragma once
// `NacteniRXdoPrint` without the window: renders the chosen songs one after another for the
// song book (title marker, a new page before every song but the first), joins them into the
// book document and builds the song and key list. The window supplies progress, abort and the
// question about songs wider than the page through a host.

#include "print/PageSetup.h"
#include "print/SongKeyList.h"
#include "view/SongRender.h"

#include <QList>
#include <QStringList>
#include <memory>

class QTextDocument;

class BookCollectorHost {
public:
    virtual ~BookCollectorHost() = default;
    // After each song (the window processes its messages here, so its abort button works).
    virtual void songCollected(int done, int total) = 0;
    // True once the user asked to stop.
    virtual bool abortRequested() = 0;
};

struct BookInput {
    Look look;
    RenderSettings settings;
    PageSetup setup;
    SongKeyListSettings songKeyList;
    bool ignoreNewPages = false; // "Ignoruj nové stránky"
    // Ask about songs wider than the page (off after an earlier "Ignore").
    bool askWidth = true;
    QString programFolder;
    ChordPictureSource* chordPictures = nullptr;
    const SongPictureSource* songPictures = nullptr;
};

struct BookCollection {
    std::unique_ptr<QTextDocument> document;
    std::unique_ptr<QTextDocument> songKeyList;
    int collected = 0;
    bool aborted = false;      // stopped by the user or by the answer No
    bool widthIgnored = false; // the answer "Ignore" was given: ask no more
};

BookCollection NacteniRXdoPrint(const QList<QStringList>& records, const BookInput& input,
                                BookCollectorHost& host);

// The text numbers of the collection's messages.
namespace BookTexts {
inline constexpr int WidthCaption = 100000140;
inline constexpr int WidthSong = 100001191;
inline constexpr int WidthQuestion = 100001192;
inline constexpr int Aborted = 100001193;
inline constexpr int NoSongSelected = 100001470;
} // namespace BookTexts
