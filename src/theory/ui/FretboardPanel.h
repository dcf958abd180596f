#pragma once
// The drawn fretboard behind the fret labels: wood in the fretboard colour, nut, frets, inlays
// and the visible strings. It also gives where each string and fret lies.

#include <QWidget>

class FretboardPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int BoardLeft = 140; // the nut; string controls lie left of it
    static constexpr int FretWidth = 40;
    static constexpr int StringTop = 20;
    static constexpr int StringGap = 30;

    explicit FretboardPanel(QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    void setStrings(int strings);
    QColor colour() const { return m_colour; }

    static int stringY(int string) { return StringTop + string * StringGap; }
    // The centre of fret k (1..16) between its wires.
    static int fretCentre(int fret) { return BoardLeft + fret * FretWidth - FretWidth / 2; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_strings = 6;
};
