/*
 * Keeps every look setting as normalised text under its name from LookKeys, starting from each
 * key's read default. Every setter, typed or not, goes through setValue, which ignores keys
 * LookKeys does not know and normalises the text by the key's kind. The typed getters can
 * therefore parse the text without further checks. readFrom and toIni move the whole set to and
 * from one IniDocument section, and reset restores the keys tied to one window.
 */
#include "settings/Look.h"

#include "settings/IniDocument.h"

#include <QMarginsF>

using LookKeys::Kind;

Look::Look() {
    for (const auto& key : LookKeys::all())
        m_values.insert(key.name, key.readDefault);
}

QString Look::value(const QString& key) const {
    const auto* k = LookKeys::find(key);
    // An unknown key reads as empty text.
    return k ? m_values.value(k->name) : QString();
}

QString Look::normalised(const LookKeys::Key& key, const QString& stored) const {
    switch (key.kind) {
    case Kind::Font: {
        LookFont f = font(key.name);
        // The stored text is read into the key's current font and written back through fontText,
        // so it is kept in fontText's form.
        readFontText(stored, f);
        return fontText(f);
    }
    case Kind::Color: {
        const auto c = StringToColor(stored);
        // An unreadable colour falls back to the key's read default, not to its current value. A
        // readable one is rewritten in canonical form, so "0xFF" becomes "clRed".
        return c ? ColorToString(*c) : key.readDefault;
    }
    case Kind::Flag: {
        const auto v = IniDocument::parseInteger(stored.trimmed());
        // Any readable non-zero integer is stored as "1", so "0x10" becomes "1".
        return v ? (*v != 0 ? QStringLiteral("1") : QStringLiteral("0")) : key.readDefault;
    }
    case Kind::Number: {
        const auto v = IniDocument::parseInteger(stored.trimmed());
        // Numbers are clamped to the key's range, so with min 0 and max 100 the text "250" is
        // stored as "100".
        return v ? QString::number(qBound(key.min, *v, key.max)) : key.readDefault;
    }
    case Kind::Text:
        return stored;
    case Kind::Char:
        // A single space is stored as the Blank marker, which text() turns back into a space.
        return stored == QLatin1String(" ") ? QString::fromLatin1(LookKeys::Blank) : stored;
    }
    return stored;
}

void Look::setValue(const QString& key, const QString& stored) {
    if (const auto* k = LookKeys::find(key))
        m_values[k->name] = normalised(*k, stored);
}

LookFont Look::font(const QString& key) const {
    LookFont f;
    readFontText(value(key), f);
    return f;
}

void Look::setFont(const QString& key, const LookFont& f) {
    setValue(key, fontText(f));
}

TColor Look::color(const QString& key) const {
    return StringToColor(value(key)).value_or(Colors::White);
}

void Look::setColor(const QString& key, TColor c) {
    setValue(key, ColorToString(c));
}

bool Look::flag(const QString& key) const {
    return value(key) == QLatin1String("1");
}

void Look::setFlag(const QString& key, bool on) {
    setValue(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int Look::number(const QString& key) const {
    // toInt gives 0 for unreadable text, but text set through setValue is already a plain decimal
    // or the key's default.
    return value(key).toInt();
}

void Look::setNumber(const QString& key, int v) {
    setValue(key, QString::number(v));
}

QString Look::text(const QString& key) const {
    const QString v = value(key);
    const auto* k = LookKeys::find(key);
    if (k && k->kind == Kind::Char && v == QLatin1String(LookKeys::Blank))
        return QStringLiteral(" ");
    return v;
}

void Look::setText(const QString& key, const QString& text) {
    setValue(key, text);
}

QPageLayout Look::pageLayout() const {
    // Margins are kept in hundredths of a millimetre.
    const QMarginsF margins(number("OkrajLeva") / 100.0, number("OkrajHorni") / 100.0,
                            number("OkrajPrava") / 100.0, number("OkrajDolni") / 100.0);
    // A stored 2 means landscape, and any other number means portrait.
    const auto orientation =
        number("Orientace") == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The paper is stored as its Windows paper code; unknown codes print on A4.
    auto id = QPageSize::id(number("PageSize"));
    if (id == QPageSize::Custom)
        id = QPageSize::A4;
    QPageLayout layout(QPageSize(id), orientation, QMarginsF(), QPageLayout::Millimeter);
    // Full-page mode keeps the stored margins as given instead of limiting them to the printable
    // area; the margins are set only after the mode.
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(margins);
    return layout;
}

void Look::setPageLayout(const QPageLayout& layout) {
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    setNumber("OkrajLeva", qRound(m.left() * 100));
    setNumber("OkrajHorni", qRound(m.top() * 100));
    setNumber("OkrajPrava", qRound(m.right() * 100));
    setNumber("OkrajDolni", qRound(m.bottom() * 100));
    setNumber("Orientace", layout.orientation() == QPageLayout::Landscape ? 2 : 1);
    const int code = layout.pageSize().windowsId();
    // A paper size without a Windows code (windowsId 0) leaves the stored paper unchanged.
    if (code > 0)
        setNumber("PageSize", code);
}

void Look::readFrom(const IniDocument& ini) {
    for (const auto& key : LookKeys::all()) {
        const auto stored = ini.value(LookKeys::Section, key.name);
        // A missing key that is not a font goes back to its read default, while a missing font key
        // keeps the font already held.
        if (stored)
            setValue(key.name, *stored);
        else if (key.kind != Kind::Font)
            m_values[key.name] = key.readDefault;
    }
}

IniDocument Look::toIni() const {
    IniDocument ini;
    for (const auto& key : LookKeys::all())
        ini.setValue(LookKeys::Section, key.name, m_values.value(key.name));
    // The marker is written as one more key after all the look keys, in the same section.
    ini.setValue(LookKeys::Section, LookKeys::Marker, LookKeys::MarkerValue);
    return ini;
}

void Look::reset(LookKeys::ResetBy window) {
    for (const auto& key : LookKeys::all())
        if (key.resetBy == window)
            m_values[key.name] = normalised(key, LookKeys::resetValue(key));
}
