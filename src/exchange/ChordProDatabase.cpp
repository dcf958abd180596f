/*
 * Moves songs between the song table and ChordProSong records. songOfRow reads a fixed set of
 * columns from a row, giving empty text for cells the table lacks. appendSongs first ensures the
 * table has every song column and at least one row, then adds one row per song at the end, filled
 * with new-song defaults and IDs continuing from the highest existing one.
 */
#include "exchange/ChordProDatabase.h"

#include "database/DatabaseOperations.h"
#include "database/PlaylistId.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"

namespace ChordProDatabase {

ChordProSong songOfRow(const StringTable& table, int row) {
    const auto cell = [&](SongColumn c) {
        // Checking contains keeps a short row or a narrow table from being read out of range.
        return table.contains(column(c), row) ? table.cell(column(c), row) : QString();
    };
    ChordProSong song;
    song.name = cell(SongColumn::Name);
    song.artist = cell(SongColumn::Artist);
    song.note = cell(SongColumn::Note);
    song.tempo = cell(SongColumn::Tempo);
    song.text = cell(SongColumn::DB);
    song.capo = cell(SongColumn::Capo);
    song.tonality = cell(SongColumn::TonalityMP3);
    return song;
}

QString requiredField(const QString& value) {
    // Text of only whitespace counts as blank; other text is returned untrimmed.
    return value.trimmed().isEmpty() ? QStringLiteral("?") : value;
}

int appendSongs(StringTable& table, const QList<ChordProSong>& songs) {
    if (table.rowCount() == 0 || table.columnCount() < SongColumnCount)
        table.resize(qMax(table.columnCount(), SongColumnCount), qMax(table.rowCount(), 1));
    // IDs continue from the highest one: with 41 the songs get 42, 43 and so on.
    int id = GetNejvetsiID(table);
    const int first = table.rowCount();
    // All rows are inserted before filling. An empty list inserts none and returns the current row
    // count.
    table.insertRows(first, int(songs.size()));
    int row = first;
    for (const ChordProSong& song : songs) {
        const auto set = [&](SongColumn c, const QString& text) {
            table.setCell(column(c), row, text);
        };
        set(SongColumn::Id, QString::number(++id));
        set(SongColumn::Name, requiredField(song.name));
        set(SongColumn::Artist, requiredField(song.artist));
        set(SongColumn::List, QString::fromLatin1(ImportedSongList));
        set(SongColumn::Note, song.note);
        set(SongColumn::Tempo, song.tempo.isEmpty() ? QStringLiteral("100") : song.tempo);
        set(SongColumn::DB, song.text);
        set(SongColumn::Capo, song.capo.isEmpty() ? QStringLiteral("0") : song.capo);
        set(SongColumn::TonalityMP3, song.tonality);
        set(SongColumn::Evaluation, QStringLiteral("0"));
        set(SongColumn::Sloupce, QStringLiteral("0"));
        set(SongColumn::IDPlayList, NahodneIDPlayListu());
        ++row;
    }
    return first;
}

} // namespace ChordProDatabase
