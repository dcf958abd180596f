/*
 * Converts colours between their stored text, the 00BBGGRR integer and an on-screen QColor. One
 * table of names serves both directions: StringToColor tries the names before any number, and
 * ColorToString returns the first entry with that value. System colours are negative values whose
 * low byte is an index, and roleOf maps that index to a palette role when the colour is drawn.
 * InvertColor builds on toQColor, so it judges a system colour by its current palette colour.
 */
#include "settings/ColorText.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {

// One symbolic name and the stored value it stands for.
struct NamedColor {
    const char* name;
    TColor value;
};

// System colour index n is SystemBase + n, so sys(8) has the bit pattern 0xFF000008, a negative
// TColor.
constexpr TColor sys(int index) {
    return Colors::SystemBase + index;
}

// First match wins when formatting, so the usual names come before their aliases.
constexpr std::array<NamedColor, 54> namedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
    {"clNone", Colors::None},
    {"clDefault", Colors::Default},
}};

// The palette role that stands for each system colour index.
std::optional<QPalette::ColorRole> roleOf(int index) {
    // Index 25 and any index above 30 have no role; toQColor then falls back to the Button colour.
    switch (index) {
    case 1:
    case 12:
        return QPalette::Window;
    case 2:
    case 13:
    case 27:
    case 29:
        return QPalette::Highlight;
    case 3:
    case 16:
    case 28:
        return QPalette::Mid;
    case 4:
    case 15:
    case 30:
        return QPalette::Button;
    case 0:
    case 5:
        return QPalette::Base;
    case 6:
    case 21:
        return QPalette::Shadow;
    case 7:
    case 8:
        return QPalette::WindowText;
    case 9:
    case 14:
        return QPalette::HighlightedText;
    case 10:
    case 11:
    case 22:
        return QPalette::Midlight;
    case 17:
    case 19:
        return QPalette::PlaceholderText;
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 26:
        return QPalette::Link;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<TColor> StringToColor(const QString& text) {
    // Names are matched without regard to case after trimming, so " clwhite " gives 0xFFFFFF.
    const QString t = text.trimmed();
    for (const auto& c : namedColors)
        if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(u'$'))
        value = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    // Hexadecimal texts fill all 32 bits ("$FF00000F"); decimals are signed.
    if (!ok || value < -0x80000000LL || value > 0xFFFFFFFFLL)
        return std::nullopt;
    // A hexadecimal value above 0x7FFFFFFF wraps through quint32 into a negative TColor, so
    // "$FF000008" gives the system colour with index 8, the same value as clWindowText.
    return TColor(quint32(value));
}

QString ColorToString(TColor color) {
    for (const auto& c : namedColors)
        if (c.value == color)
            return QLatin1String(c.name);
    // An unnamed colour prints as its 32-bit pattern in eight upper-case digits, so 0x123456 gives
    // "$00123456" and SystemBase + 25, which has no name, gives "$FF000019".
    return u'$' + QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

QColor toQColor(TColor color) {
    // None and Default carry no RGB and draw as transparent. They are tested first because both
    // are positive and would otherwise be decoded as RGB bytes.
    if (color == Colors::None || color == Colors::Default)
        return QColor(Qt::transparent);
    if (color < 0) {
        // The low byte is the system colour index, so SystemBase + 15 uses role 15, Button.
        const auto role = roleOf(color & 0xFF);
        const QPalette palette = QGuiApplication::palette();
        return role ? palette.color(*role) : palette.color(QPalette::Button);
    }
    // The bytes are read as 00BBGGRR, so 0x0000FF gives pure red.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor fromQColor(const QColor& color) {
    // Alpha is dropped. fromQColor(toQColor(c)) gives c back for RGB colours, but for a system
    // colour it gives the palette colour's RGB value.
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

TColor InvertColor(TColor color) {
    const QColor c = toQColor(color);
    const int sum = c.red() + c.green() + c.blue();
    // The threshold is 384, three times 128, so grey 0x808080 (sum 384) is not above it and gets
    // white.
    return sum > 3 * 128 ? Colors::Black : Colors::White;
}
