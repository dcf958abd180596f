#pragma once
// What one rendering of a song takes and gives: the song record's fields, the look, the
// settings and the window's render state in; the formatted document and its by-products out.

#include "settings/ColorText.h"
#include "settings/Look.h"
#include "songtext/ChordNames.h"
#include "songtext/TranspositionController.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextFormat>
#include <memory>
#include <optional>

class ChordPictureSource;
class SongPictureSource;

// One row of the chord position table.
struct ChordPosition {
    QString shown;   // column 0: the chord as shown (brackets kept, a removed index gone)
    int line = -1;   // column 1: the line that holds the chord (-1 in inline mode)
    int x = -1;      // column 2: the chord's x in pixels (-1 in inline mode)
    QString written; // column 3: the chord exactly as written
    bool operator==(const ChordPosition&) const = default;
};

// The program settings rendering reads.
struct RenderSettings {
    bool showHeading = true; // "Check1Pisen": song name and artist on screen
    int editorFontSize = 10; // 10 to 20
    int margin = 10;         // "OkrajNahled", 1 to 50 mm
    TranspositionSettings transposition;

    // Reads the settings file (defaults for missing or unreadable values); the transposition
    // settings are the transposition controller's and are set by the caller.
    static RenderSettings load(const QString& settingsFile);
};

// A block property the renderer gives every line of chords above a lyric line (true): a book's
// pagination keeps such a line on the page of the lyric line below it.
inline constexpr int ChordLineProperty = QTextFormat::UserProperty + 0x1b1;
// A block property of a line that must not end a page on its own (a section label on a line of
// its own): pagination keeps it with the line below, as it keeps chord lines.
inline constexpr int KeepWithNextProperty = QTextFormat::UserProperty + 0x1b2;

struct RenderInput {
    // The song record (19 cells by column number; missing cells count as empty).
    QStringList record;
    Look look;
    RenderSettings settings;
    // Batch rendering for printing and export: the heading always shown, "~~" ends it, page
    // breaks kept, no status notices of the checks.
    bool batch = false;
    bool pageBreakBefore = false;          // batch: the song starts on a new page
    std::optional<TColor> batchBackground; // batch: "Color2Color" when the print run started
    // The content size is wanted (a book needs it only to ask about songs wider than the page;
    // without it the rendered document is never laid out after its chords are placed).
    bool measureSize = true;
    // The key to show the song in (the key box and its mode) and the capo switch.
    KeyChoice key;
    qreal dpi = 96;        // the layout's logical dots per inch
    QString programFolder; // for the attached file ("FILE") and pictures
    // Notices gathered before rendering (the look's), shown after the renderer's own, in red.
    QStringList pendingNotices;
    // An informational text left by another command (the editor's "stored"), shown in green
    // when the renderer has no notice of its own.
    QString information;
    ChordPictureSource* chordPictures = nullptr;
    const SongPictureSource* songPictures = nullptr;
};

// A notice for the status bar with its colour.
struct RenderNotice {
    QString text;
    QColor colour;
};

struct RenderResult {
    // Shared: the song view shows it and whoever follows the shown song reads it.
    std::shared_ptr<QTextDocument> document;
    QStringList record;          // the song record rendered
    QList<ChordPosition> chords; // the chord position table (without its empty last row)
    QList<int> chordLines;       // lines holding chords above lyrics, ascending
    QList<int> newPageLines;     // lines where "---NewPage---" stood (on screen: no break)
    // The status panel's notices, in the order shown (joined by a blank).
    QList<RenderNotice> notices;
    // Facts the window applies.
    Look look;                // the look as used (`Check2` forced on for aligned text)
    bool capoApplied = false; // the key box and its panel are red (screen only)
    bool capoCommandEnabled = false;
    ShownKey key;         // the key box after rendering and the song's own key
    QString attachedFile; // full path of column 6, empty without one
    bool attachedFileExists = false;
    int tempo = 100;         // column 7 as SongValues::tempo reads it
    QString capoText;        // column 9 as SongValues::capo reads it, as text
    int mp3Key = -1;         // column 10 as SongValues::key reads it (-1 none)
    QString mp3File;         // column 5 as SongValues::mediaFile reads it
    qreal contentWidth = 0;  // pixels (0 without `measureSize`)
    qreal contentHeight = 0; // pixels
    bool widerThanPage = false;
    bool bracketsFailed = false;

    QString statusText() const;
    QColor statusColour() const;
};

namespace RenderColours {
inline const QColor Notice = QColor(255, 0, 0);       // red (255)
inline const QColor Information = QColor(0, 0x80, 0); // green (0x8000)
} // namespace RenderColours
