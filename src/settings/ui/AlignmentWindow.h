#pragma once
// TForm6 "Centrování zpěvníku": the alignment of the ten kinds of song element.

#include "settings/ui/LookDialog.h"

#include <array>

class QComboBox;

class TForm6 : public LookDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // ComboBox1 .. ComboBox10 for "Centrovani1" .. "Centrovani10".
    std::array<QComboBox*, 10> ComboBox{};

protected:
    void shown() override;
};

// The alignment action (Vzhled_Centrovani).
void OtevritCentrovni(LookOwner& owner, QWidget* parent);
