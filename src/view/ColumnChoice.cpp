/*
 * Picks the column layout for each render: a pending command decides once and is then cleared,
 * otherwise the song's column value, otherwise the remembered choice.
 */
#include "view/ColumnChoice.h"

#include "database/SongValues.h"

Columns ColumnChoice::fromSettings(bool twoColumns, bool twoColumnsAlways) {
    if (twoColumnsAlways)
        return Columns::TwoAlways;
    return twoColumns ? Columns::Two : Columns::One;
}

void ColumnChoice::command(Columns choice) {
    m_remembered = choice;
    m_commandPending = true;
}

Columns ColumnChoice::NastavSloupce(const QString& sloupceColumn) {
    // Clearing the flag limits a command to the one render right after it; later renders read the
    // song again.
    if (m_commandPending) {
        m_commandPending = false;
        return m_remembered;
    }
    switch (SongValues::columns(sloupceColumn)) {
    case 1:
        return Columns::One;
    case 2:
        return Columns::Two;
    case 3:
        return Columns::TwoAlways;
    default:
        return m_remembered;
    }
}
