#pragma once
// The look actions of the main window (Vzhled_...): each edits the look in force through the
// dialog seam, saves it and lets the owner render the song again.

#include <QString>
#include <optional>

class LookOwner;

namespace LookActions {

// A font action of LookEdits::fontActions(): the font chooser; saved and rendered when
// confirmed.
void font(LookOwner& owner, const QString& fontKey);
// A colour action of LookEdits::colorActions() by action name ("Vzhled_Fonty_Pozadi", ...).
void color(LookOwner& owner, const QString& actionName);
// Vzhled_Fonty_1Nahoru (+1), _2Nahoru (+2), _1Dolu (-1), _2Dolu (-2).
void sizeStep(LookOwner& owner, int points);
// Vzhled_Novy (copy false) and Vzhled_Novy_Kopie (copy true). Returns the new current look's
// file name when one was created; the owner must then use it as its look file.
std::optional<QString> newLook(LookOwner& owner, bool copy);

} // namespace LookActions
