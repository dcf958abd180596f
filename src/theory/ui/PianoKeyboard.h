#pragma once
// A drawn piano keyboard of 60 keys, "C2" to "B6" (notes 24 to 83 in the generator's numbering):
// a click on a key reports it, and a flashed key shows light grey for 100 ms.

#include <QWidget>

class QTimer;

class PianoKeyboard : public QWidget {
    Q_OBJECT
public:
    static constexpr int FirstNote = 24;
    static constexpr int LastNote = 83;

    explicit PianoKeyboard(QWidget* parent = nullptr);

    // The key's name as a note string: "C2", "C#2", ... "B6".
    static QString keyName(int note);
    static bool isBlack(int note);
    // Where the key is drawn (black keys lie over the white ones).
    QRect keyRect(int note) const;
    // The key under a point, or -1.
    int keyAt(const QPoint& point) const;
    // Paints the key light grey; it returns to its colour after 100 ms or at the next flash.
    void flash(int note);
    int flashedKey() const { return m_flashed; }

    QSize sizeHint() const override;

signals:
    void keyPressed(int note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double whiteWidth() const;
    int m_flashed = -1;
    QTimer* m_flashTimer;
};
