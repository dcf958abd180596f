#pragma once
// The drawing toolbar of the print preview: tool, thickness, fill, bend, colours, rotated text
// with its font and angle, where to place a shape, undo and reset. Changing the tool enables
// only the settings that tool uses.

#include "print/PageDrawing.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

class PreviewDrawBar : public QWidget {
    Q_OBJECT
public:
    enum class Placement { CurrentPage, AllPages, SelectedPages };

    explicit PreviewDrawBar(QWidget* parent = nullptr);

    DrawingStyle style() const;
    Placement placement() const;
    // "Reset": tool, placement and angle to their first items and the default style.
    void reset(const QFont& textFont);
    // Shows remembered settings.
    void apply(const DrawingStyle& style, Placement placement);

    QComboBox* ComboBoxNastroj;
    QSpinBox* SpinEditTloustka;
    QCheckBox* CheckBoxPruhledny;
    QCheckBox* CheckBoxOhyb;
    QToolButton* ButtonBarvaPozadi;
    QToolButton* ButtonBarvaLinky;
    QLineEdit* EditTextSOtocenim;
    QToolButton* ButtonFont;
    QComboBox* ComboBoxUhel;
    QComboBox* ComboBoxKamUmistit;
    QToolButton* ButtonKrokZpet;
    QToolButton* ButtonReset;

signals:
    void styleChanged();
    void undoRequested();

private:
    void toolChanged();
    void chooseColor(QColor& colour, QToolButton* swatch, int title);
    void showSwatch(QToolButton* swatch, const QColor& colour);

    QColor m_fill = Qt::blue;
    QColor m_line = Qt::red;
    QFont m_font;
};
