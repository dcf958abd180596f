#pragma once
// The language table: numbered user-interface texts of one language. Lines are
// "LanguageFile", the base number, then one entry a line: the text number plus the base,
// two separator characters, the text, one closing character.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

class LanguageTable {
public:
    // Takes the deciphered table text.
    LanguageTable(const QString& languageName, const QString& text);
    // Uninstalls itself when it is the installed table.
    ~LanguageTable();
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;

    const QString& languageName() const { return m_languageName; }
    const QStringList& lines() const { return m_lines; }

    bool hasValidFirstLine() const;
    // True when no two lines begin with the same nine characters.
    bool DuplikaceZaznamuJazyk() const;

    // The text, or the empty text after an error message.
    QString NM(int number) const;

    // The installed table used by the free NM(); owned by the caller.
    static const LanguageTable* current();
    static void setCurrent(const LanguageTable* table);

private:
    struct Lookup {
        bool found = false;
        int line = -1;
    };
    Lookup find(qint64 searched) const;

    QString m_languageName;
    QString m_text;
    QStringList m_lines;
    QVector<qsizetype> m_lineStarts;
    // Where each run of nine digits first occurs in the text, by its value: a nine-digit
    // number's first occurrence without searching the whole text.
    QHash<qint64, qsizetype> m_firstNineDigits;
    // Remembers where the first-occurrence search found each number; the table never
    // changes, so this returns exactly what a fresh search would.
    mutable QHash<qint64, Lookup> m_found;
};

// Checks a deciphered table (empty when the program has no table of that name) and installs it;
// on a fault it shows the fixed English message and returns nullptr.
std::unique_ptr<LanguageTable> installLanguageTable(const QString& language,
                                                    const std::optional<QString>& text);

// Installs the built-in table of that language (any letter case), as installLanguageTable does.
std::unique_ptr<LanguageTable> installBuiltInLanguage(const QString& language);

// The languages of the built-in tables, "Czech" first (the settings window's language list).
QStringList builtInLanguages();
// The built-in language of that name regardless of letter case; empty when there is none.
QString builtInLanguage(const QString& name);

// Loads the language named by the setting "Jazyk" from the built-in tables and installs it;
// the caller owns it for the life of the program. An empty or unknown name loads Czech instead
// and, when `unknownLanguage` is given, stores the name there so the caller can report it.
// On failure it has shown its fixed English message and returns nullptr.
std::unique_ptr<LanguageTable> ZvolJazyk(const QString& settingsFile,
                                         std::optional<QString>* unknownLanguage = nullptr);

// The language text of the installed table. Without a table, empty.
QString NM(int number);
// NM, or `fallback` when no table is installed (texts needed before the table is loaded).
QString NMOr(int number, const QString& fallback);
