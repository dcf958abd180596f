#pragma once
// TForm25, a new scale type: a name and up to ten single-digit semitone steps.

#include <QDialog>
#include <QVector>

class QComboBox;
class QLineEdit;
class QPushButton;

class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);

    // The type made by "Vytvořit" ("name - interval <2-2-1>").
    QString scaleType() const { return m_type; }

    QLineEdit* Edit1;              // name
    QVector<QComboBox*> stepBoxes; // ComboBox1..ComboBox10, "0".."9"
    QPushButton* Button1;          // "Vytvořit"
    QPushButton* Button2;          // "Storno"

private:
    void create();
    QString m_type;
};
