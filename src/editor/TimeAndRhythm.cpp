/*
 * Builds the "time and rhythm" insert from a TimeAndRhythm choice: a time part, which needs both
 * numerator and denominator, and a rhythm part, joined by two spaces when both are present, then
 * wrapped in the tag that the form picks.
 */
#include "editor/TimeAndRhythm.h"

QString timeAndRhythmText(const TimeAndRhythm& c, const QString& timeWord,
                          const QString& rhythmWord) {
    // A numerator without a denominator, or the reverse, gives no time part at all.
    const bool time = !c.numerator.isEmpty() && !c.denominator.isEmpty();
    const bool rhythm = !c.rhythm.isEmpty();
    QString t;
    if (time)
        t = timeWord + QStringLiteral(": ") + c.numerator + QStringLiteral("---@@---") +
            c.denominator;
    // Numerator "3", denominator "4", rhythm R and form Note1 give "<Note1:" + timeWord + ":
    // 3---@@---4  " + rhythmWord + ": R>".
    if (time && rhythm)
        t += QStringLiteral("  ");
    if (rhythm)
        t += rhythmWord + QStringLiteral(": ") + c.rhythm;
    // An empty choice wraps nothing: an empty tag would only clutter the text.
    if (t.isEmpty())
        return t;
    switch (c.form) {
    case TimeAndRhythm::Form::HighLight:
        return QStringLiteral("<HighLight:") + t + u'>';
    case TimeAndRhythm::Form::Note1:
        return QStringLiteral("<Note1:") + t + u'>';
    case TimeAndRhythm::Form::Note2:
        return QStringLiteral("<Note2:") + t + u'>';
    // Plain adds no tag around the text.
    case TimeAndRhythm::Form::Plain:
        break;
    }
    return t;
}
