/*
 * Builds the layout data of the song list and the playlist grids. It provides header texts from
 * the language table, column visibility read from the settings file, the column widths of each
 * layout, the row-scale entries with their heights and font sizes, and the sort style per column.
 * Settings are read through ReadIniC from the "Nastaveni" section; a missing file leaves every
 * value at its default. The optimal layout measures cell texts with the caller's width functions.
 * playlistWidths depends on songWidths, since optimal playlist widths copy song columns 0 to 2.
 */
#include "database/SongListColumns.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/WindowGeometry.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace SongList {

namespace {

// The section that every settings key read in this file comes from.
constexpr char Section[] = "Nastaveni";

} // namespace

QStringList songHeaderTexts() {
    // The ID caption is used twice: for column 0 and as the prefix of the last column's caption.
    // The generic column caption with " 1" to " 3" names columns 12 to 14.
    const QString id = NM(100001168);
    const QString column = NM(100001614);
    return {id,
            NM(100001169),
            NM(100001170),
            NM(100000247),
            NM(100001172),
            NM(100001173),
            NM(100001174),
            NM(100001175),
            NM(100001176),
            NM(100001177),
            NM(100001178),
            NM(100001179),
            column + QStringLiteral(" 1"),
            column + QStringLiteral(" 2"),
            column + QStringLiteral(" 3"),
            NM(100001615),
            NM(100000184),
            NM(100001594),
            id + QStringLiteral("PlayList")};
}

QStringList playlistHeaderTexts() {
    const QString id = NM(100001168);
    return {id,        NM(100001169), NM(100001170), id + QStringLiteral("PlayList"),
            QString(), QString(),     QString(),     NM(100000102)};
}

void writeSongHeader(StringTable& table) {
    // Only an empty table is resized, to one header row of at least SongColumnCount columns. Only
    // the first min(columns, texts) cells are written, so a narrower table gets a partial header.
    if (table.rowCount() == 0)
        table.resize(qMax(table.columnCount(), SongColumnCount), 1);
    const QStringList texts = songHeaderTexts();
    for (int c = 0; c < qMin(table.columnCount(), int(texts.size())); ++c)
        table.setCell(c, 0, texts[c]);
}

bool isNeverShown(int column) {
    return column == 8 || column == 17 || column == 18;
}

QString visibilityKey(int column) {
    // Columns 0 to 7 map to "Sloupec1" to "Sloupec8", while 9 to 16 keep their own number, so no
    // key is skipped: column 9 gives "Sloupec9". Column 8 and every column above 16 get no key.
    if (column < 0 || column > 16 || column == 8)
        return {};
    return QStringLiteral("Sloupec%1").arg(column < 8 ? column + 1 : column);
}

QVector<bool> shownColumns(const QString& settingsFile) {
    QVector<bool> shown(SongColumnCount, false);
    const auto ini = ReadIniC(settingsFile);
    for (int c = 0; c < SongColumnCount; ++c) {
        const QString key = visibilityKey(c);
        // With no settings file every column that has a key is shown; a missing key also counts as
        // shown.
        shown[c] = !key.isEmpty() && (!ini || ini->readBool(Section, key, true));
    }
    return shown;
}

namespace {

// A text's shaped width can differ from the sum of its characters' advances only by kerning
// and ligatures, a few per cent; this margin keeps the estimate an upper bound.
int upperBound(int advances) {
    // For example, an advance sum of 100 gives 100 + 12 + 4 = 116.
    return advances + advances / 8 + 4;
}

// The widest text of a column. With character advances (`advance` caches them by character),
// texts are measured from the largest estimate down until no remaining text could be wider,
// each distinct text once; without, every text is measured.
int widestText(const StringTable& songs, int column, const TextWidth& measure,
               const CharWidth& charWidth, std::vector<int>& advance) {
    int widest = 0;
    // Without per-character advances every row is measured, header row 0 included.
    if (!charWidth) {
        for (int r = 0; r < songs.rowCount(); ++r)
            widest = qMax(widest, measure(songs.cell(column, r)));
        return widest;
    }
    QVector<std::pair<int, int>> estimates; // estimate, row
    estimates.reserve(songs.rowCount());
    for (int r = 0; r < songs.rowCount(); ++r) {
        int estimate = 0;
        for (const QChar c : songs.cell(column, r)) {
            if (c.isSurrogate()) { // no advance of its own: always measured
                // A huge estimate sorts this text first, so it is always measured and never
                // skipped by the bound.
                estimate = 1 << 28;
                break;
            }
            // The cache is indexed by the UTF-16 unit and holds -1 until the first measurement.
            // songWidths sizes it to 0x10000, which covers every non-surrogate unit.
            int& a = advance[c.unicode()];
            if (a < 0)
                a = charWidth(c);
            estimate += a;
        }
        estimates.append({estimate, r});
    }
    // Descending by estimate, with ties in descending row order.
    std::sort(estimates.begin(), estimates.end(), std::greater<>());
    QSet<QStringView> measured;
    for (const auto& [estimate, row] : estimates) {
        // Estimates only fall from here on. With widest 116, an estimate of 100 gives a bound of
        // 116 ≤ 116, so this text and all after it are skipped.
        if (upperBound(estimate) <= widest)
            break;
        const QString& text = songs.cell(column, row);
        // Texts that repeat within the column, such as a common artist name, are measured once.
        if (measured.contains(text))
            continue;
        measured.insert(text);
        widest = qMax(widest, measure(text));
    }
    return widest;
}

} // namespace

