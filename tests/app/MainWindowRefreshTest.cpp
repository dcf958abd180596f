// The song view in the main window: the selected song rendered, the capo command for one
// render, the song's own look and its missing-look notice, in two looks (screenshots).
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

TEST_F(MainWindowTest, TheSelectedSongIsRenderedWithItsCapoAndLook) {
    start();
    window->resize(1280, 800);
    StringTable table = window->songTable();
    table.setCell(column(SongColumn::Capo), 3, "2");
    table.setCell(column(SongColumn::Vzhled), 4, "NoSuchLook");
    window->setSongTable(table);

    ui().AdvStringGrid1->selectGridRow(3, true);
    QString shown = ui().RxRichEdit1->toPlainText();
    EXPECT_TRUE(shown.contains("Kapondastr na 2. pražci.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\tF\tC")); // G and D7 shown two semitones lower
    EXPECT_TRUE(window->speedButton(35)->isEnabled());
    EXPECT_TRUE(ui().ComboBox2->styleSheet().contains("#ff0000"));
    screenshot("song-view-capo");

    // The temporary capo command: one render as written, then the capo again.
    window->speedButton(35)->click();
    shown = ui().RxRichEdit1->toPlainText();
    EXPECT_FALSE(shown.contains("Kapondastr"));
    EXPECT_TRUE(shown.contains("\tG\tD7"));
    window->Refresh();
    EXPECT_TRUE(ui().RxRichEdit1->toPlainText().contains("\tF\tC"));

    // A song naming a missing look: the current look, the notice in red.
    ui().AdvStringGrid1->selectGridRow(4, true);
    EXPECT_EQ(window->statusText(), NM(100001626));
    EXPECT_TRUE(ui().statusLabel->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(ui().ComboBox7->isEnabled());

    // The dark look: its background behind the song.
    ui().AdvStringGrid1->selectGridRow(1, true);
    // The first run writes the built-in dark look as the third look file.
    int dark = -1;
    for (int i = 0; i < ui().ComboBox7->count(); ++i)
        if (ui().ComboBox7->itemText(i).endsWith('3'))
            dark = i;
    ASSERT_GE(dark, 0);
    ui().ComboBox7->activated(dark);
    EXPECT_LT(ui().RxRichEdit1->background().lightness(), 100);
    screenshot("song-view-dark-look");
}
