/*
 * The two action tables tie each main-window action to the look key it edits and to the text of
 * its chooser's title. The choosers change the look only when the user confirms. The highlight
 * colour names, kept under BarvaJmeno1..4, feed both the name dialog and the titles, hints and
 * captions built from them.
 */
#include "settings/LookEdits.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"

namespace LookEdits {

const QVector<FontAction>& fontActions() {
    // Font numbers map to keys through LookKeys::font, so 7 edits "Font7". Fonts 12, 13, 15 and 16
    // have no action here, so a chooser opened for them gets an empty title.
    static const QVector<FontAction> actions{
        {"Vzhled_Fonty_Text", 1, 100001279},       {"Vzhled_Fonty_Akordy", 2, 100001280},
        {"Vzhled_Fonty_NazavPisne", 3, 100001281}, {"Vzhled_Fonty_Interpret", 4, 100001283},
        {"Vzhled_Fonty_Poznamka1", 5, 100001285},  {"Vzhled_Fonty_Tabulatura", 6, 100001287},
        {"Vzhled_Fonty_ZvyrText", 7, 100001288},   {"Vzhled_Fonty_Navesti", 8, 100001284},
        {"Vzhled_Fonty_Poznamka2", 9, 100001286},  {"Vzhled_Fonty_Tony", 10, 100001289},
        {"Vzhled_Fonty_1Pismeno", 11, 100001282},  {"Vzhled_Fonty_Kapodastr", 17, 100001301},
    };
    return actions;
}

const QVector<ColorAction>& colorActions() {
    // Highlight n edits Color(n+2)ColorBack, the key that LookKeys::highlightColor(n) names. It
    // takes its title from the colour's name rather than from a text number.
    static const QVector<ColorAction> actions{
        {"Vzhled_Fonty_ZvyrText", "Color1Color", 100001352, 0},
        {"Vzhled_Fonty_Pozadi", "Color2Color", 100001353, 0},
        {"Vzhled_Fonty_Barva1", "Color3ColorBack", 0, 1},
        {"Vzhled_Fonty_Barva2", "Color4ColorBack", 0, 2},
        {"Vzhled_Fonty_Barva3", "Color5ColorBack", 0, 3},
        {"Vzhled_Fonty_Barva4", "Color6ColorBack", 0, 4},
        {"Vzhled_Fonty_PozadiAkordu", "ColorBackAkord", 100001582, 0},
    };
    return actions;
}

namespace {

// The chooser's title: the text of the action that edits this key.
QString fontTitle(const QString& key) {
    for (const FontAction& a : fontActions())
        if (LookKeys::font(a.font) == key)
            return NM(a.titleText);
    return QString();
}

QString colorTitle(const Look& look, const QString& key) {
    for (const ColorAction& a : colorActions()) {
        if (key != QLatin1String(a.key))
            continue;
        return a.highlight ? highlightTitle(look, a.highlight) : NM(a.titleText);
    }
    return QString();
}

} // namespace

bool chooseFont(Look& look, const QString& key) {
    LookFont font = look.font(key);
    const auto chosen = Dialogs::instance().chooseFont(toQFont(font), fontTitle(key));
    if (!chosen)
        return false;
    takeQFont(font, *chosen);
    look.setFont(key, font);
    return true;
}

bool chooseColor(Look& look, const QString& key) {
    const auto chosen =
        Dialogs::instance().chooseColor(toQColor(look.color(key)), colorTitle(look, key));
    if (!chosen)
        return false;
    look.setColor(key, fromQColor(*chosen));
    return true;
}

void stepFontSizes(Look& look, int points) {
    for (const QString& key : LookKeys::fonts()) {
        LookFont font = look.font(key);
        // Each font is checked on its own, so one step can change some fonts and show the message
        // once for every font it leaves out. Example: size 2 with -2 gives 0, so that font stays
        // at 2.
        if (font.size + points < 1) {
            SMS(NM(100001304));
            continue;
        }
        font.size += points;
        look.setFont(key, font);
    }
}

void NastavJmenoBarvy(Look& look, int index) {
    const QString key = LookKeys::colorName(index);
    const auto answer = Dialogs::instance().inputBox(NM(100001346), NM(100001347), look.text(key));
    if (!answer)
        return;
    QString name = *answer;
    // The default matches the read default of the BarvaJmeno keys in LookKeys; index 3 gives
    // "Color3".
    if (name.isEmpty())
        name = QStringLiteral("Color%1").arg(index);
    // The message shows the name already cut, and 20 is the same number the BarvaJmeno keys carry
    // in LookKeys.
    if (name.size() > 20) {
        name.truncate(20);
        SMS(NM(100001348) + QStringLiteral(": ") + name);
    }
    look.setText(key, name);
}

QString highlightHint(const Look& look, int index) {
    return NM(100001349) + QStringLiteral(" - ") + look.text(LookKeys::colorName(index)) + u' ';
}

QString highlightCaption(const Look& look, int index) {
    return NM(100001350) + QStringLiteral(" %1 - ").arg(index) +
           look.text(LookKeys::colorName(index));
}

QString highlightTitle(const Look& look, int index) {
    return NM(100001351) + QStringLiteral(" - ") + look.text(LookKeys::colorName(index));
}

} // namespace LookEdits
