#pragma once
// The cadence chart's picture, drawn with QPainter: the circle of fifths with C at the top, the
// subdominant, tonic and dominant of the chosen major key on the outer ring and those of its
// relative minor on the inner ring, and arrows to both tonics.

#include <QStringList>
#include <QWidget>

class CircleOfFifthsPicture : public QWidget {
    Q_OBJECT
public:
    explicit CircleOfFifthsPicture(QWidget* parent = nullptr);

    // Picture p (0 G .. 11 C) is drawn.
    void setPicture(int picture);
    int picture() const { return m_picture; }
    // The names of the relative minors on the inner ring, by circle position from C ("Ami").
    void setMinorNames(const QStringList& names);

    // The centre of the key at circle position i (0 C, 1 G, ...) on the outer or inner ring.
    QPointF position(int circleIndex, bool inner) const;
    double radius() const;

    QSize sizeHint() const override { return {600, 600}; }
    QSize minimumSizeHint() const override { return {420, 420}; }

    // The legend colours (00BBGGRR): subdominant, tonic, dominant; then the minor ones.
    static const unsigned LegendColours[6];

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_picture = 11;
    QStringList m_minorNames;
};
