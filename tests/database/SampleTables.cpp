/*
 * Builds the shared fixtures: a song table with SongDatabase's header names, the version marker in
 * the first cell, and three songs whose cells cycle through awkwardTexts.
 */
#include "database/SampleTables.h"

#include "database/SongDatabase.h"

QStringList awkwardTexts() {
    return {
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
        QStringLiteral("漢字とかな"),
        QString(300, u'a'),
        QString(),
        QStringLiteral("[Ami]Sloka první\r\n[C]druhý řádek\r\n"),
        QStringLiteral("plain"),
    };
}

StringTable sampleSongs() {
    StringTable table(SongColumnCount, 4);
    for (int c = 0; c < SongColumnCount; ++c)
        table.setCell(c, 0, SongDatabase::headerName(SongColumn(c)));
    table.setCell(0, 0, SongDatabase::versionMarker());
    const QStringList texts = awkwardTexts();
    for (int row = 1; row < table.rowCount(); ++row) {
        table.setCell(column(SongColumn::Id), row, QString::number(row));
        for (int c = 1; c < SongColumnCount; ++c)
            table.setCell(c, row, texts[(row + c) % texts.size()]);
    }
    return table;
}
