#pragma once
// A font of a look and its stored text: five comma-separated fields, name, character set
// (0..255), colour (signed decimal), size in points and style bits (1 bold, 2 italic,
// 4 underline, 8 strike-out).

#include "settings/ColorText.h"

#include <QFont>
#include <QString>

struct LookFont {
    enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    QString name = QStringLiteral("Arial");
    int charset = 1;
    TColor color = Colors::Black;
    int size = 10;
    int style = 0;

    bool operator==(const LookFont&) const = default;
};

// The stored text of a font.
QString fontText(const LookFont& font);
// Reads a stored text into `font`: fields are trimmed and taken in order; an empty or
// unreadable field keeps the font's value; reading stops at the first missing comma, so a text
// without a comma changes nothing. The style is everything after the fourth comma.
void readFontText(const QString& text, LookFont& font);

// The font on screen (its colour is separate: toQColor(font.color)).
QFont toQFont(const LookFont& font);
// Takes family, size and style from a chosen font; character set and colour stay.
void takeQFont(LookFont& font, const QFont& chosen);
