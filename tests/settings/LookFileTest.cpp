// Loading and saving look files: every key, read defaults, resets and repairs.
#include "LookFixture.h"
#include "settings/IniDocument.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"

#include <QFileInfo>

namespace {

// A stored value different from the key's read default, of the key's kind.
QString otherValue(const LookKeys::Key& key, int i) {
    // Each kind gets a value derived from i: i = 5 gives the font text Font5,5,35,8,5, and i = 1
    // gives the colour $00001003, since 4099 is 1003 in hex, padded to six digits.
    switch (key.kind) {
    case LookKeys::Kind::Font:
        return QStringLiteral("Font%1,%2,%3,%4,%5")
            .arg(i)
            .arg(i % 256)
            .arg(i * 7)
            .arg(i + 3)
            .arg(i % 16);
    case LookKeys::Kind::Color:
        return QStringLiteral("$00%1").arg(i * 4099, 6, 16, QLatin1Char('0')).toUpper();
    case LookKeys::Kind::Flag:
        return key.readDefault == "1" ? "0" : "1";
    case LookKeys::Kind::Number:
        // A number takes its max, or its min when the read default already is the max, so it
        // differs from the default.
        return QString::number(key.readDefault.toInt() == key.max ? key.min : key.max);
    case LookKeys::Kind::Text:
        // A maxLength of 0 is treated as no limit here, and the text is cut at 99 characters.
        return QString::fromUtf8("Šňůra %1").arg(i).left(key.maxLength ? key.maxLength : 99);
    case LookKeys::Kind::Char:
        return QStringLiteral("Mezera");
    }
    return {};
}

class LookFileTest : public LookFixture {};

} // namespace

TEST_F(LookFileTest, EveryKeyRoundTripsThroughALookFile) {
    // The file must exist first, because saving to a missing look fails, as
    // AMissingLookChangesNothing checks.
    writeLook("A.zp", "[Zpevnik]\r\nKontrolaSouboru=FileOK\r\n");
    Look look;
    int i = 1;
    for (const auto& key : LookKeys::all())
        look.setValue(key.name, otherValue(key, i++));
    ASSERT_TRUE(UlozVzhled(look, "A.zp"));

    Look loaded;
    EXPECT_EQ(NactiVzhled(loaded, "A.zp"), QString());
    i = 1;
    for (const auto& key : LookKeys::all()) {
        EXPECT_EQ(loaded.value(key.name), otherValue(key, i++)) << key.name.toStdString();
        // Each loaded value must also differ from a fresh look, so a key the loader skipped cannot
        // pass by keeping its default.
        EXPECT_NE(loaded.value(key.name), Look().value(key.name)) << key.name.toStdString();
    }
    // The marker is the last line of the section.
    const auto ini =
        IniDocument::parse(*DeCryptFile(Cipher::settingsPassword(), LookFile::path("A.zp")));
    // One line per key plus the marker, so no key is written twice.
    EXPECT_EQ(ini.keys("Zpevnik").size(), LookKeys::all().size() + 1);
    EXPECT_EQ(ini.keys("Zpevnik").last(), "KontrolaSouboru");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(LookFileTest, MissingKeysTakeReadDefaultsAndFontsStay) {
    writeLook("A.zp", "[Zpevnik]\r\nKontrolaSouboru=FileOK\r\nFont3=Verdana,,,14,\r\nCheck1=0\r\n"
                      "Znak=Mezera\r\nCentrovani2=7\r\nColor2Color=nonsense\r\n");
    Look look;
    // Values set before loading show which ones the file overrides and which survive when the file
    // lacks the key.
    look.setFont("Font3", {"Times", 1, 255, 11, 2});
    look.setFont("Font5", {"Courier", 1, 0, 8, 0});
    look.setFlag("Check14", true);
    ASSERT_EQ(NactiVzhled(look, "A.zp"), QString());
    // Empty font fields keep the in-memory values: Times,1,255,11,2 read with Verdana,,,14, gives
    // Verdana,1,255,14,2.
    EXPECT_EQ(look.font("Font3"), (LookFont{"Verdana", 1, 255, 14, 2}));
    // Font5 is absent from the file and keeps its in-memory value, unlike Check14, which falls
    // back to its read default.
    EXPECT_EQ(look.font("Font5"), (LookFont{"Courier", 1, 0, 8, 0}));
    EXPECT_FALSE(look.flag("Check1"));
    EXPECT_FALSE(look.flag("Check14")); // read default off
    EXPECT_EQ(look.text("Znak"), " ");
    EXPECT_EQ(look.number("Centrovani2"), 2); // kept within the list
    EXPECT_EQ(look.color("Color2Color"), Colors::White);
    // These keys are absent from the file and take their read defaults.
    EXPECT_EQ(look.number("DeleniObrazkuPo"), 9);
    EXPECT_EQ(look.number("ZpusobVlozeniObr"), 1);
    EXPECT_EQ(look.text("ObsahText"), QString::fromUtf8("Obsah písní:"));
    EXPECT_EQ(look.text("BarvaJmeno3"), "Color3");
}

TEST_F(LookFileTest, ZnakStoresABlankAsMezeraAndEmptyAsEmpty) {
    Look look;
    for (const char* shown : {" ", "", ":"}) {
        look.setText("Znak", shown);
        // Only a single blank is stored as Mezera; the empty text and other characters are stored
        // as they are, and text gives each one back unchanged.
        EXPECT_EQ(look.value("Znak"), QString(shown) == " " ? "Mezera" : shown);
        EXPECT_EQ(look.text("Znak"), shown);
    }
}

TEST_F(LookFileTest, DisplayResetSetsTheResetValues) {
    Look look;
    // Every key first gets a non-default value, so a key the reset leaves alone keeps it.
    for (const auto& key : LookKeys::all())
        look.setValue(key.name, otherValue(key, 3));
    look.reset(LookKeys::ResetBy::DisplaySettings);
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"Check14", "1"},          {"Check20", "1"},
                 {"Check2", "0"},           {"Check21", "0"},
                 {"ZpusobVlozeniObr", "0"}, {"DeleniObrazkuPo", "9"},
                 {"HodnoceniPlace", "2"},   {"Index", "0"},
                 {"AutoSlovo2", ""},        {"Znak", "."}};
    for (const auto& c : cases)
        EXPECT_EQ(look.value(c.key), c.value) << c.key;
    // The reset sentences are Czech because the fixture installs the Czech table.
    EXPECT_EQ(look.text("TextProKap"), QString::fromUtf8("Kapondastr na $cislokap. pražci."));
    EXPECT_EQ(look.text("TextProTon"), QString::fromUtf8("Originál od $origtonina"));
    // Keys of other windows stay.
    EXPECT_EQ(look.value("Centrovani1"), otherValue(*LookKeys::find("Centrovani1"), 3));
    EXPECT_EQ(look.value("Check17"), otherValue(*LookKeys::find("Check17"), 3));
    // The alignment reset sets all ten alignment keys to 0.
    look.reset(LookKeys::ResetBy::Alignment);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(look.number(LookKeys::alignment(n)), 0);
}

