#pragma once
// What the editor shows from the look in force: the captions of the variables menu
// (`NastavPopiskyPromenne`) and of the three quick-word buttons.

#include <QString>

class Look;

// Item n of the variables menu: text 100001591, " n - " and the first 30 characters of the
// value.
QString variableMenuCaption(int number, const QString& value);
// The value of variable n (1..15) of the look.
QString lookVariable(const Look& look, int number);

struct QuickWordButton {
    QString caption;
    QString hint;
};
// Quick word n (1..3, `AutoSlovo1` .. `AutoSlovo3`) of the look and its button texts: the
// first 9 characters and a hint with the whole word; an empty word says where to set it.
QString quickWord(const Look& look, int number);
QuickWordButton quickWordButton(const QString& word);
