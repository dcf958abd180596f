#pragma once
// TForm40, the piano: 60 keys that play on the shared note generator and flash when pressed.

#include <QDialog>

class QLabel;
class PianoKeyboard;
class TMidiGen;

class TForm40 : public QDialog {
    Q_OBJECT
public:
    // `generator` is the program's shared note generator (not owned).
    explicit TForm40(TMidiGen& generator, QWidget* parent = nullptr);

    // Plays the key's name as a note string and flashes the key.
    void pressKey(int note);

    PianoKeyboard* Keyboard;
    QLabel* Label1; // "c'", the middle C

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMidiGen& m_generator;
};
