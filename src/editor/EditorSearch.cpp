/*
 * Searches the editor text as if its chord marks were absent: NactiPomocneMemo strips every
 * "[...]" and keeps the editor position of each remaining character, and EditorSearch::next
 * searches that plain text and maps the hit back. m_from, an index into the plain text, is the
 * only state kept between calls; it returns to 0 when a search fails or the searched text is
 * empty.
 */
#include "editor/EditorSearch.h"

SearchMap NactiPomocneMemo(const QString& text) {
    // Chord marks as the song text knows them: "[" up to the next "]"; a "[" without a "]"
    // after it stays as text.
    SearchMap map;
    map.plain.reserve(text.size());
    map.positions.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'[') {
            const qsizetype close = text.indexOf(u']', i + 1);
            if (close >= 0) {
                // The mark is dropped whole, brackets included: "a[C]b" gives plain "ab" with
                // positions 0 and 4. A second "[" before the "]", as in "[[C]", is skipped with
                // it.
                i = close + 1;
                continue;
            }
        }
        map.plain.append(text[i]);
        map.positions.append(int(i));
        ++i;
    }
    return map;
}

std::optional<EditorHit> EditorSearch::next(const QString& editorText, const QString& searched) {
    if (searched.isEmpty()) {
        m_from = 0;
        return std::nullopt;
    }
    // The map is rebuilt on every call, so edits made between calls are searched.
    const SearchMap map = NactiPomocneMemo(editorText);
    const qsizetype found = map.plain.indexOf(searched, m_from, Qt::CaseInsensitive);
    if (found < 0) {
        m_from = 0;
        return std::nullopt;
    }
    // The next search starts one character after this hit's start, so overlapping hits are found:
    // "aa" in "aaa" hits at 0, then at 1.
    m_from = int(found) + 1;
    const qsizetype after = found + searched.size();
    // "a[C]bc" searched for "ab" maps to positions 0 and 5, so [0, 5) selects "a[C]b". With no
    // character after the hit the end is the text's end, so "ab[C]" searched for "ab" gives [0,
    // 5), trailing mark included.
    const int end = after < map.positions.size() ? map.positions[after] : int(editorText.size());
    return EditorHit{map.positions[found], end};
}
