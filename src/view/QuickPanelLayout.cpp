/*
 * Supplies the quick panel's fixed table of picture buttons and the width rules that decide which
 * of their groups show. Each table entry gives a button its icon index, horizontal offset, row
 * top, group and command. `shownGroups` turns a panel width into a mask over those groups,
 * `panelGeometry` places the panel on the song page, and `keyItems` fills the key list. The only
 * state is the table, built once on the first call to `buttons`.
 */
#include "view/QuickPanelLayout.h"

#include <QStringList>

namespace QuickPanelLayout {

const std::array<Button, ButtonCount>& buttons() {
    // The entries are in creation order, not icon order: icon 19 (Tools) comes before icon 14. The
    // full-screen entry has offset 0 and top `FullScreenTop` because it is anchored on the right
    // rather than placed by its offset.
    static const std::array<Button, ButtonCount> list{{
        {15, 100, 20, Lists, Command::ShowLists, "SpeedButton90"},
        {18, 100, 70, Lists, Command::SwitchList, "SpeedButton111"},
        {1, 150, 20, Mp3, Command::StartMp3, "SpeedButton64"},
        {2, 200, 20, Mp3, Command::PauseMp3, "SpeedButton65"},
        {3, 250, 20, Mp3, Command::StopMp3, "SpeedButton66"},
        {4, 150, 70, Columns, Command::OneColumn, "UdelejJedenSloupec"},
        {5, 200, 70, Columns, Command::TwoColumns, "UdelejDvaSloupce"},
        {6, 250, 70, Columns, Command::TwoColumnsAlways, "UdelejDvaSloupceVzdy"},
        {7, 300, 20, Zoom, Command::Zoom100, "SpeedButton81"},
        {8, 350, 20, Zoom, Command::ZoomPage, "SpeedButton89"},
        {9, 300, 70, Zoom, Command::ZoomOut, "SpeedButton82"},
        {10, 350, 70, Zoom, Command::ZoomIn, "SpeedButton86"},
        {11, 400, 20, Scrolling, Command::Scroll, "SpeedButton43"},
        {12, 450, 20, Scrolling, Command::ScrollAndMp3, "SpeedButton108"},
        {13, 500, 20, Scrolling, Command::ScrollByMp3, "SpeedButton75"},
        {19, 400, 70, Tools, Command::EffectsPlayer, "SpeedButton68"},
        {14, 450, 70, Scrolling, Command::PauseScroll, "SpeedButton48"},
        {20, 500, 70, Tools, Command::Metronome, "SpeedButton13"},
        {0, 0, FullScreenTop, FullScreenGroup, Command::FullScreen, "SpeedButton41"},
        {16, 560, 20, Karaoke, Command::KaraokeStart, "SpeedButton104"},
        {17, 560, 70, Karaoke, Command::KaraokeStop, "SpeedButton112"},
    }};
    return list;
}

// Each band shows every group of the narrower band plus more. For example, width 600 falls in the
// `w < 740` band: lists, MP3, columns, zoom, full screen and the time label, but no scrolling,
// tools, karaoke or key list. Any width below 340, including a negative one, shows only full
// screen.
unsigned shownGroups(int w) {
    const unsigned all = Lists | Mp3 | Columns | Zoom | Scrolling | Tools | FullScreenGroup |
                         Karaoke | KeyList | TimeLabel;
    if (w < 340)
        return FullScreenGroup;
    if (w < 490)
        return Lists | FullScreenGroup;
    if (w < 585)
        return Lists | Mp3 | Columns | FullScreenGroup | TimeLabel;
    if (w < 740)
        return Lists | Mp3 | Columns | Zoom | FullScreenGroup | TimeLabel;
    if (w < 800)
        return all & ~(Karaoke | KeyList);
    if (w < 890)
        return all & ~KeyList;
    return all;
}

QRect panelGeometry(QSize previewSize) {
    // Top and width are clamped at 0, so a page under 170 high or 45 wide gives zero rather than a
    // negative value. For example, an 800x600 page gives QRect(15, 430, 755, 150); the height is
    // `PanelHeight` whatever the page size.
    return QRect(15, qMax(0, previewSize.height() - 170), qMax(0, previewSize.width() - 45),
                 PanelHeight);
}

// Index 0 is a blank entry, and indexes 1 to 12 run in semitone steps from C to "H/B".
QStringList keyItems() {
    return {QStringLiteral(" "),     QStringLiteral("C"),     QStringLiteral("C#/Db"),
            QStringLiteral("D"),     QStringLiteral("D#/Eb"), QStringLiteral("E"),
            QStringLiteral("F"),     QStringLiteral("F#/Gb"), QStringLiteral("G"),
            QStringLiteral("G#/Ab"), QStringLiteral("A"),     QStringLiteral("A#/Bb"),
            QStringLiteral("H/B")};
}

} // namespace QuickPanelLayout
