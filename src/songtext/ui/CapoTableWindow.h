#pragma once
// TForm15, the capo table: for every capo fret the chord shape that sounds each key.

#include <QColor>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

class TForm15 : public QDialog {
    Q_OBJECT
public:
    // `keyNames`: the key box's twelve names. `capo` and `transpoKap` fill the two labels.
    TForm15(const QStringList& keyNames, int capo, bool transpoKap, const QColor& mainColour,
            const QColor& selectedRowColour, QWidget* parent = nullptr);

    // The cell text of column c and row f (row 0: the key names; column 0: the frets).
    static QString cellText(const QStringList& keyNames, int column, int row);
    // The selected fret row (1 to 11).
    int selectedRow() const;
    void selectRow(int row);
    // The background of a cell as drawn.
    QColor cellColour(int column, int row) const;

    QTableWidget* StringGrid1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1; // "Nastav"
    QPushButton* Button2; // "Storno"

private:
    void paintCells();
    QColor m_mainColour;
    QColor m_selectedColour;
};
