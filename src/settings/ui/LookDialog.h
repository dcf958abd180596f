#pragma once
// The common pattern of the look windows: show the look's values, "Uložit" (Enter) takes them
// into the look, saves it and renders the song; "Storno" (Esc) leaves the look as it was.

#include "settings/LookKeys.h"
#include "settings/ui/LookBindings.h"

#include <QDialog>

class LookOwner;
class QHBoxLayout;
class QPushButton;

class LookDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the owner's look in the controls (what the window remembers).
    void load(LookOwner& owner);
    // load() and then the modal window.
    int edit(LookOwner& owner);
    void accept() override;

protected:
    LookDialog(const QString& caption, LookKeys::ResetBy resetBy, QWidget* parent);
    // The button row: "Uložit", "Storno" and, when the window has one, "Původní".
    QHBoxLayout* buttonRow();
    // Adjusts enabled states after the values were shown.
    virtual void shown() {}
    // The default for windows whose reset is not a table of values.
    virtual void resetValues();
    // Called after the values were taken into the look, before it is saved.
    virtual void taken() {}
    LookOwner* owner() const { return m_owner; }

    LookBindings m_bindings;
    QPushButton* ButtonUlozit = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* ButtonPuvodni = nullptr;

private:
    LookKeys::ResetBy m_resetBy;
    LookOwner* m_owner = nullptr;
};
