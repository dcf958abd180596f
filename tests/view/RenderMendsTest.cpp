// Faults of song data that must not hurt rendering: unchecked capo and rating values (read by
// SongValues, whose cases are in SongValuesTest), reserved marker strings, unclosed tags, looping
// replacements and pictures outside their folder.
#include "RenderFixture.h"
#include "view/RenderSources.h"
#include "view/SongLines.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

class RenderMends : public RenderFixture {};

TEST(SongTextLines, EveryKindOfLineBreakEndsALine) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},         // a final line break ends the last line
        {"a\r\n\r\n", {"a", ""}}, // an empty last line stays
        {"", {""}},
        {"\n\r", {"", ""}}, // LF then CR: two breaks, not one
    };
    for (const auto& c : cases)
        EXPECT_EQ(songTextLines(c.text), c.lines) << c.text.toStdString();
}

TEST_F(RenderMends, HugeCapoAndRatingRenderAsNumbersInRange) {
    setCell(SongColumn::Capo, "2000000000"); // 2000000000 mod 12 = 8
    setCell(SongColumn::Evaluation, "1000000");
    render({"", "<Capo>", "[C]la"});
    EXPECT_TRUE(result.capoApplied);
    EXPECT_EQ(blocks()[1], "Kapondastr na 8. pražci.");
    EXPECT_EQ(blocks()[2], "\tE"); // C eight semitones down
    EXPECT_FALSE(result.document->toPlainText().contains(QChar::ObjectReplacementCharacter));
}

TEST_F(RenderMends, ReservedMarkersInTheSongAreRemoved) {
    setCell(SongColumn::Name, "Na~~zev");
    setCell(SongColumn::Artist, "DefaultZobrazeniAkordu");
    // Removing one marker may join another ("~.~~.~" leaves "~..~"): both go.
    render({"", "la ~..~ li", "~.~~.~<$$>lo", QString("a") + QChar(12) + "b"}, true);
    EXPECT_EQ(blocks(), QStringList({"Nazev", "", "", "la  li", "lo", "ab", ""}));
    // No line was taken for a chord line.
    EXPECT_TRUE(result.chordLines.isEmpty());
}

TEST_F(RenderMends, UnclosedTagsArePlainText) {
    render({"", "<Hide:tajné", "la la", "[G]li"});
    EXPECT_EQ(blocks(), QStringList({"", "<Hide:tajné", "la la", "\tG", "li", ""}));
    // Other openings without ">" stay visible up to their cleaning.
    render({"", "<Note1:pozor", "la"});
    EXPECT_EQ(blocks(), QStringList({"", "pozor", "la", ""}));
}

TEST_F(RenderMends, ReplacementsContainingTheirSearchedTextEnd) {
    setValue("Promenna01", "$VAR01$VAR01");
    setValue("TextProKap", "<Capo> $cislokap <Capo>");
    setValue("TextProTon", "<OriginalMP3Key> $origtonina");
    setValue("BarvaJmeno1", "---ColorName1---");
    setCell(SongColumn::Capo, "2");
    setCell(SongColumn::TonalityMP3, "D");
    render({"", "$VAR01", "<Capo>", "<OriginalMP3Key>", "---ColorName1---"});
    EXPECT_EQ(blocks()[1], "$VAR01$VAR01");
    EXPECT_EQ(blocks()[2], " 2 ");
    EXPECT_EQ(blocks()[3], " D");
    EXPECT_EQ(blocks()[4], "---ColorName1---");
}

TEST_F(RenderMends, PicturesOnlyFromTheImageFolder) {
    QTemporaryDir program;
    QDir(program.path()).mkpath("IMAGE/band");
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(program.filePath("IMAGE/band/photo.jpg"), "JPEG"));
    ASSERT_TRUE(picture.save(program.filePath("secret.jpg"), "JPEG"));
    const ImageFolderPictures pictures(program.path());
    input.songPictures = &pictures;
    setValue("Centrovani7", "2");

    render({"", "<Picture:band\\photo.jpg>", "la"});
    EXPECT_TRUE(result.notices.isEmpty());
    EXPECT_EQ(blocks()[1], QString(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(block(1).blockFormat().alignment(), Qt::AlignHCenter);

    for (const QString& path : QStringList{"../secret.jpg", "band/../../secret.jpg",
                                           program.filePath("secret.jpg"), "missing.jpg"}) {
        render({"", "<Picture:" + path + ">", "la"});
        EXPECT_EQ(blocks()[1], "") << path.toStdString();
        EXPECT_EQ(result.statusText(), pictures.fullPath(path) + " " + NM(100001188));
    }
    // Pictures switched off: the tag disappears without a notice.
    setCheck(9, false);
    render({"", "<Picture:missing.jpg>", "la"});
    EXPECT_EQ(blocks()[1], "");
    EXPECT_TRUE(result.notices.isEmpty());
}
