#pragma once
// The main window's remembered geometry, panel widths and list column widths in the settings.

#include <QRect>
#include <QSize>
#include <QString>

// What the geometry operations need from the main window.
class WindowLayoutHost {
public:
    virtual ~WindowLayoutHost() = default;
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;
    virtual QRect windowRect() const = 0; // left, top, width, height
    virtual void setWindowRect(const QRect& rect) = 0;
    virtual QSize screenSize() const = 0;

    enum Panel { LeftArea /* Panel22 */, SongListPanel /* Panel5 */, PlaylistPanel /* Panel21 */ };
    virtual int panelWidth(Panel panel) const = 0;
    virtual void setPanelWidth(Panel panel, int width) = 0;

    virtual int songListColumnWidth(int column) const = 0;
    virtual int playlistColumnWidth(int column) const = 0;
    // Shows every song list column, so hidden columns report their real widths.
    virtual void showAllSongListColumns() = 0;
    // Hides again the columns that the column choice of the program settings hides.
    virtual void hideChosenSongListColumns() = 0;
};

namespace WindowGeometry {

inline constexpr int SongListColumns = 19;
inline constexpr int StoredPlaylistColumns[] = {0, 1, 2, 7};

// A stored rectangle fitted onto the screen: a top or left beyond the screen becomes 0, a
// height or width beyond it becomes the screen's.
QRect fittedToScreen(const QRect& stored, const QSize& screen);

int defaultSongListColumnWidth(int column);
int defaultPlaylistColumnWidth(int column);

// The song list column width as laid out from the settings: columns 8, 17 and 18 are always 0,
// a stored width of 0 or less gives the default.
int songListColumnWidth(const QString& settingsFile, int column);
// Settings keys of the stored column widths: "UlozeniSirkySloupcuNN" and
// "UlozeniSirkySloupcuPlayNN".
QString songColumnKey(int column);
QString playlistColumnKey(int column);
// Playlist columns 0, 1, 2 and 7 come from the settings; 3 is 0 and 4 to 6 are 30.
int playlistColumnWidth(const QString& settingsFile, int column);

} // namespace WindowGeometry

// Restores the geometry at the first activation of the main window.
void NactiRozmeryOkna(const QString& settingsFile, WindowLayoutHost& host);
// Stores the geometry and column widths at close.
void UlozRozmeryOkna(const QString& settingsFile, WindowLayoutHost& host);
void UlozNastaveniSloupcu(const QString& settingsFile, WindowLayoutHost& host);
