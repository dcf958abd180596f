/*
 * Reads and writes the main window's layout in the settings section through a host interface.
 * NactiRozmeryOkna maximizes unless layout remembering is on. Otherwise it restores either the
 * maximized state or a stored rectangle fitted to the screen, then the three panel widths.
 * UlozRozmeryOkna writes the panel widths and the maximized state, the rectangle only when not
 * maximized, and then the column widths. Column widths are read one column at a time and fall back
 * to defaults.
 */
#include "settings/WindowGeometry.h"

#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

namespace {

constexpr char S[] = "Nastaveni";

using WindowGeometry::playlistColumnKey;
using WindowGeometry::songColumnKey;

bool isNeverShownSongColumn(int column) {
    // These song columns never take a stored width, though their widths are still written.
    return column == 8 || column == 17 || column == 18;
}

struct PanelKey {
    WindowLayoutHost::Panel panel;
    const char* key;
    int designWidth;
};
// Each panel with its key and the width used when the key is missing; the array order is the order
// of reads and writes.
constexpr PanelKey panelKeys[] = {
    {WindowLayoutHost::LeftArea, "VelikostiPanel22W", 350},
    {WindowLayoutHost::PlaylistPanel, "VelikostiPanel21W", 180},
    {WindowLayoutHost::SongListPanel, "VelikostiPanel5W", 180},
};

} // namespace

QRect WindowGeometry::fittedToScreen(const QRect& stored, const QSize& screen) {
    // Only the far side is checked. Stored (2000, 50, 1200, 900) on a 1920x1080 screen gives left
    // 0, top 50, width 1200, height 900, and a negative top or left is kept.
    const int top = stored.top() > screen.height() ? 0 : stored.top();
    const int left = stored.left() > screen.width() ? 0 : stored.left();
    const int height = qMin(stored.height(), screen.height());
    const int width = qMin(stored.width(), screen.width());
    return QRect(left, top, width, height);
}

// 0 gives 40; 1 to 3 give 100; 4 to 6 and 10 to 16 give 80; 7 and 9 give 60; 8, 17, 18 and any
// other column give 0.
int WindowGeometry::defaultSongListColumnWidth(int column) {
    if (column == 0)
        return 40;
    if (column >= 1 && column <= 3)
        return 100;
    if ((column >= 4 && column <= 6) || (column >= 10 && column <= 16))
        return 80;
    if (column == 7 || column == 9)
        return 60;
    return 0;
}

int WindowGeometry::defaultPlaylistColumnWidth(int column) {
    switch (column) {
    case 0:
        return 40;
    case 1:
    case 2:
        return 100;
    case 3:
        return 0;
    case 4:
    case 5:
    case 6:
        return 30;
    case 7:
        return 70;
    default:
        return 0;
    }
}

QString WindowGeometry::songColumnKey(int column) {
    // The number is padded to two digits: column 5 gives "UlozeniSirkySloupcu05".
    return QStringLiteral("UlozeniSirkySloupcu%1").arg(column, 2, 10, QLatin1Char('0'));
}

QString WindowGeometry::playlistColumnKey(int column) {
    return QStringLiteral("UlozeniSirkySloupcuPlay%1").arg(column, 2, 10, QLatin1Char('0'));
}

int WindowGeometry::songListColumnWidth(const QString& settingsFile, int column) {
    if (isNeverShownSongColumn(column))
        return 0;
    const int def = defaultSongListColumnWidth(column);
    const int stored = ReadIntegerC(settingsFile, S, songColumnKey(column), def);
    // A missing key already yields the default; a stored 0 or negative width falls back to it as
    // well.
    return stored <= 0 ? def : stored;
}

int WindowGeometry::playlistColumnWidth(const QString& settingsFile, int column) {
    const int def = defaultPlaylistColumnWidth(column);
    // Columns 3 to 6 are fixed and never read, matching StoredPlaylistColumns, which writes only
    // 0, 1, 2 and 7.
    if (column >= 3 && column <= 6)
        return def;
    const int stored = ReadIntegerC(settingsFile, S, playlistColumnKey(column), def);
    return stored <= 0 ? def : stored;
}

void NactiRozmeryOkna(const QString& settingsFile, WindowLayoutHost& host) {
    // With remembering off, neither the rectangle nor the panel widths are read.
    if (!ReadBoolC(settingsFile, S, "PamatovatRozvrzeniOken", false)) {
        host.maximize();
        return;
    }
    // The default is true, so a file without the key opens maximized.
    if (ReadBoolC(settingsFile, S, "Maximalizovany", true)) {
        host.maximize();
    } else {
        const QRect stored(ReadIntegerC(settingsFile, S, "VelikostiForm1Left", 0),
                           ReadIntegerC(settingsFile, S, "VelikostiForm1Top", 0),
                           ReadIntegerC(settingsFile, S, "VelikostiForm1W", 800),
                           ReadIntegerC(settingsFile, S, "VelikostiForm1H", 800));
        host.setWindowRect(WindowGeometry::fittedToScreen(stored, host.screenSize()));
    }
    // Panel widths are restored in both cases, with no fallback for a stored 0 or less, unlike the
    // columns.
    for (const PanelKey& p : panelKeys)
        host.setPanelWidth(p.panel, ReadIntegerC(settingsFile, S, p.key, p.designWidth));
}

void UlozRozmeryOkna(const QString& settingsFile, WindowLayoutHost& host) {
    // Each write below replaces the whole file, so a write that fails part-way leaves the earlier
    // values stored.
    for (const PanelKey& p : panelKeys)
        WriteIntegerC(settingsFile, S, p.key, host.panelWidth(p.panel));
    WriteBoolC(settingsFile, S, "Maximalizovany", host.isMaximized());
    // A maximized window leaves the stored normal rectangle as it was, ready for a later start
    // that is not maximized.
    if (!host.isMaximized()) {
        const QRect r = host.windowRect();
        WriteIntegerC(settingsFile, S, "VelikostiForm1W", r.width());
        WriteIntegerC(settingsFile, S, "VelikostiForm1H", r.height());
        WriteIntegerC(settingsFile, S, "VelikostiForm1Top", r.top());
        WriteIntegerC(settingsFile, S, "VelikostiForm1Left", r.left());
    }
    UlozNastaveniSloupcu(settingsFile, host);
}

void UlozNastaveniSloupcu(const QString& settingsFile, WindowLayoutHost& host) {
    // Columns are shown first so hidden ones report their real widths. The hide at the end must
    // stay paired with this call.
    host.showAllSongListColumns();
    for (int c = 0; c < WindowGeometry::SongListColumns; ++c)
        WriteIntegerC(settingsFile, S, songColumnKey(c), host.songListColumnWidth(c));
    for (int c : WindowGeometry::StoredPlaylistColumns)
        WriteIntegerC(settingsFile, S, playlistColumnKey(c), host.playlistColumnWidth(c));
    host.hideChosenSongListColumns();
}
