#pragma once
// Colours as the looks and settings store them: a 32-bit value 00BBGGRR, negative for the
// system colours (0xFF000000 + the system colour index), and its text form, a symbolic name
// such as "clWhite" or "$" with eight hexadecimal digits.

#include <QColor>
#include <QString>
#include <optional>

using TColor = qint32;

namespace Colors {
inline constexpr TColor Black = 0x000000;
inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Red = 0x0000FF;
inline constexpr TColor SystemBase = qint32(0xFF000000);
inline constexpr TColor WindowText = SystemBase + 8;
inline constexpr TColor BtnFace = SystemBase + 15;
inline constexpr TColor None = 0x1FFFFFFF;
inline constexpr TColor Default = 0x20000000;
} // namespace Colors

// The symbolic name, a "$" hexadecimal or a decimal integer; empty when unreadable.
std::optional<TColor> StringToColor(const QString& text);
// The symbolic name when the colour has one, otherwise "$" and eight hexadecimal digits.
QString ColorToString(TColor color);

// The colour on screen; system colours come from the application palette.
QColor toQColor(TColor color);
// 00BBGGRR of an on-screen colour.
TColor fromQColor(const QColor& color);

// The readable text colour on a background: black when the mean of red, green and blue is
// above 128, otherwise white.
TColor InvertColor(TColor color);
