/*
 * Builds the table of every look key once, in a fixed order. Each entry holds its name, kind, read
 * default, the window whose Původní button resets it, and its reset value. find looks keys up
 * without regard to case, and fonts lists the font keys. The small name builders give the key
 * names used across the look code.
 */
#include "settings/LookKeys.h"

#include "settings/LanguageTable.h"

#include <QHash>

namespace LookKeys {
namespace {

using K = Kind;
using R = ResetBy;

void addFonts(QVector<Key>& keys) {
    // There are sixteen fonts, with 14 missing. Fonts above 12 take character set 238, font 17
    // takes colour 255, fonts 13, 15 and 16 take colour -16777208, and font 16 takes style 5 (bold
    // and underline). Example: font 16 reads "Arial,238,-16777208,10,5" by default.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}) {
        const int charset = n <= 12 ? 1 : 238;
        const QString color = n == 17                           ? QStringLiteral("255")
                              : (n == 13 || n == 15 || n == 16) ? QStringLiteral("-16777208")
                                                                : QStringLiteral("0");
        const int style = n == 16 ? 5 : 0;
        // The fields begin with name, kind, read default, reset window and reset value.
        keys.append({font(n),
                     K::Font,
                     QStringLiteral("Arial,%1,%2,10,%3").arg(charset).arg(color).arg(style),
                     R::None,
                     {}});
    }
}

// Switches of the display settings window: number, read default, reset.
struct Switch {
    int number;
    bool readDefault;
    bool reset;
};
// There are 26 switches: Check1..26 without 16, plus Check30. Switches 14 and 20 read as off but
// reset to on; those false in both fields reset to "0".
constexpr Switch switches[] = {
    {1, true, true},    {2, false, false},  {3, true, true},    {4, true, true},
    {5, true, true},    {6, true, true},    {7, true, true},    {8, true, true},
    {9, true, true},    {10, true, true},   {11, false, false}, {12, true, true},
    {13, false, false}, {14, false, true},  {15, true, true},   {17, true, true},
    {18, true, true},   {19, true, true},   {20, false, true},  {21, false, false},
    {22, true, true},   {23, true, true},   {24, true, true},   {25, true, true},
    {26, false, false}, {30, false, false},
};

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QVector<Key> build() {
    QVector<Key> keys;
    addFonts(keys);
    for (const char* c : {"Color1Color", "Color2Color", "Color3ColorBack", "Color4ColorBack",
                          "Color5ColorBack", "Color6ColorBack", "ColorBackAkord"})
        keys.append({c, K::Color, "clWhite", R::None, {}});
    for (const char* m : {"OkrajLeva", "OkrajPrava", "OkrajHorni", "OkrajDolni"})
        keys.append({m, K::Number, "1000", R::None, {}, 0, 100000});
    keys.append({"Orientace", K::Number, "1", R::None, {}, 1, 2});
    keys.append({"PageSize", K::Number, "9", R::None, {}, 1, 255});
    for (const Switch& s : switches) {
        // Check17 and Check18 belong to the contents window's reset, and the rest to the display
        // settings window.
        const bool contents = s.number == 17 || s.number == 18;
        keys.append({check(s.number), K::Flag, flag(s.readDefault),
                     contents ? R::Contents : R::DisplaySettings, flag(s.reset)});
    }
    keys.append({"TextProKap", K::Text, "", R::DisplaySettings, {}, 0, 0, 70});
    keys.append({"TextProTon", K::Text, "", R::DisplaySettings, {}});
    keys.append({"Index", K::Number, "0", R::DisplaySettings, "0", 0, 500});
    keys.append({"Index2", K::Number, "300", R::Contents, "300", 100, 800});
    keys.append(
        {"ObsahText", K::Text, QString::fromUtf8("Obsah písní:"), R::Contents, {}, 0, 0, 50});
    // The read default and the reset value may differ: a file without Trideni reads 0, while the
    // contents window's reset sets 1.
    keys.append({"Trideni", K::Number, "0", R::Contents, "1", 0, 1});
    keys.append({"HodnoceniPlace", K::Number, "2", R::DisplaySettings, "2", 0, 3});
    keys.append({"ZmenaDPIObrazku", K::Number, "0", R::DisplaySettings, "0", 0, 3});
    keys.append({"ZpusobVlozeniObr", K::Number, "1", R::DisplaySettings, "0", 0, 2});
    keys.append({"DeleniObrazkuPo", K::Number, "9", R::DisplaySettings, "9", 0, 19});
    keys.append({"RazeniObrazkuAkordu", K::Number, "0", R::DisplaySettings, "0", 0, 1});
    for (int n = 1; n <= 3; ++n)
        keys.append({QStringLiteral("AutoSlovo%1").arg(n), K::Text, "", R::DisplaySettings, ""});
    // These are Promenna01..Promenna15, since variable pads the number to two digits.
    for (int n = 1; n <= 15; ++n)
        keys.append({variable(n), K::Text, "", R::None, {}, 0, 0, 100});
    for (int n = 1; n <= 4; ++n)
        keys.append(
            {colorName(n), K::Text, QStringLiteral("Color%1").arg(n), R::None, {}, 0, 0, 20});
    keys.append({"Znak", K::Char, ".", R::DisplaySettings, "."});
    for (int n = 1; n <= 10; ++n)
        keys.append({alignment(n), K::Number, "0", R::Alignment, "0", 0, 2});
    for (int n = 1; n <= 6; ++n)
        keys.append({QStringLiteral("zahlavizapati%1").arg(n), K::Number, "5", R::None, {}, 0, 16});
    for (int n = 1; n <= 6; ++n)
        keys.append(
            {QStringLiteral("zahlavizapatitext%1").arg(n), K::Text, "", R::None, {}, 0, 0, 30});
    keys.append({"Tiskzahlavi", K::Flag, "1", R::None, {}});
    keys.append({"Tiskzahlavi2", K::Flag, "1", R::None, {}});
    return keys;
}

} // namespace

