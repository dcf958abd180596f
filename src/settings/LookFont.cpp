/*
 * Fonts travel as the comma text that fontText writes. readFontText reads it back field by field
 * and keeps any value that is missing or out of range. toQFont and takeQFont carry the name, size
 * and style bits to and from the font chooser.
 */
#include "settings/LookFont.h"

#include <QStringList>

namespace {

std::optional<qint64> number(const QString& field) {
    bool ok = false;
    // The field is parsed as 64-bit, so values past the int range fail the range checks instead of
    // wrapping.
    const qint64 v = field.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

QString fontText(const LookFont& font) {
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(font.name)
        .arg(font.charset)
        .arg(font.color)
        .arg(font.size)
        .arg(font.style);
}

void readFontText(const QString& text, LookFont& font) {
    // Each field is only taken when the comma that ends it is present.
    const QStringList parts = text.split(u',');
    // Example: "Arial,1,0,12" gives four parts and three fields, so the name, character set and
    // colour are read, but the size 12 is not.
    const int fields = qMin<int>(parts.size() - 1, 4);
    for (int i = 0; i < fields; ++i) {
        const QString field = parts[i].trimmed();
        if (field.isEmpty())
            continue;
        const auto v = number(field);
        switch (i) {
        case 0:
            font.name = field;
            break;
        case 1:
            if (v && *v >= 0 && *v <= 255)
                font.charset = int(*v);
            break;
        case 2:
            if (v && *v >= INT32_MIN && *v <= INT32_MAX)
                font.color = TColor(*v);
            break;
        case 3:
            if (v && *v >= 1 && *v <= INT32_MAX)
                font.size = int(*v);
            break;
        }
    }
    if (parts.size() >= 5) {
        // The rest is joined back, so "Arial,1,0,10,5,x" gives "5,x", which is unreadable and
        // keeps the style.
        const auto style = number(parts.mid(4).join(u','));
        if (style && *style >= 0 && *style <= 15)
            font.style = int(*style);
    }
}

QFont toQFont(const LookFont& font) {
    QFont f(font.name);
    f.setPointSize(font.size);
    f.setBold(font.style & LookFont::Bold);
    f.setItalic(font.style & LookFont::Italic);
    f.setUnderline(font.style & LookFont::Underline);
    f.setStrikeOut(font.style & LookFont::StrikeOut);
    return f;
}

void takeQFont(LookFont& font, const QFont& chosen) {
    font.name = chosen.family();
    // pointSize is -1 for a font sized in pixels, and the size then stays as it was.
    if (chosen.pointSize() > 0)
        font.size = chosen.pointSize();
    font.style = (chosen.bold() ? LookFont::Bold : 0) | (chosen.italic() ? LookFont::Italic : 0) |
                 (chosen.underline() ? LookFont::Underline : 0) |
                 (chosen.strikeOut() ? LookFont::StrikeOut : 0);
}
