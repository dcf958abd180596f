#pragma once
// The command buttons of the print preview's toolbars: a picture from ":/icons/" shown alone
// at 24 px, the language text kept as the button's text (its accessible name) and tooltip.

#include <QString>

class QToolButton;
class QWidget;

// A new command button named `name` with the language text `text` and the icon file `icon`.
QToolButton* makeCommandButton(QWidget* parent, const QString& name, int text, const QString& icon);

// Shows an existing button as the icon file `icon` alone; its text stays.
void showAsIcon(QToolButton* button, const QString& icon);
