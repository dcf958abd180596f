#pragma once
// TForm22, the cadence chart: the tonic, subdominant and dominant of a chosen key and of its
// relative minor on the circle of fifths; "Transponuj" sets the song to that key.

#include <QDialog>
#include <QVector>
#include <functional>

class CircleOfFifthsPicture;
class QCheckBox;
class QLabel;
class QPushButton;

class TForm22 : public QDialog {
    Q_OBJECT
public:
    TForm22(const QString& settingsFile, QWidget* parent = nullptr);

    // The main window's key names and its current key index (for "Aktuální tónina").
    void setKeyNames(const QStringList& names);
    void setCurrentKey(std::function<int()> key);

    int picture() const { return m_picture; }
    // Shows picture p (0 G .. 11 C).
    void ZmenitObr(int picture);
    void next();
    void previous();
    void currentKey();
    // The key box index of the shown picture.
    int chosenKey() const;

    CircleOfFifthsPicture* Image1;
    QVector<QLabel*> keyLabels;    // Label1..Label12, circle order from C
    QVector<QLabel*> seventhMarks; // Label13..Label24, one per picture
    QLabel* LabelInfo;             // key signature and relative minor
    QCheckBox* CheckBox1;          // "Zapnout septakord"
    QPushButton* Button1;          // "Předchozí"
    QPushButton* Button2;          // "Další"
    QPushButton* Button3;          // "Aktuální tónina"
    QPushButton* Button4;          // "Transponuj"
    QPushButton* Button5;          // "Storno"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeLabels();

    QString m_settingsFile;
    QStringList m_keyNames;
    std::function<int()> m_currentKey;
    int m_picture = 11;
};
