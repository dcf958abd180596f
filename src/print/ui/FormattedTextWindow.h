#pragma once
// TForm31, the formatted-text window: a small floating editor for styled text that the print
// preview's text tool paints onto pages. Alt with an arrow key moves the window by one pixel and
// the transparency slider makes it see-through, so the text can be laid exactly over the page.

#include "print/TextStamp.h"

#include <QDialog>
#include <QFont>
#include <array>

class QRadioButton;
class QPushButton;
class QSlider;
class QTextEdit;

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);

    // The text field's background (the song view's background colour).
    void setFieldColor(const QColor& colour);
    // How the text tool paints the text: as one block or character by character.
    TextStampMode mode() const;
    // The top left corner of the text field's content in global screen coordinates.
    QPoint fieldOrigin() const;
    // The six option buttons, RadioButton1 .. 6; a choice with no button of a group on keeps
    // that group's first button.
    std::array<bool, 6> options() const;
    void setOptions(const std::array<bool, 6>& options);
    // The font the font dialog opens with: the last one chosen.
    QFont dialogFont() const { return m_dialogFont; }
    void setDialogFont(const QFont& font) { m_dialogFont = font; }

    QTextEdit* RxRichEdit1;
    QPushButton* BitBtn1; // "Vložit": close with OK
    QPushButton* BitBtn2; // "Font": the chosen font for the selection
    QPushButton* BitBtn3; // "Zavřít": close without OK
    QPushButton* BitBtn4; // "Vymazat": clear the field
    QSlider* TrackBar1;   // "Průhlednost okna": the window's opacity
    QRadioButton* RadioButton1; // bottom alignment
    QRadioButton* RadioButton2; // top alignment
    QRadioButton* RadioButton3; // paragraph left
    QRadioButton* RadioButton4; // paragraph right
    QRadioButton* RadioButton5; // paragraph centre
    QRadioButton* RadioButton6; // insert as picture

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFont();
    void align(Qt::Alignment alignment);
    bool moveByArrow(const QKeyEvent& event);
    QList<QRadioButton*> radios() const;

    QFont m_dialogFont;
};
