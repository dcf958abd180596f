/*
 * Keeps the language-bound texts of look files in step with the interface language. boundTexts
 * lists each bound key with its default texts for one language table, and relocalise pairs two
 * such lists position by position, swapping a default of one language for the matching default of
 * another. otherLanguages deciphers every built-in table except the installed one.
 * relocaliseFileFrom loads one look, tries each of those tables as the source and saves only on a
 * change, and followLanguage runs it over every look file once the stored language differs from
 * the installed one.
 */
#include "settings/LookLanguage.h"

#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookCatalog.h"
#include "settings/LookFile.h"
#include "settings/ProtectedIni.h"

#include <memory>
#include <vector>

namespace {

const QString languageKey = QStringLiteral("JazykVzhledu");

// The language-bound keys with their defaults in one language; a key may have more than one
// default (the contents title of the built-in looks and the one "Původní" sets).
struct BoundText {
    QString key;
    QStringList defaults;
};

// relocalise compares two lists built here, so each key and each default must keep its position in
// every language: a contents title equal to the second default of the old language becomes the
// second default of the new one.
QVector<BoundText> boundTexts(const LanguageTable& t) {
    return {
        {QStringLiteral("TextProKap"),
         {t.NM(100000317) + QStringLiteral(" $cislokap. ") + t.NM(100001180) + u'.'}},
        {QStringLiteral("TextProTon"), {t.NM(100000318) + QStringLiteral(" $origtonina")}},
        {QStringLiteral("ObsahText"), {t.NM(100071078), t.NM(100001181)}},
        {QStringLiteral("zahlavizapatitext2"), {t.NM(100071077)}},
    };
}

// The built-in tables other than the installed one.
std::vector<std::unique_ptr<LanguageTable>> otherLanguages() {
    std::vector<std::unique_ptr<LanguageTable>> tables;
    const LanguageTable* current = LanguageTable::current();
    const QString currentName = current ? builtInLanguage(current->languageName()) : QString();
    for (const QString& name : builtInLanguages()) {
        if (name == currentName)
            continue;
        // A built-in table whose resource cannot be read is left out without a message.
        if (const auto text = DeCryptStream(Cipher::settingsPassword(), name))
            tables.push_back(std::make_unique<LanguageTable>(name, *text));
    }
    return tables;
}

bool relocaliseFrom(Look& look, const std::vector<std::unique_ptr<LanguageTable>>& from,
                    const LanguageTable& to) {
    bool changed = false;
    // The call stands first so that every table is tried; written the other way round, the first
    // change would skip the remaining tables.
    for (const auto& table : from)
        changed = LookLanguage::relocalise(look, *table, to) || changed;
    return changed;
}

void relocaliseFileFrom(const QString& fileName,
                        const std::vector<std::unique_ptr<LanguageTable>>& from) {
    const LanguageTable* to = LanguageTable::current();
    Look look;
    // Without an installed table, or when NactiVzhled returns any text, the look is neither
    // changed nor saved.
    if (!to || !NactiVzhled(look, fileName).isEmpty())
        return;
    if (relocaliseFrom(look, from, *to)) // an untouched file stays byte for byte as it was
        UlozVzhled(look, fileName);
}

} // namespace

namespace LookLanguage {

bool relocalise(Look& look, const LanguageTable& from, const LanguageTable& to) {
    const QVector<BoundText> oldTexts = boundTexts(from);
    const QVector<BoundText> newTexts = boundTexts(to);
    bool changed = false;
    for (qsizetype k = 0; k < oldTexts.size(); ++k) {
        const QString value = look.text(oldTexts[k].key);
        const qsizetype which = oldTexts[k].defaults.indexOf(value);
        // An empty text never counts as a default, even where a language's default is empty.
        if (value.isEmpty() || which < 0)
            continue;
        const QString& replacement = newTexts[k].defaults[which];
        // An empty default in the target language keeps the user's text as it is.
        if (replacement.isEmpty() || replacement == value)
            continue;
        look.setText(oldTexts[k].key, replacement);
        changed = true;
    }
    return changed;
}

void relocaliseFile(const QString& fileName) {
    relocaliseFileFrom(fileName, otherLanguages());
}

void followLanguage(const QString& settingsFile) {
    const LanguageTable* current = LanguageTable::current();
    if (!current)
        return;
    const QString language = builtInLanguage(current->languageName());
    // Looks are built in with Czech texts, so a folder from before this setting counts as Czech.
    const QString stored = ReadStringC(settingsFile, "Nastaveni", languageKey, "Czech");
    if (builtInLanguage(stored) == language)
        return;
    const auto from = otherLanguages();
    for (const QString& file : LookCatalog::lookFiles())
        relocaliseFileFrom(file, from);
    // The language is recorded even when some file failed to load, so later starts do not try that
    // file again.
    WriteStringC(settingsFile, "Nastaveni", languageKey, language);
}

} // namespace LookLanguage
