#include "songtext/Transposer.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

bool keepsCase(QChar c) {
    return c == u' ' || c == u':' || c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// Plain text as a transposition target.
class TextTarget {
public:
    explicit TextTarget(QString& text) : m_text(text) {}
    qsizetype find(const QString& s, qsizetype from) const {
        return m_text.indexOf(s, from, Qt::CaseSensitive);
    }
    QString mid(qsizetype pos, qsizetype length) const { return m_text.mid(pos, length); }
    void replace(qsizetype pos, qsizetype length, const QString& with) {
        m_text.replace(pos, length, with);
    }

private:
    QString& m_text;
};

// The song view's document as a transposition target: find, select, replace.
class DocumentTarget {
public:
    explicit DocumentTarget(QTextDocument& document) : m_document(document) {}
    qsizetype find(const QString& s, qsizetype from) const {
        const QTextCursor found = m_document.find(s, int(from), QTextDocument::FindCaseSensitively);
        return found.isNull() ? -1 : found.selectionStart();
    }
    QString mid(qsizetype pos, qsizetype length) const {
        QString result;
        const int end = m_document.characterCount() - 1;
        for (qsizetype i = pos; i < pos + length && i < end; ++i)
            result += m_document.characterAt(int(i));
        return result;
    }
    void replace(qsizetype pos, qsizetype length, const QString& with) {
        // The replaced note keeps the format of its first character.
        QTextCursor cursor(&m_document);
        cursor.setPosition(int(pos + 1));
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(int(pos));
        cursor.setPosition(int(pos + length), QTextCursor::KeepAnchor);
        cursor.insertText(with, format);
    }

private:
    QTextDocument& m_document;
};

// Rewrites `length` characters at `pos` when they differ; returns the change of length.
template <class Target>
qsizetype rewrite(Target& target, qsizetype pos, const QString& old, const QString& with) {
    if (old != with)
        target.replace(pos, old.size(), with);
    return with.size() - old.size();
}

template <class Target>
void transposeSpans(Target& target, const QString& opening, const QString& closing,
                    TransposeDirection direction, const StepNames& names) {
    qsizetype found = target.find(opening, 0);
    while (found >= 0) {
        const qsizetype start = found + opening.size();
        qsizetype close = target.find(closing, start);
        if (close < 0)
            break; // a span without its closing string changes nothing
        const qsizetype length = close - start;
        bool done = false;
        if (length >= 4) {
            const QString old = target.mid(start, 4);
            QString four = old;
            if (!keepsCase(four[0]))
                four = four.left(1).toUpper() + four.mid(1).toLower();
            const QString special = names.special(four, direction);
            if (!special.isEmpty()) {
                close += rewrite(target, start, old, special);
                done = true;
            } else {
                close += rewrite(target, start, old, four);
            }
        }
        if (!done && length >= 2) {
            const QString old = target.mid(start, 2);
            QString two = old;
            if (!keepsCase(two[0]))
                two = two.left(1).toUpper() + two.mid(1).toLower();
            const QString replacement = names.twoLetters(two, direction);
            close += rewrite(target, start, old, replacement.isEmpty() ? two : replacement);
            done = !replacement.isEmpty();
        }
        if (!done && length >= 1) {
            const QString old = target.mid(start, 1);
            close += rewrite(target, start, old, names.oneLetter(old[0].toUpper(), direction));
        }
        found = target.find(opening, close);
    }
}

const QString Opening = QStringLiteral("[");
const QString Closing = QStringLiteral("]");
const QString Slash = QStringLiteral("/");
const QString ToneOpening = QStringLiteral("<$");
const QString ToneClosing = QStringLiteral("$>");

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

QString StepNames::oneLetter(QChar letter, TransposeDirection direction) const {
    const bool up = direction == TransposeDirection::Up;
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

QString StepNames::twoLetters(QStringView letters, TransposeDirection direction) const {
    if (letters.size() != 2)
        return {};
    const bool up = direction == TransposeDirection::Up;
    const QChar first = letters[0];
    const QChar second = letters[1];
    if (second == u'b' || second == u's') {
        if (second == u's' && first != u'E' && first != u'A')
            return {};
        switch (first.unicode()) {
        case 'D':
            return second == u'b' ? (up ? "D" : "C") : QString();
        case 'E':
            return up ? "E" : "D";
        case 'G':
            return second == u'b' ? (up ? "G" : "F") : QString();
        case 'A':
            return up ? "A" : "G";
        case 'B':
            return second == u'b' ? (up ? m_names[11] : "A") : QString();
        default:
            return {};
        }
    }
    if (second == u'#') {
        switch (first.unicode()) {
        case 'C':
            return up ? "D" : "C";
        case 'D':
            return up ? "E" : "D";
        case 'F':
            return up ? "G" : "F";
        case 'G':
            return up ? "A" : "G";
        case 'A':
            return up ? m_names[11] : "A";
        default:
            return {};
        }
    }
    return {};
}

QString StepNames::special(QStringView four, TransposeDirection direction) const {
    const bool up = direction == TransposeDirection::Up;
    if (four == u"Essu")
        return up ? "Esu" : "Dsu";
    if (four == u"Assu")
        return up ? "Asu" : "Gsu";
    if (four == u"Esus")
        return up ? "Fsus" : m_names[3] + "sus";
    if (four == u"Asus")
        return up ? m_names[10] + "sus" : m_names[8] + "sus";
    return {};
}

QString Transpozice(const QString& text, const QString& opening, const QString& closing,
                    TransposeDirection direction, const StepNames& names) {
    QString result = text;
    TextTarget target(result);
    transposeSpans(target, opening, closing, direction, names);
    return result;
}

void Transpozice(QTextDocument& document, const QString& opening, const QString& closing,
                 TransposeDirection direction, const StepNames& names) {
    DocumentTarget target(document);
    transposeSpans(target, opening, closing, direction, names);
}

QString transposeStep(const QString& text, TransposeDirection direction, const StepNames& names,
                      bool tones) {
    QString result = text;
    TextTarget target(result);
    transposeSpans(target, Opening, Closing, direction, names);
    transposeSpans(target, Slash, Closing, direction, names);
    if (tones)
        transposeSpans(target, ToneOpening, ToneClosing, direction, names);
    return result;
}

void transposeStep(QTextDocument& document, TransposeDirection direction, const StepNames& names,
                   bool tones) {
    DocumentTarget target(document);
    transposeSpans(target, Opening, Closing, direction, names);
    transposeSpans(target, Slash, Closing, direction, names);
    if (tones)
        transposeSpans(target, ToneOpening, ToneClosing, direction, names);
}

QString transposeSteps(const QString& text, int steps, const StepNames& names, bool tones) {
    QString result = text;
    const auto direction = steps >= 0 ? TransposeDirection::Up : TransposeDirection::Down;
    for (int i = 0; i < std::abs(steps); ++i)
        result = transposeStep(result, direction, names, tones);
    return result;
}

void transposeSteps(QTextDocument& document, int steps, const StepNames& names, bool tones) {
    const auto direction = steps >= 0 ? TransposeDirection::Up : TransposeDirection::Down;
    for (int i = 0; i < std::abs(steps); ++i)
        transposeStep(document, direction, names, tones);
}

QString Najdi1(const QString& text) {
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return QStringLiteral("C");
    qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0)
        close = text.size();
    const QString mark = text.mid(open + 1, close - open - 1);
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
