// `Vzhled_NastaveniStranky`: the page-setup dialog opens on the look's page; a confirmed page
// is written to the look file and rendered, a cancelled or unusable one changes nothing.
#include "print/PageSetupCommand.h"

#include "PrintFixture.h"
#include "print/PageSetup.h"
#include "settings/Cipher.h"
#include "settings/Look.h"
#include "settings/LookFile.h"
#include "settings/LookOwner.h"
#include "settings/ProtectedIni.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QPageLayout>
#include <QSizeF>

namespace {

// Hands the command a look held in memory and counts each lookChanged call in renders, so a test
// can tell whether a confirmed page was applied.
class Owner : public LookOwner {
public:
    Look& look() override { return current; }
    QString lookFile() const override { return "Book.zp"; }
    void lookChanged() override { ++renders; }
    Look current;
    int renders = 0;
};

class PageSetupCommand : public ::testing::Test {
protected:
    PageSetupCommand() {
        QDir().mkpath(folder.path("LYRAVOX"));
        // The look file is written encrypted with the settings password and holds only its section
        // and check key, so a margin read back from it is the default 1000.
        EXPECT_TRUE(CryptFile(Cipher::settingsPassword(), LookFile::path("Book.zp"),
                              "[Zpevnik]\r\nKontrolaSouboru=FileOK\r\n"));
        // The in-memory left margin of 1500 differs from the file's 1000, so the tests can tell
        // the owner's look from the stored one; the dialog is offered 15.0 mm from it.
        owner.current.setNumber("OkrajLeva", 1500);
    }
    // The look as its file now holds it.
    Look stored() const {
        Look look;
        // A read that succeeds gives an empty message; any other text fails the test.
        EXPECT_EQ(NactiVzhled(look, "Book.zp"), QString());
        return look;
    }
    static QPageLayout layout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                              const QMarginsF& mm) {
        QPageLayout chosen(QPageSize(paper), orientation, QMarginsF(), QPageLayout::Millimeter);
        // Qt clamps margins to the page's minimum margins only in standard mode, so the mode is
        // switched before the margins are set.
        chosen.setMode(QPageLayout::FullPageMode);
        chosen.setMargins(mm);
        return chosen;
    }

    TempProgramFolder folder;
    EnglishTexts texts;
    ScriptedDialogs dialogs;
    Owner owner;
};

} // namespace

TEST_F(PageSetupCommand, OpensOnTheLookAndStoresTheConfirmedPage) {
    // Cancelled: nothing written, nothing rendered.
    EXPECT_FALSE(Vzhled_NastaveniStranky(owner));
    ASSERT_EQ(dialogs.pageSetupOffered.size(), 1);
    EXPECT_EQ(dialogs.chooserTitles.value(0), "Page setup");
    const QPageLayout offered = dialogs.pageSetupOffered[0];
    EXPECT_EQ(offered.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(offered.orientation(), QPageLayout::Portrait);
    EXPECT_DOUBLE_EQ(offered.margins(QPageLayout::Millimeter).left(), 15.0);
    EXPECT_EQ(owner.renders, 0);
    EXPECT_EQ(stored().number("OkrajLeva"), 1000); // the file's default, untouched

    // Margins are given as left, top, right, bottom in mm and stored in hundredths: 20 → 2000, 5 →
    // 500, 12.5 → 1250, 7 → 700.
    dialogs.pageLayouts.enqueue(layout(QPageSize::A5, QPageLayout::Landscape, {20, 5, 12.5, 7}));
    EXPECT_TRUE(Vzhled_NastaveniStranky(owner));
    EXPECT_EQ(owner.renders, 1);
    const Look look = stored();
    EXPECT_EQ(look.number("OkrajLeva"), 2000);
    EXPECT_EQ(look.number("OkrajHorni"), 500);
    EXPECT_EQ(look.number("OkrajPrava"), 1250);
    EXPECT_EQ(look.number("OkrajDolni"), 700);
    EXPECT_EQ(look.number("Orientace"), 2);
    EXPECT_EQ(look.number("PageSize"), 11); // the paper code of A5
    const PageSetup setup = PageSetup::fromLook(owner.current);
    EXPECT_EQ(setup.width, 21000); // A5 turned: 210 × 148 mm
    EXPECT_EQ(setup.height, 14800);
}

TEST_F(PageSetupCommand, UnusablePagesAreRefusedWithAMessage) {
    // A paper without a paper code, and margins that leave no room for text.
    QPageLayout custom(QPageSize(QSizeF(100, 333), QPageSize::Millimeter, "Odd"),
                       QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    dialogs.pageLayouts.enqueue(custom);
    // A4 is 210 mm wide, and 110 + 110 mm of side margins leave no width for text.
    dialogs.pageLayouts.enqueue(layout(QPageSize::A4, QPageLayout::Portrait, {110, 10, 110, 10}));
    const QStringList expected{
        "This paper size cannot be stored in a look. Choose a standard paper size.",
        "The margins, header and footer leave no room for text on the page."};
    // Each call takes the next queued layout, so the messages must come in the order the layouts
    // were queued.
    for (const QString& message : expected) {
        EXPECT_FALSE(Vzhled_NastaveniStranky(owner));
        EXPECT_EQ(dialogs.lastText(), message);
    }
    EXPECT_EQ(owner.renders, 0);
    EXPECT_EQ(owner.current.number("OkrajLeva"), 1500);
    EXPECT_EQ(owner.current.number("PageSize"), 9);
    EXPECT_EQ(stored().number("OkrajLeva"), 1000);
}
