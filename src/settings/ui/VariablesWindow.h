#pragma once
// TForm38 "Nastavení proměnných": the fifteen variables of the look.

#include "settings/ui/LookDialog.h"

#include <array>

class QLineEdit;

class TForm38 : public LookDialog {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);

    // Edit1 .. Edit15 for "Promenna01" .. "Promenna15".
    std::array<QLineEdit*, 15> Edit{};

protected:
    void taken() override;
};

// The variables action (Vzhled_Nastaveni_Promennych).
void NastavenPromennych(LookOwner& owner, QWidget* parent);