TEST_F(LookFileTest, AFileWithoutMarkerIsRepairedFromTheLookInMemory) {
    // The marker reads File instead of FileOK, so this file lacks the marker the loader expects.
    writeLook("Broken.zp", "[Zpevnik]\r\nFont1=Verdana,1,0,30,0\r\nKontrolaSouboru=File\r\n");
    writeLook("Other.zp", "[Zpevnik]\r\nKontrolaSouboru=FileOK\r\n");
    const QByteArray other = bytesOf(LookFile::path("Other.zp"));
    Look look;
    look.setFont("Font1", {"Georgia", 1, 0, 12, 0});
    // The load returns no error text, even though the file's Font1 of Verdana 30 never reaches the
    // look.
    EXPECT_EQ(NactiVzhled(look, "Broken.zp"), QString());
    EXPECT_EQ(look.font("Font1").name, "Georgia"); // the repair wrote the look in memory
    const auto repaired =
        IniDocument::parse(*DeCryptFile(Cipher::settingsPassword(), LookFile::path("Broken.zp")));
    EXPECT_EQ(repaired.value("Zpevnik", "KontrolaSouboru"), "FileOK");
    EXPECT_EQ(repaired.keys("Zpevnik").size(), LookKeys::all().size() + 1);
    EXPECT_EQ(bytesOf(LookFile::path("Other.zp")), other);
}

TEST_F(LookFileTest, AMissingLookChangesNothing) {
    Look look;
    look.setNumber("Index", 40);
    const Look before = look;
    EXPECT_EQ(NactiVzhled(look, "Nope.zp"), NM(100001626));
    // Guards the check above: a successful load returns an empty string, so an empty message would
    // make the failure look like success.
    EXPECT_FALSE(NM(100001626).isEmpty());
    EXPECT_EQ(look, before);
    EXPECT_FALSE(UlozVzhled(look, "Nope.zp"));
    EXPECT_FALSE(QFileInfo::exists(LookFile::path("Nope.zp")));
    EXPECT_EQ(dialogs.shown.size(), 1); // one file-not-found message
}

TEST_F(LookFileTest, PageLayoutFollowsMarginsPaperAndOrientation) {
    Look look;
    // The stored margins are a hundred times the layout's margins: 1500 and 500 give 15.0 and 5.0,
    // and right 9 and bottom 10 are stored as 900 and 1000.
    look.setNumber("OkrajLeva", 1500);
    look.setNumber("OkrajHorni", 500);
    // Orientace 2 gives landscape; Letter and portrait are written back as PageSize 1 and
    // Orientace 1.
    look.setNumber("Orientace", 2);
    look.setNumber("PageSize", 11); // A5
    QPageLayout layout = look.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(layout.margins().left(), 15.0);
    EXPECT_DOUBLE_EQ(layout.margins().top(), 5.0);
    layout.setPageSize(QPageSize(QPageSize::Letter));
    layout.setOrientation(QPageLayout::Portrait);
    layout.setMargins(QMarginsF(7, 8, 9, 10));
    look.setPageLayout(layout);
    EXPECT_EQ(look.number("PageSize"), 1);
    EXPECT_EQ(look.number("Orientace"), 1);
    EXPECT_EQ(look.number("OkrajPrava"), 900);
    EXPECT_EQ(look.number("OkrajDolni"), 1000);
}

TEST_F(LookFileTest, FontsInTheSettingsSectionsRoundTrip) {
    const QString settings = SettingsFile::path();
    const LookFont font{"Georgia", 238, 255, 13, 3};
    // SaveFont2 and LoadFont2 agree on where FontEditor's font goes, while LoadFont with the same
    // name reads nothing and leaves a default LookFont.
    SaveFont2(settings, "FontEditor", font);
    LookFont back;
    LoadFont2(settings, "FontEditor", back);
    EXPECT_EQ(back, font);
    LookFont untouched;
    LoadFont(settings, "FontEditor", untouched); // other section: nothing read
    EXPECT_EQ(untouched, LookFont());
}
