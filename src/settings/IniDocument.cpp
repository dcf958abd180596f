/*
 * Holds an INI text as ordered sections of key/value lines, parsed from text and rendered back
 * with CR LF endings. Lookups go through findSection and findLine, which return the first match
 * compared without regard to case. The typed readers all start from value() and interpret the text
 * through parseInteger. setValue checks canStore first, then either changes the first matching
 * line in place or appends a new one. Sections, comments and the order that were read therefore
 * survive a render.
 */
#include "settings/IniDocument.h"

namespace {

// The same case-insensitive test serves for both section names and key names.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::parse(const QString& text) {
    IniDocument ini;
    Section* current = nullptr;
    // Lines end in CR LF, CR or LF alike.
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype end = pos;
        // After the scan, the two checks below consume one CR, one LF or a CR LF pair. So
        // "a\r\n\nb" yields "a", an empty line and "b".
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QString line = text.mid(pos, end - pos).trimmed();
        pos = end;
        if (pos < size && text[pos] == u'\r')
            ++pos;
        if (pos < size && text[pos] == u'\n')
            ++pos;

        if (line.isEmpty())
            continue;
        if (line.startsWith(u';')) {
            // Comments are kept where they stand, so a write leaves them in the file.
            if (current)
                current->lines.append({line, QString(), false});
            else
                ini.m_preamble.append(line);
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The brackets are stripped and the inner name trimmed, so "[ Look ]" names section
            // Look. A repeated header opens a second section, but findSection only ever reaches
            // the first one.
            ini.m_sections.append({line.mid(1, line.size() - 2).trimmed(), {}});
            // Appending to m_sections may move its elements, so this pointer is taken again right
            // after each append.
            current = &ini.m_sections.last();
            continue;
        }
        if (!current)
            continue; // lines before the first section belong to none and are dropped
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 requires a non-empty key, so a line starting with "=" is kept without a value.
        // Only the first "=" splits, so "a=b=c" gives key a with value "b=c".
        if (eq > 0)
            current->lines.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed(), true});
        else
            current->lines.append({line, QString(), false});
    }
    return ini;
}

QString IniDocument::render() const {
    QString text;
    for (const QString& comment : m_preamble)
        text += comment + QStringLiteral("\r\n");
    for (const Section& section : m_sections) {
        text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const Line& line : section.lines) {
            text += line.hasValue ? line.key + u'=' + line.value : line.key;
            text += QStringLiteral("\r\n");
        }
        // Each section is followed by an empty line, the last section included.
        text += QStringLiteral("\r\n");
    }
    return text;
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const {
    for (const Section& s : m_sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

// Comments and lines without "=" never match a key.
const IniDocument::Line* IniDocument::findLine(const Section& section, const QString& key) {
    for (const Line& l : section.lines)
        if (l.hasValue && sameName(l.key, key))
            return &l;
    return nullptr;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    const Line* l = s ? findLine(*s, key) : nullptr;
    return l ? std::optional<QString>(l->value) : std::nullopt;
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& def) const {
    return value(section, key).value_or(def);
}

std::optional<int> IniDocument::parseInteger(const QString& text) {
    bool ok = false;
    qlonglong v = 0;
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        const QString digits = text.mid(2);
        // A sign after "0x" is refused here, because toLongLong would otherwise accept it.
        if (!digits.isEmpty() && !digits.startsWith(u'-') && !digits.startsWith(u'+'))
            v = digits.toLongLong(&ok, 16);
        // Hexadecimal texts cover the unsigned 32-bit range, as colours are stored that way.
        if (ok && v > 0xFFFFFFFFLL)
            ok = false;
        // "0xFFFFFFFF" passes the range check and becomes -1 by subtracting 2^32, while
        // "0x100000000" is refused.
        if (ok && v > 0x7FFFFFFFLL)
            v -= 0x100000000LL;
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Only digits and one leading "-" pass, so "+5", " 5" and "1.0" are refused before
            // toLongLong is tried.
            if (!(text[i].isDigit() || (i == 0 && text[i] == u'-')))
                return std::nullopt;
        }
        v = text.toLongLong(&ok, 10);
        if (ok && (v < INT_MIN || v > INT_MAX))
            ok = false;
    }
    return ok ? std::optional<int>(int(v)) : std::nullopt;
}

int IniDocument::readInteger(const QString& section, const QString& key, int def) const {
    const auto text = value(section, key);
    if (!text)
        return def;
    // An unreadable value falls back to def, just as a missing key does.
    return parseInteger(*text).value_or(def);
}

bool IniDocument::readBool(const QString& section, const QString& key, bool def) const {
    const auto text = value(section, key);
    if (!text)
        return def;
    const auto v = parseInteger(*text);
    // Any readable non-zero integer is true, such as "2" or "0x10". Text such as "true" is
    // unreadable and yields def.
    return v ? *v != 0 : def;
}

bool IniDocument::canStore(const QString& section, const QString& key, const QString& value) {
    const auto breaksLine = [](const QString& text) {
        return text.contains(u'\r') || text.contains(u'\n');
    };
    // What is written must read back as the same section, key and value: a line break would
    // start a new line (a new key or section), a key with "=" or a leading ";" or "[" would read
    // as another key, a comment or a section.
    const QString name = key.trimmed();
    return !breaksLine(section) && !breaksLine(key) && !breaksLine(value) && !name.isEmpty() &&
           !name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'[') &&
           !section.trimmed().isEmpty();
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    if (!canStore(section, key, value))
        return false;
    // findSection exists only in a const form; the pointer it returns points into this object's
    // own m_sections, which setValue may change.
    Section* s = const_cast<Section*>(findSection(section));
    if (!s) {
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    if (Line* l = const_cast<Line*>(findLine(*s, key)))
        l->value = value;
    else
        s->lines.append({key, value, true});
    return true;
}

QStringList IniDocument::sectionNames() const {
    QStringList names;
    for (const Section& s : m_sections)
        names << s.name;
    return names;
}

QStringList IniDocument::keys(const QString& section) const {
    QStringList names;
    // A missing section gives an empty list.
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (l.hasValue)
                names << l.key;
    return names;
}
