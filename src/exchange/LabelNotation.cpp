#include "exchange/LabelNotation.h"

#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <utility>
#include <vector>

// How the one scan gives the result of the ordered replace-alls:
//
// Every replacement writes a label "<Label:...>", which starts with '<' and ends with '>'. No
// later pattern holds either character, so a label never takes part in a later match, neither
// inside nor across its edges. A pattern's matches in the text as the earlier replacements left
// it are then exactly its occurrences in the original text that touch no character an earlier
// replacement took (and that do not overlap its own earlier match, the leftmost winning). So all
// occurrences of all patterns are found in one scan, and the patterns then claim them in the
// list's order.
//
// Two parts of the list are not labels:
// - The note and colour tags ("<Note1:") are renamed before "1:" to "9:" and back afterwards, so
//   that "1:" inside them stays. The tags protect their characters from those nine patterns
//   only. A tag already written with the "XX" of the renamed form becomes the plain tag.
// - The repeat marks are last: "/:", ":/", "\:", ":\" turn a slash or backslash into '|' and
//   keep the colon, so every slash or backslash that the labels left and that stands next to a
//   colon in the result becomes '|'. That is decided while the result is written.

namespace LabelNotation {

namespace {

enum class Kind {
    Replace, // claims its characters and writes its replacement
    Protect, // a note or colour tag: its characters kept from the "1:" to "9:" patterns
    Digit,   // "1:" to "9:": never inside a protected tag
};

struct Pattern {
    QString find;
    QString replacement;
    Kind kind = Kind::Replace;
};

QString label(const QString& name) {
    return "<Label:" + name + ">";
}

QList<Pattern> orderedPatterns() {
    QList<Pattern> list;
    const auto add = [&list](const QString& find, const QString& replacement,
                             Kind kind = Kind::Replace) {
        list.append({find, replacement, kind});
    };
    // The two-digit labels first: otherwise ".11." would become ".1<Label:1>".
    for (int n = 10; n <= 20; ++n)
        add("." + QString::number(n) + ".", label(QString::number(n)));
    for (int n = 1; n <= 9; ++n)
        add("." + QString::number(n) + ".", label(QString::number(n)));
    for (int n = 1; n <= 9; ++n)
        add(QString::number(n) + ".", label(QString::number(n)));
    static const char* const kept[] = {
        "<Note1:", "<Note2:", "<Color1:", "<Color2:", "<Color3:", "<Color4:"};
    for (const char* tag : kept)
        add(QString::fromLatin1(tag), QString::fromLatin1(tag), Kind::Protect);
    for (int n = 1; n <= 9; ++n)
        add(QString::number(n) + ":", label(QString::number(n)), Kind::Digit);
    for (const char* tag : kept) {
        const QString name = QString::fromLatin1(tag);
        add(name.chopped(1) + "XX:", name);
    }
    static const std::pair<const char*, const char*> others[] = {
        {".*.", "S"},   {"*.", "S"},    {".*:", "S"},    {".M.", "M"},    {".M2.", "M2"},
        {".*/:", "S"},  {".Rec.", "R"}, {".Rec:", "R"},  {".Rec:.", "R"}, {".Ref.:", "R"},
        {".Ref.", "R"}, {".Ref:", "R"}, {".Ref:.", "R"}, {"(r):", "R"},   {"(r)", "R"},
        {".R2", "R2"},  {".R2.", "R2"}, {".R2:", "R2"},  {".R3:", "R3"},  {".R1", "R1"},
        {".R1.", "R1"}, {".R1:", "R1"}, {".R1:.", "R1"}, {".RF:", "R"},   {".RF.", "R"},
        {".RF:.", "R"}, {".RF:", "R"},  {"RF.", "R"},    {"RF:", "R"},    {"RF:.", "R"},
        {".R:.", "R"},  {".R.:", "R"},  {".R:", "R"},    {".R.", "R"},    {"R.:", "R"},
        {"R:", "R"},    {"R.", "R"}};
    for (const auto& [find, name] : others)
        add(QString::fromLatin1(find), label(QString::fromLatin1(name)));
    return list;
}

// The patterns in a character tree: walking it from a position of the text meets every pattern
// that occurs there. A pattern written twice in the list is found as its first entry (the
// second finds nothing the first left).
class PatternTree {
public:
    explicit PatternTree(const QList<Pattern>& patterns) {
        m_nodes.append(Node());
        for (int index = 0; index < patterns.size(); ++index) {
            int node = 0;
            for (QChar c : patterns[index].find)
                node = insert(node, c.unicode());
            if (m_nodes[node].pattern < 0)
                m_nodes[node].pattern = index;
        }
    }
    // Calls `found(pattern)` for every pattern that occurs at `position`.
    template <typename Found>
    void match(QStringView text, qsizetype position, Found&& found) const {
        int node = 0;
        for (qsizetype p = position; p < text.size(); ++p) {
            node = next(node, text[p].unicode());
            if (node < 0)
                return;
            if (m_nodes[node].pattern >= 0)
                found(m_nodes[node].pattern);
        }
    }

private:
    struct Node {
        QVarLengthArray<std::pair<char16_t, int>, 4> children;
        int pattern = -1;
    };
    int next(int node, char16_t c) const {
        for (const auto& [key, child] : m_nodes[node].children)
            if (key == c)
                return child;
        return -1;
    }
    int insert(int node, char16_t c) {
        const int existing = next(node, c);
        if (existing >= 0)
            return existing;
        m_nodes.append(Node());
        const int child = int(m_nodes.size() - 1);
        m_nodes[node].children.append({c, child});
        return child;
    }
    QList<Node> m_nodes;
};

struct Patterns {
    QList<Pattern> list = orderedPatterns();
    PatternTree tree{list};
};

const Patterns& patterns() {
    static const Patterns instance;
    return instance;
}

bool isSlash(QChar c) {
    return c == u'/' || c == u'\\';
}

} // namespace

QString convert(QStringView text) {
    const Patterns& all = patterns();
    const qsizetype n = text.size();

    // Every occurrence of every pattern, as (pattern, position).
    std::vector<std::pair<int, int>> occurrences;
    for (qsizetype p = 0; p < n; ++p)
        all.tree.match(text, p, [&](int pattern) { occurrences.emplace_back(pattern, int(p)); });
    // The list's order; each pattern's occurrences from left to right.
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    enum : unsigned char { Free, Taken, Protected };
    std::vector<unsigned char> state(size_t(n), Free);
    std::vector<int> startOf(size_t(n), -1); // the replacement that starts at a position
    for (const auto& [index, position] : occurrences) {
        const Pattern& pattern = all.list[index];
        const auto first = state.begin() + position;
        const auto last = first + pattern.find.size();
        if (std::find(first, last, Taken) != last)
            continue;
        if (pattern.kind == Kind::Digit && std::find(first, last, Protected) != last)
            continue;
        if (pattern.kind == Kind::Protect) {
            std::fill(first, last, Protected);
            continue;
        }
        std::fill(first, last, Taken);
        startOf[size_t(position)] = index;
    }

    QString result;
    result.reserve(n + 64);
    for (qsizetype p = 0; p < n;) {
        const int index = startOf[size_t(p)];
        if (index >= 0) {
            const Pattern& pattern = all.list[index];
            result += pattern.replacement;
            p += pattern.find.size();
            continue;
        }
        const QChar c = text[p];
        // The repeat marks: the colon beside it is the result's previous character or the
        // text's next one (a colon there is never part of a label).
        if (isSlash(c) &&
            ((!result.isEmpty() && result.back() == u':') || (p + 1 < n && text[p + 1] == u':')))
            result += u'|';
        else
            result += c;
        ++p;
    }
    return result;
}

} // namespace LabelNotation
