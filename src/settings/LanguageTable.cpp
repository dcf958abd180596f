#include "settings/LanguageTable.h"

#include "platform/Messages.h"
#include "settings/Cipher.h"
#include "settings/ProtectedIni.h"
#include "settings/QtTranslations.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const LanguageTable* installed = nullptr;

bool isBase(const QString& nine) {
    static const QStringList bases = {"000000000", "100000000", "200000000", "300000000",
                                      "400000000", "500000000", "600000000", "700000000",
                                      "800000000", "900000000"};
    return bases.contains(nine);
}

} // namespace

LanguageTable::LanguageTable(const QString& languageName, const QString& text)
    : m_languageName(languageName), m_text(text) {
    // Lines as a text editor counts them: CR LF, CR or LF end a line, and a break at the very
    // end does not start another.
    qsizetype pos = 0;
    const qsizetype size = m_text.size();
    while (pos < size) {
        m_lineStarts.append(pos);
        qsizetype end = pos;
        while (end < size && m_text[end] != u'\r' && m_text[end] != u'\n')
            ++end;
        m_lines.append(m_text.mid(pos, end - pos));
        pos = end;
        if (pos < size && m_text[pos] == u'\r')
            ++pos;
        if (pos < size && m_text[pos] == u'\n')
            ++pos;
    }
    // Every window of nine digits, by the number it reads (the last nine digits of the run
    // so far), first occurrence kept.
    qint64 lastNine = 0;
    int run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = m_text[i].unicode();
        if (c < u'0' || c > u'9') {
            run = 0;
            lastNine = 0;
            continue;
        }
        lastNine = (lastNine * 10 + (c - u'0')) % 1'000'000'000;
        if (++run >= 9 && !m_firstNineDigits.contains(lastNine))
            m_firstNineDigits.insert(lastNine, i - 8);
    }
}

LanguageTable::~LanguageTable() {
    if (installed == this)
        setCurrent(nullptr);
}

bool LanguageTable::hasValidFirstLine() const {
    return !m_lines.isEmpty() && m_lines.first() == QLatin1String("LanguageFile");
}

bool LanguageTable::DuplikaceZaznamuJazyk() const {
    QSet<QString> starts;
    for (const QString& line : m_lines)
        starts.insert(line.left(9));
    return starts.size() >= m_lines.size();
}

LanguageTable::Lookup LanguageTable::find(qint64 searched) const {
    auto it = m_found.constFind(searched);
    if (it != m_found.cend())
        return *it;
    Lookup result;
    // A nine-digit number has a leading digit other than 0, so its window reads it exactly.
    const bool nineDigits = searched >= 100'000'000 && searched <= 999'999'999;
    const qsizetype at = nineDigits ? m_firstNineDigits.value(searched, -1)
                                    : m_text.indexOf(QString::number(searched));
    if (at >= 0) {
        result.found = true;
        auto next = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), at);
        result.line = int(next - m_lineStarts.cbegin()) - 1;
    }
    m_found.insert(searched, result);
    return result;
}

QString LanguageTable::NM(int number) const {
    const QString base = m_lines.value(1).left(9);
    if (!isBase(base)) {
        SMS(QStringLiteral("Error in language file %1.").arg(m_languageName));
        return QString();
    }
    const qint64 searched = qint64(number) + base.toLongLong();
    const Lookup lookup = find(searched);
    if (!lookup.found) {
        SMS(QStringLiteral("Error in language file %1. Invalid item %2")
                .arg(m_languageName)
                .arg(searched));
        return QString();
    }
    const QString& line = m_lines[lookup.line];
    QString text = line.size() > 12 ? line.mid(11, line.size() - 12) : QString();
    text.replace(QStringLiteral("#13"), QStringLiteral("\r"));
    return text;
}

const LanguageTable* LanguageTable::current() {
    return installed;
}

void LanguageTable::setCurrent(const LanguageTable* table) {
    installed = table;
    // Qt's own dialogs follow the table's language.
    QtTranslations::install(table ? table->languageName() : QString());
    if (table)
        setMessageTextSource([](int n) { return ::NM(n); });
    else
        setMessageTextSource({});
}

QStringList builtInLanguages() {
    return {QStringLiteral("Czech"), QStringLiteral("English")};
}

QString builtInLanguage(const QString& name) {
    for (const QString& language : builtInLanguages())
        if (language.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return language;
    return QString();
}

std::unique_ptr<LanguageTable> ZvolJazyk(const QString& settingsFile,
                                         std::optional<QString>* unknownLanguage) {
    if (!QFileInfo::exists(settingsFile)) {
        FatalMessage(QStringLiteral(
            "File SETTINGS\\Settings.ini does not exist. Application will be terminated."));
        return nullptr;
    }
    const QString stored = ReadStringC(settingsFile, "Nastaveni", "Jazyk", "Czech");
    // The setting lives in an enciphered file that nobody can repair by hand, so a name
    // without a built-in table falls back to the first table instead of ending the program.
    QString language = stored; // messages name the language as stored
    if (builtInLanguage(stored).isEmpty()) {
        language = builtInLanguages().constFirst();
        if (unknownLanguage)
            *unknownLanguage = stored;
    }
    return installBuiltInLanguage(language);
}

std::unique_ptr<LanguageTable> installBuiltInLanguage(const QString& language) {
    return installLanguageTable(language, DeCryptStream(Cipher::settingsPassword(), language));
}

std::unique_ptr<LanguageTable> installLanguageTable(const QString& language,
                                                    const std::optional<QString>& text) {
    auto table = std::make_unique<LanguageTable>(language, text.value_or(QString()));
    // A language without a built-in table stops start-up like a damaged table.
    if (!text || !table->hasValidFirstLine()) {
        FatalMessage(QStringLiteral("Error in language file. Application will be terminated."));
        return nullptr;
    }
    if (!table->DuplikaceZaznamuJazyk()) {
        FatalMessage(QStringLiteral(
            "Duplicate entries in the language file. Application will be terminated."));
        return nullptr;
    }
    LanguageTable::setCurrent(table.get());
    return table;
}

QString NM(int number) {
    return installed ? installed->NM(number) : QString();
}

QString NMOr(int number, const QString& fallback) {
    return installed ? installed->NM(number) : fallback;
}
