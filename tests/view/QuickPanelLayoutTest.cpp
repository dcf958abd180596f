// The quick panel's strip: which buttons a panel width shows, the panel's place on the song
// page, and the table of picture buttons.
#include "view/QuickPanelLayout.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace QuickPanelLayout;

// Each pair of widths sits on both sides of one threshold: 340 adds Lists, 490 adds Mp3, Columns
// and TimeLabel, 585 adds Zoom, 740 adds Scrolling and Tools, 800 adds Karaoke and 890 adds
// KeyList. FullScreenGroup is shown at every width, even 0.
TEST(QuickPanelLayout, WidthTableShowsTheGroupsTheWidthAllows) {
    const unsigned all = Lists | Mp3 | Columns | Zoom | Scrolling | Tools | FullScreenGroup |
                         Karaoke | KeyList | TimeLabel;
    struct Case {
        int width;
        unsigned shown;
    } cases[] = {
        {0, FullScreenGroup},
        {339, FullScreenGroup},
        {340, Lists | FullScreenGroup},
        {489, Lists | FullScreenGroup},
        {490, Lists | Mp3 | Columns | FullScreenGroup | TimeLabel},
        // A preview 600 px wide gives a panel of 555 px.
        {600 - 45, Lists | Mp3 | Columns | FullScreenGroup | TimeLabel},
        {584, Lists | Mp3 | Columns | FullScreenGroup | TimeLabel},
        {585, Lists | Mp3 | Columns | Zoom | FullScreenGroup | TimeLabel},
        {739, Lists | Mp3 | Columns | Zoom | FullScreenGroup | TimeLabel},
        {740, all & ~(Karaoke | KeyList)},
        {799, all & ~(Karaoke | KeyList)},
        {800, all & ~KeyList},
        {889, all & ~KeyList},
        {890, all},
        {3000, all},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownGroups(c.width), c.shown) << c.width;
}

TEST(QuickPanelLayout, PanelSitsAboveThePageBottomAndIsNeverNegative) {
    // The panel is the page width less 45 wide, so 600 gives 555. A page 30 wide would give -15,
    // which is held at 0, and the short page puts the panel at y 0 rather than above it.
    EXPECT_EQ(panelGeometry(QSize(600, 700)), QRect(15, 530, 555, PanelHeight));
    EXPECT_EQ(panelGeometry(QSize(30, 100)), QRect(15, 0, 0, PanelHeight));
}

TEST(QuickPanelLayout, TwentyOneButtonsEachWithItsOwnPictureAndPlace) {
    QSet<int> icons;
    QSet<QPair<int, int>> places;
    for (const Button& b : buttons()) {
        icons.insert(b.icon);
        places.insert({b.offset, b.top});
        // Buttons sit on one of two rows, at top 20 or 70; only the full screen button may sit
        // elsewhere.
        EXPECT_TRUE(b.top == 20 || b.top == 70 || b.command == Command::FullScreen);
    }
    // No two buttons share an icon or a place.
    EXPECT_EQ(icons.size(), ButtonCount);
    EXPECT_EQ(*std::max_element(icons.cbegin(), icons.cend()), 20);
    EXPECT_EQ(places.size(), ButtonCount);
    // The key list has 13 entries, beginning with a single space.
    EXPECT_EQ(keyItems().size(), 13);
    EXPECT_EQ(keyItems().first(), " ");
    EXPECT_EQ(keyItems().last(), "H/B");
}
