#pragma once
// TForm12 "Záhlaví a zápatí": what the page header and footer show, their texts and fonts.

#include "settings/ui/LookDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TForm12 : public LookDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    // ComboBox1 .. 3 and Edit1 .. 3: footer left, centre, right; 4 .. 6 the header.
    std::array<QComboBox*, 6> ComboBox{};
    std::array<QLineEdit*, 6> Edit{};
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* ButtonFontZahlavi;
    QPushButton* ButtonFontZapati;
    QPushButton* ButtonVymazat;

private:
    void editFont(const QString& key);
    void clearAll();
};

// The header and footer window (OtevritZahlaviZapati). "Storno" leaves the look and its file
// as they were before the window opened, also after a font button had saved a font.
void OtevritZahlaviZapati(LookOwner& owner, QWidget* parent);
