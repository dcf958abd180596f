#pragma once
// An in-memory INI text: sections of key=value lines, names compared without regard to case.
// Parsing and rendering follow the protected settings files: blanks around keys and values are
// dropped, empty lines are skipped, ";" comments are kept in place but never read as values,
// every section renders as its header, its lines and one empty line, each line ending in CR LF.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class IniDocument {
public:
    static IniDocument parse(const QString& text);
    QString render() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    // Sets the first line with this key, adding the section or key when missing. Refuses (false,
    // nothing changed) what `canStore` refuses.
    bool setValue(const QString& section, const QString& key, const QString& value);
    // Whether the value can be written so that it reads back unchanged: no line break in the
    // section, key or value, a non-empty key without "=" that does not begin with ";" or "[".
    static bool canStore(const QString& section, const QString& key, const QString& value);

    QStringList sectionNames() const;
    QStringList keys(const QString& section) const;

    // Integer text as stored in settings: optional "-", decimal digits, or "0x"/"0X" and hex
    // digits; empty when unreadable or out of the 32-bit range.
    static std::optional<int> parseInteger(const QString& text);

private:
    struct Line {
        QString key;
        QString value;
        bool hasValue = true; // false: a line without "=", kept as written
    };
    struct Section {
        QString name;
        QVector<Line> lines;
    };

    const Section* findSection(const QString& name) const;
    static const Line* findLine(const Section& section, const QString& key);

    QVector<Section> m_sections;
    QStringList m_preamble; // comment lines before the first section
};
