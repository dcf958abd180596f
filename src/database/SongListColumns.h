#pragma once
// How the song list and the playlist grid are laid out: header texts, which song columns the
// settings show, the four column-width layouts, the row scale and the sort style per column.

#include "platform/StringTableModel.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class StringTable;

namespace SongList {

inline constexpr int PlaylistColumnCount = 8;

// Header texts of the 19 song columns and of the 8 playlist columns, in the interface language.
QStringList songHeaderTexts();
QStringList playlistHeaderTexts();
// Writes songHeaderTexts() into row 0 (the table gets a header row when it has none).
void writeSongHeader(StringTable& table);

// Columns 8 (song text), 17 (karaoke timing) and 18 (playlist identity) are never shown.
bool isNeverShown(int column);
// The settings key of a column's visibility check box ("Sloupec1".."Sloupec16"); empty for the
// columns without one (8, 17, 18).
QString visibilityKey(int column);
// Which of the 19 song columns the settings show (each check box defaults to on).
QVector<bool> shownColumns(const QString& settingsFile);

// Column-width layouts as stored in "RozvrzeniSloupcu": 0 none chosen yet.
enum Layout { NoLayout = 0, Basic = 1, Optimal = 2, Minimal = 3, Custom = 4 };
// Widths of texts in the optimal layout, measured with the grid's font: the shaped width of a
// whole text, and (optionally) the advance of one character, which lets the layout skip texts
// that cannot be the widest.
using TextWidth = std::function<int(const QString&)>;
using CharWidth = std::function<int(QChar)>;
// Song list widths of a layout (19 values; 8, 17 and 18 always 0). Optimal measures every cell
// of the column, header included, + 20; custom reads "UlozeniSirkySloupcu00".."16" where a
// missing, zero or negative value takes the basic width.
QVector<int> songWidths(Layout layout, const StringTable& songs, const TextWidth& measure,
                        const QString& settingsFile, const CharWidth& charWidth = {});
// Playlist widths of a layout (8 values); optimal copies song columns 0 to 2.
QVector<int> playlistWidths(Layout layout, const QVector<int>& songWidths,
                            const QString& settingsFile);

// The row scale selector's entries "-10".."+20" and the step of an entry (0 for a non-number).
QStringList rowScaleEntries();
inline constexpr int DefaultRowScaleIndex = 5; // "0"
int rowScaleStep(const QString& entry);
struct RowScale {
    int rowHeight;
    int fontSize;
};
// Song list: height 22 + n, font size height / 2.75 rounded to the nearest integer.
RowScale songRowScale(int step);
// Playlist: never below 22 pixels and 8 points.
RowScale playlistRowScale(int step);

// The sort style of a header click: 0, 7, 9, 11 numeric; 1 to 6, 8, 10 text; others by content.
StringTableModel::SortStyle sortStyle(int column);

} // namespace SongList
