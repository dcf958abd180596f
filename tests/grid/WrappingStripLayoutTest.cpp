// The strip layout wraps its controls onto more rows instead of squeezing them.
#include "platform/ui/WrappingStripLayout.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A page with a strip at its bottom: a label and a slider, a stretch, then ten buttons.
struct StripPage {
    // The blank widget with stretch 1 takes the page's spare height and keeps the strip at the
    // bottom. controls keeps layout order, and the stretch is not a widget, so controls.mid(2) are
    // exactly the ten buttons.
    StripPage() {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QWidget(&page), 1);
        auto* strip = new WrappingStripLayout(&stripPanel);
        strip->setContentsMargins(2, 2, 2, 2);
        strip->setSpacing(3);
        controls.append(new QLabel(QStringLiteral("Metronom:"), &stripPanel));
        auto* slider = new QSlider(Qt::Horizontal, &stripPanel);
        slider->setMinimumWidth(70);
        controls.append(slider);
        for (QWidget* control : controls)
            strip->addWidget(control);
        strip->addStretch(1);
        for (int i = 0; i < 10; ++i) {
            auto* button = new QToolButton(&stripPanel);
            button->setFixedSize(24, 24);
            strip->addWidget(button);
            controls.append(button);
        }
        layout->addWidget(&stripPanel);
    }
    // Activating the layouts sets geometries at once instead of waiting for the event loop. The
    // page goes first because it decides the strip panel's size.
    void showAt(int width) {
        page.resize(width, 300);
        page.show();
        page.layout()->activate();
        stripPanel.layout()->activate();
    }
    QWidget page;
    QWidget stripPanel{&page};
    QList<QWidget*> controls;
};

} // namespace

// At every width each control must get its size hint raised to its minimum (the slider's 70), lie
// within the strip panel and overlap no earlier control.
TEST(WrappingStripLayout, ControlsKeepTheirSizeAndNeverOverlapAtAnyWidth) {
    for (const int width : {900, 400, 200, 120}) {
        StripPage page;
        page.showAt(width);
        for (int i = 0; i < page.controls.size(); ++i) {
            const QRect place = page.controls[i]->geometry();
            const QSize wanted =
                page.controls[i]->sizeHint().expandedTo(page.controls[i]->minimumSize());
            EXPECT_EQ(place.size(), wanted) << "width " << width << ", control " << i;
            EXPECT_TRUE(page.stripPanel.rect().contains(place)) << "width " << width << ", " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(place.intersects(page.controls[j]->geometry()))
                    << "width " << width << ", controls " << j << " and " << i;
        }
    }
}

// The last button's right edge is the panel's last pixel minus the right margin of 2, so the
// stretch pushes the buttons to the right end.
TEST(WrappingStripLayout, OneRowWhenWideWithTheButtonsAtTheRightEnd) {
    StripPage wide;
    wide.showAt(900);
    const int rowTop = wide.controls.last()->geometry().top();
    for (QWidget* button : wide.controls.mid(2))
        EXPECT_EQ(button->geometry().top(), rowTop);
    EXPECT_EQ(wide.controls.last()->geometry().right(), wide.stripPanel.width() - 1 - 2);

    StripPage narrow;
    narrow.showAt(200);
    // Wrapped rows make the strip taller; the page above gives way.
    EXPECT_GT(narrow.stripPanel.height(), wide.stripPanel.height() * 2);
    // At 200 pixels the last button sits on a lower row than the label.
    EXPECT_GT(narrow.controls.last()->geometry().top(), narrow.controls.first()->geometry().top());
}
