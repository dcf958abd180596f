/*
 * Builds the editor's captions from the look in force: the items of the variables menu and the
 * quick-word buttons, reading values by look key and fixed wording by language text number.
 */
#include "editor/EditorLookTexts.h"

#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"

QString variableMenuCaption(int number, const QString& value) {
    // For n = 3 the caption is text 100001591 followed by " 3 - " and at most 30 characters of the
    // value.
    return NM(100001591) + QStringLiteral(" %1 - ").arg(number) + value.left(30);
}

QString lookVariable(const Look& look, int number) {
    return look.text(LookKeys::variable(number));
}

QString quickWord(const Look& look, int number) {
    return look.text(QStringLiteral("AutoSlovo%1").arg(number));
}

QuickWordButton quickWordButton(const QString& word) {
    if (word.isEmpty())
        return {NM(100001483), NM(100001484) + QStringLiteral(". ") + NM(100001485)};
    // "Hallelujah" (10 characters) shows as "Halleluja", while the hint holds the whole word.
    return {word.left(9), NM(100001484) + QStringLiteral(": ") + word};
}
