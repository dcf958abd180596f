#include "view/ColumnChoice.h"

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
    if (m_commandPending) {
        m_commandPending = false;
        return m_remembered;
    }
    const QString value = sloupceColumn.trimmed();
    if (value == u"1")
        return Columns::One;
    if (value == u"2")
        return Columns::Two;
    if (value == u"3")
        return Columns::TwoAlways;
    return m_remembered;
}
