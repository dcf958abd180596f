#pragma once
// `HledejTextvMemo`'s search in the editor text: the text without chord marks with each
// character's position in the editor text (`NactiPomocneMemo`), and a case-insensitive search
// that continues after the previous hit.

#include <QList>
#include <QString>
#include <optional>

struct SearchMap {
    QString plain;        // the editor text without chord marks
    QList<int> positions; // for each character of `plain` its position in the editor text
};

SearchMap NactiPomocneMemo(const QString& editorText);

// The editor selection of a hit: [start, end) in the editor text.
struct EditorHit {
    int start = 0;
    int end = 0;
    bool operator==(const EditorHit&) const = default;
};

class EditorSearch {
public:
    // A new search of the song list starts at the first character.
    void restart() { m_from = 0; }
    // The next hit of `searched` from the character after the previous hit's first one; none
    // when there is no further hit (the next search then starts at the first character again).
    // A hit runs from its first character's editor position to the editor position of the
    // character after its last one, so chord marks inside it are selected with it.
    std::optional<EditorHit> next(const QString& editorText, const QString& searched);

private:
    int m_from = 0;
};
