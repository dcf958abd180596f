#pragma once
// A row of controls that wraps onto further rows when its width cannot hold them all, so no
// control is squeezed below its size or drawn over its neighbour. It stays a QHBoxLayout for
// the code that adds, inserts and finds controls in it; only their placement differs. A stretch
// in the row pushes the controls after it to the right end of their row.

#include <QHBoxLayout>

class WrappingStripLayout : public QHBoxLayout {
public:
    using QHBoxLayout::QHBoxLayout;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (placing them when `place`); the height they need.
    int arrange(const QRect& rect, bool place) const;
};
