/*
 * Fills the song dialog from a song table and turns its lists back into stored cells. SongFields
 * copies only the edited columns of one row. Each drop-down becomes a SongChoice that remembers
 * the entry and the exact cell it was opened with, so an untouched list returns the original text.
 * The artist and group lists are collected from rows 1 onward. forNewSong and forSong put all
 * these parts together into one state.
 */
#include "database/SongDialogModel.h"

#include "database/PlaylistFilter.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "songtext/ChordNames.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace {

// A list whose entries stand for `values`; `cell` selects the entry of the same value, or the
// entry of `emptyValue` when it is empty, or else an extra entry showing it.
SongChoice choiceOf(const QStringList& values, const QStringList& texts, const QString& cell,
                    const QString& emptyValue) {
    SongChoice choice;
    choice.values = values;
    choice.texts = texts;
    const QString wanted = cell.isEmpty() ? emptyValue : cell;
    // Example for capo: an empty cell looks for "0" and gets index 0. The cell "12" is not found,
    // so it is appended as entry 12.
    int index = int(values.indexOf(wanted));
    if (index < 0) {
        choice.values << cell;
        choice.texts << cell;
        index = int(choice.values.size()) - 1;
    }
    choice.index = index;
    // An empty cell left on its entry gives back "" and not the "0" that was used to find the
    // entry.
    choice.initialIndex = index;
    choice.initialCell = cell;
    return choice;
}

// Both ends are included: numbers(0, 3) gives "0", "1", "2", "3".
QStringList numbers(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

} // namespace

bool SongFields::isEdited(int songColumn) {
    // Accepts 1 to 16 except 8. Column 0 and columns 17 and 18 lie outside the range.
    return songColumn >= column(SongColumn::Name) && songColumn <= column(SongColumn::Vzhled) &&
           songColumn != column(SongColumn::DB);
}

SongFields SongFields::ofRow(const StringTable& songs, int gridRow) {
    SongFields fields;
    // Row 0 is the header and rows past the end do not exist; both give fields that are all empty.
    if (gridRow < 1 || gridRow >= songs.rowCount())
        return fields;
    // Columns the table does not have stay empty.
    for (int c = 0; c < qMin(SongColumnCount, songs.columnCount()); ++c)
        if (isEdited(c))
            fields.cells[size_t(c)] = songs.cell(c, gridRow);
    return fields;
}

QString SongChoice::valueAt(int selected) const {
    // Compares the index, not the value, so only the original entry returns the original cell.
    if (selected == initialIndex)
        return initialCell;
    return values.value(selected);
}

namespace SongDialog {

SongChoice capoChoice(const QString& cell) {
    const QStringList values = numbers(0, 11);
    return choiceOf(values, values, cell, QStringLiteral("0"));
}

SongChoice keyChoice(const QString& cell) {
    // The empty first entry stands for a cell with no key.
    const QStringList keys = QStringList{QString()} + ChordNames::mp3KeyNames();
    return choiceOf(keys, keys, cell, QString());
}

QStringList ratingTexts() {
    // Six texts, so the position of each text equals the rating value "0" to "5".
    QStringList texts{NM(100000265)};
    for (int n = 1; n <= 5; ++n)
        texts << NM(100000266) + u' ' + QString::number(n);
    return texts;
}

SongChoice ratingChoice(const QString& cell) {
    return choiceOf(numbers(0, 5), ratingTexts(), cell, QStringLiteral("0"));
}

SongChoice columnsChoice(const QString& cell) {
    return choiceOf(numbers(0, 3), {NM(100001625), NM(100001616), NM(100001474), NM(100001617)},
                    cell, QStringLiteral("0"));
}

SongChoice lookChoice(const QString& cell, const QStringList& lookNames) {
    const QStringList values = QStringList{QString()} + lookNames;
    return choiceOf(values, values, cell, QString());
}

QStringList artistList(const StringTable& songs) {
    const int artist = column(SongColumn::Artist);
    QStringList artists;
    QSet<QString> seen; // case-folded
    if (artist < songs.columnCount()) {
        for (int row = 1; row < songs.rowCount(); ++row) {
            const QString& value = songs.cell(artist, row);
            // Blank cells are skipped, but a kept value keeps its surrounding spaces. Duplicates
            // are found by case folding, so the spelling seen first in row order wins.
            if (value.trimmed().isEmpty() || seen.contains(value.toCaseFolded()))
                continue;
            seen.insert(value.toCaseFolded());
            artists << value;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps names that the collator ranks equal in row order.
    std::stable_sort(artists.begin(), artists.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return artists;
}

QStringList groupList(const StringTable& songs) {
    QStringList groups = PlaylistFilter::values(songs);
    // Removes every entry equal to PlaylistFilter::All.
    groups.removeAll(PlaylistFilter::All);
    return groups;
}

QString title(bool newSong) {
    return NM(newSong ? 100000074 : 100001255);
}

} // namespace SongDialog

SongDialogState SongDialogState::forNewSong(const StringTable& songs,
                                            const QStringList& lookNames) {
    SongDialogState state;
    // The fields stay empty and the tempo keeps its default.
    state.newSong = true;
    state.capo = SongDialog::capoChoice(QStringLiteral("0"));
    state.key = SongDialog::keyChoice(QString());
    state.rating = SongDialog::ratingChoice(QStringLiteral("0"));
    state.columns = SongDialog::columnsChoice(QStringLiteral("0"));
    state.look = SongDialog::lookChoice(QString(), lookNames);
    state.artists = SongDialog::artistList(songs);
    state.groups = SongDialog::groupList(songs);
    return state;
}

SongDialogState SongDialogState::forSong(const StringTable& songs, int gridRow,
                                         const QStringList& lookNames) {
    SongDialogState state;
    state.newSong = false;
    // An invalid row gives empty fields, so every list then falls back to its default entry.
    state.fields = SongFields::ofRow(songs, gridRow);
    const SongFields& f = state.fields;
    state.tempo = SongValues::tempo(f[SongColumn::Tempo]);
    state.capo = SongDialog::capoChoice(f[SongColumn::Capo]);
    state.key = SongDialog::keyChoice(f[SongColumn::TonalityMP3]);
    state.rating = SongDialog::ratingChoice(f[SongColumn::Evaluation]);
    state.columns = SongDialog::columnsChoice(f[SongColumn::Sloupce]);
    state.look = SongDialog::lookChoice(f[SongColumn::Vzhled], lookNames);
    state.artists = SongDialog::artistList(songs);
    state.groups = SongDialog::groupList(songs);
    return state;
}
