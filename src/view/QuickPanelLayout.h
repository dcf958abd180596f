#pragma once
// The picture buttons of the quick panel (`VytvorPlovouciObrazky`) and how the panel and its
// strip adapt to the song page's size (`UpravPanelObrazku`).

#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>

namespace QuickPanelLayout {

// What a picture button does: the command of the toolbar button named after it.
enum class Command {
    ShowLists,        // SpeedButton90
    SwitchList,       // SpeedButton111
    StartMp3,         // SpeedButton64
    PauseMp3,         // SpeedButton65
    StopMp3,          // SpeedButton66
    OneColumn,        // UdelejJedenSloupec
    TwoColumns,       // UdelejDvaSloupce
    TwoColumnsAlways, // UdelejDvaSloupceVzdy
    Zoom100,          // SpeedButton81
    ZoomPage,         // SpeedButton89
    ZoomOut,          // SpeedButton82
    ZoomIn,           // SpeedButton86
    Scroll,           // SpeedButton43
    ScrollAndMp3,     // SpeedButton108
    ScrollByMp3,      // SpeedButton75
    EffectsPlayer,    // SpeedButton68
    PauseScroll,      // SpeedButton48
    Metronome,        // SpeedButton13
    FullScreen,       // SpeedButton41
    KaraokeStart,     // SpeedButton104
    KaraokeStop,      // SpeedButton112
};

enum Group : unsigned {
    Lists = 1u << 0,
    Mp3 = 1u << 1,
    Columns = 1u << 2,
    Zoom = 1u << 3,
    Scrolling = 1u << 4,
    Tools = 1u << 5,
    FullScreenGroup = 1u << 6,
    Karaoke = 1u << 7,
    KeyList = 1u << 8,   // the key list beside the buttons
    TimeLabel = 1u << 9, // the MP3 time label on "Start MP3"
};

struct Button {
    int icon;   // index of the picture, 0..20
    int offset; // left edge: the left arrow's left edge plus this
    int top;    // 20 or 70
    Group group;
    Command command;
    const char* toolButton; // object name of the control whose command it runs
};

constexpr int ButtonSize = 50;
constexpr int ButtonCount = 21;
// The full-screen button: anchored right, left of the right arrow, at this top.
constexpr int FullScreenTop = 45;
// The key list: offset, top and width.
constexpr int KeyListOffset = 620;
constexpr int KeyListTop = 20;
constexpr int KeyListWidth = 80;
// The time label on the "Start MP3" button.
constexpr int TimeLabelLeft = 16;
constexpr int TimeLabelTop = 18;
// The panel's height: two rows of buttons and a line of song names below them.
constexpr int PanelHeight = 150;

// The 21 buttons in the order they are created.
const std::array<Button, ButtonCount>& buttons();

// The groups shown at a panel width; the full-screen button is always shown.
unsigned shownGroups(int panelWidth);

// The panel's place on a song page of that size: left 15, top (height − 170), width
// (width − 45), never negative.
QRect panelGeometry(QSize previewSize);

// The key list's items: " " then the twelve keys.
QStringList keyItems();

} // namespace QuickPanelLayout