QVector<int> songWidths(Layout layout, const StringTable& songs, const TextWidth& measure,
                        const QString& settingsFile, const CharWidth& charWidth) {
    QVector<int> widths(SongColumnCount, 0);
    // The advance cache is allocated only for the optimal layout with a character-width function.
    std::vector<int> advance(layout == Optimal && charWidth ? 0x10000 : 0, -1);
    // Only the custom layout reads the settings file.
    const auto ini = layout == Custom ? ReadIniC(settingsFile) : std::nullopt;
    for (int c = 0; c < SongColumnCount; ++c) {
        if (isNeverShown(c))
            continue;
        switch (layout) {
        case Optimal:
            // A column beyond the table's width gets just the 20-pixel margin.
            widths[c] =
                (c < songs.columnCount() ? widestText(songs, c, measure, charWidth, advance) : 0) +
                20;
            break;
        case Minimal:
            widths[c] = c == 0 ? 20 : 40;
            break;
        case Custom: {
            const int stored =
                ini ? ini->readInteger(Section, WindowGeometry::songColumnKey(c), 0) : 0;
            // A missing, zero or negative stored width falls back to the basic width of that
            // column.
            widths[c] = stored > 0 ? stored : WindowGeometry::defaultSongListColumnWidth(c);
            break;
        }
        // Basic and NoLayout both take the basic widths.
        default:
            widths[c] = WindowGeometry::defaultSongListColumnWidth(c);
            break;
        }
    }
    return widths;
}

QVector<int> playlistWidths(Layout layout, const QVector<int>& songWidths,
                            const QString& settingsFile) {
    switch (layout) {
    case Minimal:
        // Column 3 is always 0 wide in every layout.
        return {20, 40, 40, 0, 30, 30, 30, 40};
    case Optimal:
        // value() gives 0 for a column that songWidths lacks.
        return {songWidths.value(0), songWidths.value(1), songWidths.value(2), 0, 30, 30, 30, 70};
    case Custom: {
        QVector<int> widths = {40, 100, 100, 0, 30, 30, 30, 70};
        const auto ini = ReadIniC(settingsFile);
        // Only columns 0, 1, 2 and 7 can be customised; a missing key returns the default passed
        // in, and a stored value of 0 or less keeps it.
        for (int c : {0, 1, 2, 7}) {
            const int stored =
                ini ? ini->readInteger(Section, WindowGeometry::playlistColumnKey(c), widths[c])
                    : widths[c];
            if (stored > 0)
                widths[c] = stored;
        }
        return widths;
    }
    default:
        return {40, 100, 100, 0, 30, 30, 30, 70};
    }
}

QStringList rowScaleEntries() {
    QStringList entries;
    // From -10 to +20 in steps of 2 there are 16 entries. Positive steps carry a "+" and "0" has
    // no sign, which puts "0" at index 5 (DefaultRowScaleIndex).
    for (int n = -10; n <= 20; n += 2)
        entries << (n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n));
    return entries;
}

int rowScaleStep(const QString& entry) {
    bool ok = false;
    const int n = entry.trimmed().toInt(&ok);
    return ok ? n : 0;
}

RowScale songRowScale(int step) {
    // Step 0 gives height 22 and font 22 / 2.75 = 8. Step -10 gives 12 and 4.36, rounded to 4.
    // Step +20 gives 42 and 15.27, rounded to 15.
    const int height = 22 + step;
    // Halves go to the even neighbour, as rounding does throughout the program.
    return {height, int(std::nearbyint(height / 2.75))};
}

RowScale playlistRowScale(int step) {
    const RowScale song = songRowScale(step);
    // Step -10 gives the song list 12 pixels and 4 points, but the playlist 22 and 8.
    return {qMax(song.rowHeight, 22), qMax(song.fontSize, 8)};
}

StringTableModel::SortStyle sortStyle(int column) {
    using S = StringTableModel::SortStyle;
    switch (column) {
    case 0:
    case 7:
    case 9:
    case 11:
        return S::Number;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
        return S::Text;
    // Columns 12 and above, the three generic columns among them, sort by content.
    default:
        return S::Auto;
    }
}

} // namespace SongList
