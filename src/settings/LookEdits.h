#pragma once
// Edits of the look in force that the look actions make: fonts and colours through the dialog
// seam, the size steps over all fonts and the names of the four highlight colours.

#include <QString>
#include <QVector>

class Look;

namespace LookEdits {

// A font action of the main window: its action name, font key and dialog title text.
struct FontAction {
    const char* action;
    int font;
    int titleText;
};
const QVector<FontAction>& fontActions();

// A colour action: its action name, colour key and dialog title text (0: built from the
// highlight colour's name).
struct ColorAction {
    const char* action;
    const char* key;
    int titleText;
    int highlight; // 1..4 for the highlight colours, else 0
};
const QVector<ColorAction>& colorActions();

// Shows the font chooser for a font key; true when the user confirmed (the look is changed).
bool chooseFont(Look& look, const QString& key);
// Shows the colour chooser for a colour key; true when the user confirmed.
bool chooseColor(Look& look, const QString& key);

// Adds `points` (negative: subtracts) to every font of the look. A font that would fall below
// 1 point stays and text 100001304 is shown for it.
void stepFontSizes(Look& look, int points);

// Asks for the name of highlight colour 1..4: cancel keeps it, an empty answer gives the
// default "ColorN", a longer name than 20 characters is cut after a message.
void NastavJmenoBarvy(Look& look, int index);

// Texts that show the highlight colour names (Prejmenuj4Barvy): the hint of its button and
// the caption of its action.
QString highlightHint(const Look& look, int index);
QString highlightCaption(const Look& look, int index);
// The colour chooser's title of highlight colour 1..4.
QString highlightTitle(const Look& look, int index);

} // namespace LookEdits
