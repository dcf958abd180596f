/*
 * Makes playlist identities from a random number and the local time. Both are drawn from a
 * replaceable source held in one function-local static: setPlaylistIdSource swaps that source, and
 * GenerujNahodneIDPlayListu fills only the empty identity cells.
 */
#include "database/PlaylistId.h"

#include "database/SongDatabase.h"
#include "platform/StringTable.h"

#include <QRandomGenerator>

namespace {

constexpr int HighestRandomNumber = 10'000'000;

// Seeded once from the clock, the first time an identity is made.
int clockSeededRandomNumber() {
    static QRandomGenerator generator(quint32(QDateTime::currentMSecsSinceEpoch()));
    // The upper limit of bounded() is exclusive, so the +1 makes 10,000,000 itself reachable; that
    // value still fits the 9-digit padding.
    return int(generator.bounded(1, HighestRandomNumber + 1));
}

PlaylistIdSource& source() {
    static PlaylistIdSource current;
    return current;
}

} // namespace

void setPlaylistIdSource(PlaylistIdSource newSource) {
    source() = std::move(newSource);
}

QString NahodneIDPlayListu() {
    const PlaylistIdSource& s = source();
    // Each member falls back on its own, so a source may fix only the time or only the number.
    const int number = s.randomNumber ? s.randomNumber() : clockSeededRandomNumber();
    const QDateTime now = s.now ? s.now() : QDateTime::currentDateTime();
    return QStringLiteral("%1_%2")
        .arg(number, 9, 10, QLatin1Char('0'))
        .arg(now.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss_zzz")));
}

void GenerujNahodneIDPlayListu(StringTable& table) {
    const int idColumn = column(SongColumn::IDPlayList);
    if (idColumn >= table.columnCount())
        return;
    for (int row = 1; row < table.rowCount(); ++row) {
        // Existing identities are kept, so rerunning this changes nothing for rows that already
        // have one.
        if (table.cell(idColumn, row).isEmpty())
            table.setCell(idColumn, row, NahodneIDPlayListu());
    }
}
