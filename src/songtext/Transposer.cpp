#include "songtext/Transposer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// One rewritten stretch of the text: `length` characters at `position` become `with`.
struct NoteEdit {
    qsizetype position;
    qsizetype length;
    QString with;
};

// The note names a chord root or a bass note may start with, as read after the first letter
// is upper-cased and the next three are lower-cased (that normalisation only recognises a
// spelling; it is never written back).
bool isTwoLetterName(QChar first, QChar second) {
    switch (second.unicode()) {
    case '#':
        return QStringView(u"CDFGA").contains(first);
    case 'b':
        return QStringView(u"DEGAB").contains(first);
    case 's':
        return first == u'E' || first == u'A';
    default:
        return false;
    }
}

bool isOneLetterName(QChar letter) {
    return QStringView(u"CDEFGAHB").contains(letter);
}

// A readable note at the start of a span: the length of its root as written, the root in its
// canonical spelling, and whether a "maj" in another case ("Maj", "MAJ") follows it.
struct Note {
    qsizetype rootLength = 0;
    QString root;
    bool majInOtherCase = false;
};

// Reads the note at the start of `span` (up to the end of its mark). No root length when the
// span does not start with a name the naming systems read: an unknown letter, or a name followed
// by another accidental ("Cb", "Fb", "C##", "Fis", "Des", "Ases" ...).
Note readNote(QStringView span) {
    Note note;
    if (span.isEmpty())
        return note;
    QChar norm[4];
    const qsizetype known = std::min<qsizetype>(span.size(), 4);
    for (qsizetype i = 0; i < known; ++i)
        norm[i] = i == 0 ? span[i].toUpper() : span[i].toLower();
    const QStringView normalised(norm, known);
    // "Esus" and "Asus" are E and A with "sus", not the flats "Es" and "As" with "us".
    if (known >= 2 && isTwoLetterName(norm[0], norm[1]) && !normalised.startsWith(u"Esus") &&
        !normalised.startsWith(u"Asus"))
        note.rootLength = 2;
    else if (isOneLetterName(norm[0]))
        note.rootLength = 1;
    else
        return note;
    const QStringView rest = span.mid(note.rootLength);
    const auto lowerAt = [&rest](qsizetype i) {
        return i < rest.size() ? rest[i].toLower() : QChar();
    };
    if (lowerAt(0) == u'#' || lowerAt(0) == u'b' ||
        ((lowerAt(0) == u'i' || lowerAt(0) == u'e') && lowerAt(1) == u's')) {
        note.rootLength = 0;
        return note;
    }
    note.root = normalised.left(note.rootLength).toString();
    note.majInOtherCase =
        lowerAt(0) == u'm' && lowerAt(1) == u'a' && lowerAt(2) == u'j' && !rest.startsWith(u"maj");
    return note;
}

// Collects the edits of `steps` semitone steps, in the order of their positions.
class EditCollector {
public:
    EditCollector(QStringView text, int steps, const StepNames& names)
        : m_text(text), m_steps(steps), m_names(names) {}

    // The note that starts at `start` in a span ending at `end`.
    void note(qsizetype start, qsizetype end, std::vector<NoteEdit>& edits) const {
        const Note note = readNote(m_text.mid(start, end - start));
        if (note.rootLength == 0)
            return;
        const auto direction = m_steps > 0 ? TransposeDirection::Up : TransposeDirection::Down;
        QString root = note.root;
        for (int i = 0; i < std::abs(m_steps); ++i)
            root = m_names.step(root, direction);
        qsizetype length = note.rootLength;
        if (note.majInOtherCase) {
            root += u"maj";
            length += 3;
        }
        if (QStringView(root) != m_text.mid(start, length))
            edits.push_back({start, length, root});
    }

    // Chord roots and the bass notes after every "/" inside a chord mark.
    std::vector<NoteEdit> chordMarks() const {
        std::vector<NoteEdit> edits;
        qsizetype open = m_text.indexOf(u'[');
        while (open >= 0) {
            const qsizetype close = m_text.indexOf(u']', open + 1);
            if (close < 0)
                break; // a mark without its "]" changes nothing
            qsizetype start = open + 1;
            for (;;) {
                // Searched inside the mark only: the text after it may hold no "/" at all.
                const qsizetype slash = m_text.mid(start, close - start).indexOf(u'/');
                const qsizetype end = slash >= 0 ? start + slash : close;
                note(start, end, edits);
                if (end == close)
                    break;
                start = end + 1;
            }
            open = m_text.indexOf(u'[', close + 1);
        }
        return edits;
    }

