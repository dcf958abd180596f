#pragma once
// The effects player's spectrum display (Panel1): 28 bars on black, green turning red with
// height, drawn on the window thread from a copy of the latest spectrum.

#include <QImage>
#include <QWidget>

class SpectrumPanel : public QWidget {
public:
    explicit SpectrumPanel(QWidget* parent = nullptr);
    // Bar heights in rows (-1: none), as SpectrumBars gives them; an empty list clears.
    void setHeights(const QVector<int>& heights);
    const QImage& image() const { return m_image; }
    QSize sizeHint() const override { return m_image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
