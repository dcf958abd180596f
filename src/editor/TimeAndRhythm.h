#pragma once
// "Vložit takt a rytmus": the text built from the time signature, the rhythm and the form.

#include <QString>

struct TimeAndRhythm {
    enum class Form { Plain, HighLight, Note1, Note2 };
    QString numerator;   // empty or 1..32
    QString denominator; // empty, 1, 2, 4, 8, 16, 32
    QString rhythm;      // empty or a rhythm of the list
    Form form = Form::Plain;
};

// The inserted text; `timeWord` and `rhythmWord` are language texts 100001342 and 100001343.
// Empty when there is nothing to insert.
QString timeAndRhythmText(const TimeAndRhythm& choice, const QString& timeWord,
                          const QString& rhythmWord);
