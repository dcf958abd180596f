/*
 * Each action edits the owner's look through LookEdits, then saveLookAndRender writes it to the
 * owner's look file and makes the owner render again. Colour actions are found by action name in
 * LookEdits::colorActions(). A new look comes from NovyVzhled, which has already made it the
 * current look in the settings file.
 */
#include "settings/LookActions.h"

#include "settings/Look.h"
#include "settings/LookCatalog.h"
#include "settings/LookEdits.h"
#include "settings/LookFile.h"
#include "settings/LookOwner.h"

namespace LookActions {

void font(LookOwner& owner, const QString& fontKey) {
    if (LookEdits::chooseFont(owner.look(), fontKey))
        saveLookAndRender(owner);
}

void color(LookOwner& owner, const QString& actionName) {
    for (const auto& action : LookEdits::colorActions()) {
        if (actionName != QLatin1String(action.action))
            continue;
        if (action.highlight) {
            // The name first; the colour is saved whatever the chooser answers.
            LookEdits::NastavJmenoBarvy(owner.look(), action.highlight);
            owner.lookColorNamesChanged();
            LookEdits::chooseColor(owner.look(), action.key);
            saveLookAndRender(owner);
        } else if (LookEdits::chooseColor(owner.look(), action.key)) {
            // Only the background colour also needs lookBackgroundChanged, which is called before
            // the save and render.
            if (QLatin1String(action.key) == QLatin1String("Color2Color"))
                owner.lookBackgroundChanged();
            saveLookAndRender(owner);
        }
        // The highlighted text's action edits its background, then its font.
        if (QLatin1String(action.key) == QLatin1String("Color1Color"))
            font(owner, QStringLiteral("Font7"));
        return;
    }
}

void sizeStep(LookOwner& owner, int points) {
    LookEdits::stepFontSizes(owner.look(), points);
    saveLookAndRender(owner);
}

std::optional<QString> newLook(LookOwner& owner, bool copy) {
    const auto created = NovyVzhled();
    if (created) {
        // Without copy, the new file's content replaces the look in memory and is then written
        // back. With copy, the look in memory is kept and written into the new file, so the new
        // look starts as a copy of it.
        if (!copy)
            NactiVzhled(owner.look(), *created);
        UlozVzhled(owner.look(), *created);
    }
    if (created || copy)
        owner.lookChanged();
    return created;
}

} // namespace LookActions
