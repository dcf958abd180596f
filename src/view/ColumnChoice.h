#pragma once
// `NastavSloupce`: one or two columns for the print layout of the shown song. A column command
// decides for its own render and is remembered; otherwise the song's column "Sloupce" as
// SongValues::columns reads it decides (1 one, 2 two, 3 two columns even on a tight page), any
// other value the remembered choice.

#include <QString>

enum class Columns { One, Two, TwoAlways };

class ColumnChoice {
public:
    // The remembered choice at start-up, from the two column settings.
    explicit ColumnChoice(Columns remembered = Columns::One) : m_remembered(remembered) {}
    static Columns fromSettings(bool twoColumns, bool twoColumnsAlways);

    // `UdelejJedenSloupec`, `UdelejDvaSloupce`, `UdelejDvaSloupceVzdy`: the next render uses
    // the choice, which is also remembered.
    void command(Columns choice);
    // The choice for the render starting now.
    Columns NastavSloupce(const QString& sloupceColumn);
    Columns remembered() const { return m_remembered; }

private:
    Columns m_remembered;
    bool m_commandPending = false;
};