    // The first note of every tone tag.
    std::vector<NoteEdit> toneTags() const {
        std::vector<NoteEdit> edits;
        qsizetype open = m_text.indexOf(u"<$");
        while (open >= 0) {
            const qsizetype close = m_text.indexOf(u"$>", open + 2);
            if (close < 0)
                break;
            note(open + 2, close, edits);
            open = m_text.indexOf(u"<$", close + 2);
        }
        return edits;
    }

private:
    QStringView m_text;
    int m_steps;
    const StepNames& m_names;
};

// Every edit of `steps` steps over `text`, in the order of their positions. Chord marks and tone
// tags are scanned separately, as tone tags may stand anywhere; their edits never overlap, since
// each starts right after its own opening character and covers only letters and "#".
std::vector<NoteEdit> noteEdits(QStringView text, int steps, const StepNames& names, bool tones) {
    const EditCollector collector(text, steps, names);
    std::vector<NoteEdit> edits = collector.chordMarks();
    if (tones) {
        const std::vector<NoteEdit> toneEdits = collector.toneTags();
        std::vector<NoteEdit> merged;
        merged.reserve(edits.size() + toneEdits.size());
        std::merge(std::make_move_iterator(edits.begin()), std::make_move_iterator(edits.end()),
                   toneEdits.begin(), toneEdits.end(), std::back_inserter(merged),
                   [](const NoteEdit& a, const NoteEdit& b) { return a.position < b.position; });
        edits = std::move(merged);
    }
    return edits;
}

} // namespace

StepNames::StepNames(const TranspositionSettings& settings)
    : m_system(settings.system), m_ownChoice(settings.ownChoice) {
    init();
}

StepNames::StepNames(int system, const std::array<int, 6>& ownChoice)
    : m_system(system), m_ownChoice(ownChoice) {
    init();
}

void StepNames::init() {
    m_names = ChordNames::keyBoxNames(m_system, m_ownChoice);
    switch (m_system) {
    case 2:
        m_bUp = "C";
        m_bDown = "A#";
        break;
    case 3:
        m_bUp = "C";
        m_bDown = "Bb";
        break;
    case 4: {
        const QString& ten = m_names[10];
        const QString& eleven = m_names[11];
        if (ten == "B") { // B-flat (a "B" for both is refused by the settings window)
            m_bUp = "H";
            m_bDown = "A";
        } else if (eleven == "B") {
            m_bUp = "C";
            m_bDown = ten;
        } else {
            m_bUp = m_bDown = "X";
        }
        break;
    }
    default:
        m_bUp = "H";
        m_bDown = "A";
        break;
    }
}

QString StepNames::step(QStringView root, TransposeDirection direction) const {
    const bool up = direction == TransposeDirection::Up;
    if (root.size() == 2) {
        const QString name = twoLetters(root, up);
        return name.isEmpty() ? root.toString() : name;
    }
    if (root.size() == 1)
        return oneLetter(root[0], up);
    return root.toString();
}

QString StepNames::oneLetter(QChar letter, bool up) const {
    switch (letter.unicode()) {
    case 'C':
        return up ? m_names[1] : m_names[11];
    case 'D':
        return up ? m_names[3] : m_names[1];
    case 'E':
        return up ? QStringLiteral("F") : m_names[3];
    case 'F':
        return up ? m_names[6] : QStringLiteral("E");
    case 'G':
        return up ? m_names[8] : m_names[6];
    case 'A':
        return up ? m_names[10] : m_names[8];
    case 'H':
        return up ? QStringLiteral("C") : m_names[10];
    case 'B':
        return up ? m_bUp : m_bDown;
    default:
        return QString(letter);
    }
}