const QVector<Key>& all() {
    static const QVector<Key> keys = build();
    return keys;
}

const Key* find(const QString& name) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        // Keys are indexed by lower-case name, so "font1" and "FONT1" both find Font1, and an
        // unknown name gives nullptr. The index is built on first use.
        for (int i = 0; i < all().size(); ++i)
            h.insert(all()[i].name.toLower(), i);
        return h;
    }();
    const auto it = index.constFind(name.toLower());
    return it == index.cend() ? nullptr : &all()[*it];
}

// Three text keys get their reset value from the language table at each call. Every other key
// returns its stored reset field, which is empty where none was given.
QString resetValue(const Key& key) {
    if (key.name == QLatin1String("TextProKap"))
        return NM(100000317) + QStringLiteral(" $cislokap. ") + NM(100001180) + u'.';
    if (key.name == QLatin1String("TextProTon"))
        return NM(100000318) + QStringLiteral(" $origtonina");
    if (key.name == QLatin1String("ObsahText"))
        return NM(100001181);
    return key.reset;
}

QString font(int number) {
    return QStringLiteral("Font%1").arg(number);
}

const QVector<QString>& fonts() {
    // The names come in table order: Font1..Font13, then Font15..Font17.
    static const QVector<QString> names = [] {
        QVector<QString> v;
        for (const Key& k : all())
            if (k.kind == Kind::Font)
                v.append(k.name);
        return v;
    }();
    return names;
}

QString check(int number) {
    return QStringLiteral("Check%1").arg(number);
}
QString alignment(int number) {
    return QStringLiteral("Centrovani%1").arg(number);
}
QString variable(int number) {
    return QStringLiteral("Promenna%1").arg(number, 2, 10, QLatin1Char('0'));
}
QString colorName(int number) {
    return QStringLiteral("BarvaJmeno%1").arg(number);
}
QString highlightColor(int number) {
    // Highlight 1..4 maps to Color3ColorBack..Color6ColorBack.
    return QStringLiteral("Color%1ColorBack").arg(number + 2);
}

} // namespace LookKeys
