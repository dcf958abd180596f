/*
 * Transposes the editor text one step with transposeEditorText and, when lower-case tones are
 * asked for, lower-cases the text inside every "<$ ... $>" tag of the result.
 */
#include "editor/EditorTransposition.h"

#include "songtext/TranspositionController.h"

QString transposeEditor(const QString& text, bool up, const TranspositionSettings& settings,
                        bool lowerCaseTones) {
    QString result = transposeEditorText(text, up, settings);
    if (!lowerCaseTones)
        return result;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = result.indexOf(QStringLiteral("<$"), from);
        // A "<$" with no "$>" after it ends the pass, leaving that tail as it is.
        const qsizetype close = open < 0 ? -1 : result.indexOf(QStringLiteral("$>"), open + 2);
        if (close < 0)
            break;
        // Only the characters between the marks change: "<$Dur$>" becomes "<$dur$>".
        for (qsizetype i = open + 2; i < close; ++i)
            result[i] = result[i].toLower();
        // Searching resumes after the closing mark, so each tag is handled once and its "$>" is
        // never read as part of the next opening.
        from = close + 2;
    }
    return result;
}