// A lowered or raised note always steps to a natural.
QString StepNames::twoLetters(QStringView letters, bool up) const {
    const QChar first = letters[0];
    const QChar second = letters[1];
    if (!isTwoLetterName(first, second))
        return {};
    if (second == u'#') {
        if (!up)
            return QString(first);
        switch (first.unicode()) {
        case 'C':
            return "D";
        case 'D':
            return "E";
        case 'F':
            return "G";
        case 'G':
            return "A";
        default: // 'A'
            return m_names[11];
        }
    }
    // "b" and the Czech "s": D-flat, E-flat, G-flat, A-flat, B-flat.
    switch (first.unicode()) {
    case 'D':
        return up ? "D" : "C";
    case 'E':
        return up ? "E" : "D";
    case 'G':
        return up ? "G" : "F";
    case 'A':
        return up ? "A" : "G";
    default: // 'B'
        return up ? m_names[11] : "A";
    }
}

QString transposeSteps(const QString& text, int steps, const StepNames& names, bool tones) {
    if (steps == 0)
        return text;
    const std::vector<NoteEdit> edits = noteEdits(text, steps, names, tones);
    if (edits.empty())
        return text;
    QString result;
    result.reserve(text.size() + qsizetype(edits.size()));
    qsizetype copied = 0;
    for (const NoteEdit& edit : edits) {
        result += QStringView(text).mid(copied, edit.position - copied);
        result += edit.with;
        copied = edit.position + edit.length;
    }
    result += QStringView(text).mid(copied);
    return result;
}

void transposeSteps(QTextDocument& document, int steps, const StepNames& names, bool tones) {
    if (steps == 0)
        return;
    // Document positions and the raw text's indexes are the same.
    const QString text = document.toRawText();
    const std::vector<NoteEdit> edits = noteEdits(text, steps, names, tones);
    if (edits.empty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the end backwards, so that the positions of the edits still to come stay valid.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        cursor.setPosition(int(edit->position + 1));
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(int(edit->position));
        cursor.setPosition(int(edit->position + edit->length), QTextCursor::KeepAnchor);
        cursor.insertText(edit->with, format);
    }
    cursor.endEditBlock();
}

QString transposeStep(const QString& text, TransposeDirection direction, const StepNames& names,
                      bool tones) {
    return transposeSteps(text, direction == TransposeDirection::Up ? 1 : -1, names, tones);
}

void transposeStep(QTextDocument& document, TransposeDirection direction, const StepNames& names,
                   bool tones) {
    transposeSteps(document, direction == TransposeDirection::Up ? 1 : -1, names, tones);
}

QString Najdi1(const QString& text) {
    qsizetype open = text.indexOf(u'[');
    qsizetype close = -1;
    QString mark;
    // "N.C." and "NC" (no chord) never give the key.
    for (;;) {
        if (open < 0)
            return QStringLiteral("C");
        close = text.indexOf(u']', open + 1);
        if (close < 0)
            close = text.size();
        mark = text.mid(open + 1, close - open - 1);
        if (mark.compare(u"N.C.", Qt::CaseInsensitive) != 0 &&
            mark.compare(u"NC", Qt::CaseInsensitive) != 0)
            break;
        open = text.indexOf(u'[', close);
    }
    if (mark.isEmpty())
        return QStringLiteral("C");
    const QString candidate = mark.left(1).toUpper() + mark.mid(1, 3).toLower();
    if (candidate.startsWith(u"Essu"))
        return QStringLiteral("Es");
    if (candidate.startsWith(u"Assu"))
        return QStringLiteral("As");
    if (candidate.startsWith(u"Esus"))
        return QStringLiteral("E");
    if (candidate.startsWith(u"Asus"))
        return QStringLiteral("A");
    if (candidate.size() >= 2 && candidate[1] == u'#')
        return candidate.left(2);
    static const QStringList flats{"Eb", "Es", "Ab", "As", "Bb", "Db", "Gb"};
    if (flats.contains(candidate.left(2)))
        return candidate.left(2);
    const QChar first = candidate[0];
    if (QStringView(u"CDEFGAHB").contains(first))
        return QString(first);
    if (first == u'(' || first == u')' || first == u'-')
        return QStringLiteral("C");
    return QString(first);
}

QString Najdi1(const QTextDocument& document) {
    return Najdi1(document.toPlainText());
}

int keyNumber(const QString& key, const TranspositionSettings& settings) {
    return ChordNames::noteNumber(key, settings);
}

bool KontrolaAkorduPovolene(const QString& chordMark) {
    return chordMark != u"[(]" && chordMark != u"[)]" && chordMark != u"[-]";
}
