/*
 * Tests restoring and storing the main window's layout. The rectangle is fitted onto the screen,
 * panel and column widths come from numbered keys in the settings file, and defaults apply where
 * nothing usable is stored. FakeWindow reports a fixed 1920x1080 screen and records what
 * NactiRozmeryOkna and UlozRozmeryOkna set. Each test starts from a freshly checked settings file.
 */
#include "settings/WindowGeometry.h"

#include "settings/Cipher.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class FakeWindow : public WindowLayoutHost {
public:
    bool isMaximized() const override { return maximized; }
    void maximize() override { maximized = true; }
    QRect windowRect() const override { return rect; }
    void setWindowRect(const QRect& r) override { rect = r; }
    QSize screenSize() const override { return {1920, 1080}; }
    int panelWidth(Panel p) const override { return panels.value(p); }
    void setPanelWidth(Panel p, int w) override { panels[p] = w; }
    // Song-list widths are 10 plus the column while all columns are shown and 0 otherwise, so a
    // stored 17 proves the widths were read after showing them.
    int songListColumnWidth(int c) const override { return allShown ? 10 + c : 0; }
    int playlistColumnWidth(int c) const override { return 200 + c; }
    void showAllSongListColumns() override { allShown = true; }
    void hideChosenSongListColumns() override { allShown = false; }

    bool maximized = false;
    bool allShown = false;
    QRect rect;
    QMap<Panel, int> panels;
};

class WindowGeometryTest : public ::testing::Test {
protected:
    // KontrolaNastaveni creates the default settings file, so reads fall back to its values.
    void SetUp() override { ASSERT_TRUE(KontrolaNastaveni(settings)); }
    void set(const char* key, int v) { WriteIntegerC(settings, "Nastaveni", key, v); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    QString settings = SettingsFile::path();
    FakeWindow window;
};

} // namespace

TEST(WindowGeometryFit, StoredRectangleIsFittedOntoTheScreen) {
    const QSize screen(1920, 1080);
    // Top 5000 lies below the 1080-high screen and moves to 0; a 3000-wide rectangle starting at
    // 2000 is cut to 1920 wide and moved to left 0, and its height 2000 is cut to 1080.
    EXPECT_EQ(WindowGeometry::fittedToScreen({10, 5000, 800, 600}, screen), QRect(10, 0, 800, 600));
    EXPECT_EQ(WindowGeometry::fittedToScreen({2000, 10, 3000, 2000}, screen),
              QRect(0, 10, 1920, 1080));
    EXPECT_EQ(WindowGeometry::fittedToScreen({1920, 1080, 100, 100}, screen),
              QRect(1920, 1080, 100, 100)); // only beyond the edge is corrected
}

TEST_F(WindowGeometryTest, WithoutRememberingTheWindowIsMaximised) {
    set("VelikostiPanel22W", 500);
    // PamatovatRozvrzeniOken is not set, so the stored panel width is ignored and the window is
    // maximised.
    NactiRozmeryOkna(settings, window);
    EXPECT_TRUE(window.maximized);
    EXPECT_TRUE(window.panels.isEmpty()); // design widths stay
}

TEST_F(WindowGeometryTest, RestoresAndStoresGeometryAndPanels) {
    WriteBoolC(settings, "Nastaveni", "PamatovatRozvrzeniOken", true);
    WriteBoolC(settings, "Nastaveni", "Maximalizovany", false);
    set("VelikostiForm1Top", 5000);
    set("VelikostiForm1Left", 30);
    set("VelikostiForm1W", 3000);
    set("VelikostiForm1H", 700);
    set("VelikostiPanel5W", 222);
    // Top 5000 becomes 0 and width 3000 becomes 1920, while left 30 and height 700 stay;
    // VelikostiPanel5W feeds SongListPanel, and LeftArea, with no stored width, gets 350.
    NactiRozmeryOkna(settings, window);
    EXPECT_FALSE(window.maximized);
    EXPECT_EQ(window.rect, QRect(30, 0, 1920, 700));
    EXPECT_EQ(window.panels.value(WindowLayoutHost::SongListPanel), 222);
    EXPECT_EQ(window.panels.value(WindowLayoutHost::LeftArea), 350);

    window.rect = QRect(11, 12, 1013, 714);
    window.panels[WindowLayoutHost::PlaylistPanel] = 99;
    UlozRozmeryOkna(settings, window);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "VelikostiForm1Left", 0), 11);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "VelikostiForm1H", 0), 714);
    // The playlist panel's width is stored under VelikostiPanel21W.
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "VelikostiPanel21W", 0), 99);
    EXPECT_FALSE(ReadBoolC(settings, "Nastaveni", "Maximalizovany", true));
    // Hidden columns are shown while their widths are stored, then hidden again.
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcu07", 0), 17);
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "UlozeniSirkySloupcuPlay07", 0), 207);
    // The columns chosen as hidden are hidden again after their widths are stored.
    EXPECT_FALSE(window.allShown);

    window.maximized = true;
    window.rect = QRect(0, 0, 1, 1);
    UlozRozmeryOkna(settings, window);
    // While the window is maximised the rectangle is not stored, so the earlier height stays.
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "VelikostiForm1H", 0), 714); // kept
}

TEST_F(WindowGeometryTest, ColumnWidthsFallBackToDefaults) {
    struct Case {
        int column;
        int stored; // -999: not stored
        int expected;
    } cases[] = {
        {0, -999, 40}, {2, -999, 100}, {5, -999, 80}, {7, -999, 60}, {9, -999, 60}, {16, -999, 80},
        {1, 0, 100},   {4, -5, 80},    {3, 150, 150}, {8, 300, 0},   {17, 300, 0},  {18, 300, 0},
    };
    for (const Case& c : cases) {
        // Keys use the column as two digits, so column 3 gives UlozeniSirkySloupcu03. Zero or
        // negative stored widths fall back to the default, and columns 8, 17 and 18 give 0 even
        // with 300 stored.
        if (c.stored != -999)
            set(qPrintable(QString("UlozeniSirkySloupcu%1").arg(c.column, 2, 10, QChar('0'))),
                c.stored);
        EXPECT_EQ(WindowGeometry::songListColumnWidth(settings, c.column), c.expected) << c.column;
    }
    set("UlozeniSirkySloupcuPlay03", 500);
    // Playlist column 3 gives 0 despite a stored 500; columns 5 and 7 fall back to 30 and 70.
    EXPECT_EQ(WindowGeometry::playlistColumnWidth(settings, 3), 0);
    EXPECT_EQ(WindowGeometry::playlistColumnWidth(settings, 5), 30);
    EXPECT_EQ(WindowGeometry::playlistColumnWidth(settings, 7), 70);
}
