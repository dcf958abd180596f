// The steps of rendering a song: heading, switches of the look, tags and their styles, capo,
// rating, page breaks and notices.
#include "RenderFixture.h"
#include "platform/RichText.h"
#include "songtext/ChordNames.h"
#include "view/DocumentExport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextImageFormat>

class SongRenderer : public RenderFixture {
protected:
    // The images of a block.
    int imagesIn(int blockNumber) const {
        int count = 0;
        for (auto it = block(blockNumber).begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                count += it.fragment().length();
        return count;
    }
    // Walks every block of the last rendered document, so a render must have run first and set
    // result.document.
    int imagesInDocument() const {
        int count = 0;
        for (int b = 0; b < result.document->blockCount(); ++b)
            count += imagesIn(b);
        return count;
    }
};

// The table crosses batch mode, the heading argument of render and check 26; the fourth case shows
// that batch output carries the name and artist lines even when the heading argument is false, and
// the name line then ends with "~~".
TEST_F(SongRenderer, HeadingOnScreenAndInBatch) {
    struct Case {
        bool batch;
        bool heading;
        bool sameLine;
        QStringList first;
    };
    const QList<Case> cases{
        {false, true, false, {"Song", "Band", "", "la", ""}},
        {false, true, true, {"Song - Band", "", "la", ""}},
        {false, false, false, {"", "la", ""}},
        {true, false, false, {"Song~~", "Band", "", "la", ""}},
        {true, true, true, {"Song - Band~~", "", "la", ""}},
    };
    // Fixture state carries over between iterations, so each case sets batch and check 26 again
    // before it renders.
    for (const Case& c : cases) {
        input.batch = c.batch;
        setCheck(26, c.sameLine);
        render({"", "la"}, c.heading);
        // The three flags are streamed so that a failing comparison names its case.
        EXPECT_EQ(blocks(), c.first) << c.batch << c.heading << c.sameLine;
    }
    // The song name in its font, centred by the look, the first letter in its own font.
    setCheck(26, false);
    // The last table case left batch on and check 26 on, so both are reset here; the font checks
    // then see the screen layout with the name and the artist on separate lines.
    input.batch = false;
    setValue("Centrovani1", "2");
    setCell(SongColumn::Name, "Chata");
    render({"", "la"}, true);
    EXPECT_EQ(block(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(0, 0).font().family(), lookFont(11).family()); // "Ch" in Font11
    EXPECT_EQ(formatAt(0, 1).font().family(), lookFont(11).family());
    // Position 2 is "a", the first character after the two-letter initial, so it must fall back to
    // the size of font 3.
    EXPECT_EQ(formatAt(0, 2).font().pointSize(), lookFont(3).pointSize());
    // Block 1 is the artist line, as in the first table case, and only its italics are compared
    // with font 4.
    EXPECT_EQ(formatAt(1, 0).font().italic(), lookFont(4).italic());
}

// In every case the song's text starts with an empty line, and the expected output starts and ends
// with an empty block; chord lines show a tab before each chord name.
TEST_F(SongRenderer, SwitchesOfTheLook) {
    struct Case {
        QString name;
        QList<QPair<int, bool>> checks;
        QStringList text;
        QStringList shown;
    };
    const QList<Case> cases{
        {"chords above", {}, {"", "[G]lala [C{2}]la"}, {"", "\tG\tC{2}", "lala la", ""}},
        {"no chords: lines for chords stay empty",
         {{10, false}},
         {"", "[G]la [C]la"},
         {"", "", "la la", ""}},
        {"brackets kept", {{11, true}}, {"", "[G]la"}, {"", "\t[G]", "la", ""}},
        {"chord index removed", {{30, true}}, {"", "[C{2}]la"}, {"", "\tC", "la", ""}},
        {"chords inline", {{2, true}}, {"", "[G]la [C]la"}, {"", "Gla Cla", ""}},
        {"lines hidden", {{15, false}}, {"", "la ____ la"}, {"", "la  la", ""}},
        {"lines shown", {}, {"", "la __ la"}, {"", "la __ la", ""}},
        {"note hidden, its line goes", {{6, false}}, {"", "<Note1:pozor>", "la"}, {"", "la", ""}},
        {"note 2 shown", {}, {"", "<Note2:pozor>", "la"}, {"", "pozor", "la", ""}},
        {"tablature over lines hidden",
         {{8, false}},
         {"", "<Tab:e|--0--", "h|--1-->", "la"},
         {"", "la", ""}},
        {"label hidden", {{5, false}}, {"", "<Label:1>la", "<Label:R>"}, {"", "la", ""}},
        {"tones shown", {}, {"", "la <$C$> la"}, {"", "la C la", ""}},
        {"tones lower case", {{13, true}}, {"", "la <$C$> la"}, {"", "la c la", ""}},
        {"tones hidden", {{12, false}}, {"", "la <$C$> la"}, {"", "la  la", ""}},
        {"hidden text", {}, {"", "la<Hide:tajné> la", "<Hide:celý řádek>"}, {"", "la la", ""}},
        {"legend", {}, {"", "---ColorName1--- ---ColorName4---"}, {"", "Červená Žlutá", ""}},
        {"no legend", {{25, false}}, {"", "a---ColorName1---b"}, {"", "ab", ""}},
        {"slash", {}, {"", "3---@@---4"}, {"", "3/4", ""}},
        {"stray closing", {}, {"", "<Note1:a>b>"}, {"", "ab", ""}},
        {"colour marks", {}, {"", "<Color2:modrá> la"}, {"", "modrá la", ""}},
    };
    for (const Case& c : cases) {
        // The look is loaded again on each pass, which undoes the checks that the previous case
        // changed.
        input.look = *RenderLooks::builtin("ZP1");
        for (const auto& [n, on] : c.checks)
            setCheck(n, on);
        render(c.text);
        EXPECT_EQ(blocks(), c.shown) << c.name.toStdString();
    }
}

TEST_F(SongRenderer, StylesOfTags) {
    // The values 1 and 2 show up below as right alignment of the highlighted line and centring of
    // the tablature line.
    setValue("Centrovani6", "1");
    setValue("Centrovani5", "2");
    render({"", "<HighLight:pozor>", "<Tab:e|--0-->", "a <Color1:žlutá> b", "<$C$>", "[G]la"});
    // Blocks are found by their text rather than by index, so the checks hold however many lines
    // each tag produces.
    const int high = blockWith("pozor");
    EXPECT_EQ(formatAt(high, 0).background().color(), toQColor(input.look.color("Color1Color")));
    EXPECT_TRUE(formatAt(high, 0).font().bold());
    EXPECT_EQ(block(high).blockFormat().alignment(), Qt::AlignRight);
    const int tab = blockWith("e|--0--");
    EXPECT_EQ(formatAt(tab, 0).font().family(), "Courier New");
    EXPECT_EQ(block(tab).blockFormat().alignment(), Qt::AlignHCenter);
    const int colour = blockWith("žlutá");
    // After the tag is removed the line reads "a žlutá b": position 3 lies inside the coloured
    // word and gets the background of Color3ColorBack, while position 0 is the plain "a".
    EXPECT_EQ(formatAt(colour, 3).background().color(),
              toQColor(input.look.color("Color3ColorBack")));
    EXPECT_EQ(formatAt(colour, 0).background().style(), Qt::NoBrush);
    // Among the rendered lines, only the tone tag's line contains a capital C.
    const int tone = blockWith("C");
    EXPECT_EQ(formatAt(tone, 0).foreground().color(), toQColor(input.look.font("Font10").color));
    const int chords = result.chordLines.first();
    // Position 0 of a chord line is the leading tab, so position 1 is the chord "G" itself.
    EXPECT_EQ(formatAt(chords, 1).foreground().color(), toQColor(input.look.font("Font2").color));
    EXPECT_EQ(formatAt(chords, 1).background().color(),
              toQColor(input.look.color("ColorBackAkord")));

    // Without colour marking the passage is plain.
    setCheck(24, false);
    render({"", "a <Color1:žlutá> b"});
    EXPECT_EQ(blocks()[1], "a žlutá b");
    // Position 3 is still inside "žlutá", which now has no background brush at all.
    EXPECT_EQ(formatAt(1, 3).background().style(), Qt::NoBrush);
}

// Both alignment values force inline chords even though ZP1 is reloaded on each pass: the result's
// look has Check2 set, no chord lines remain, and each chord position holds -1 in both numeric
// fields.
TEST_F(SongRenderer, AlignedLooksShowChordsInline) {
    for (const QString& alignment : {"1", "2"}) {
        input.look = *RenderLooks::builtin("ZP1");
        setValue("Centrovani8", alignment);
        // The Index value of 300 is what the baseline check at the end of the loop converts to
        // pixels.
        setValue("Index", "300");
        render({"", "[G]la [Ami]la"});
        EXPECT_TRUE(result.look.flag("Check2"));
        EXPECT_EQ(blocks(), QStringList({"", "Gla Amila", ""}));
        EXPECT_TRUE(result.chordLines.isEmpty());
        ASSERT_EQ(result.chords.size(), 2);
        EXPECT_EQ(result.chords[1], (ChordPosition{"[Ami]", -1, -1, "[Ami]"}));
        EXPECT_EQ(block(1).blockFormat().alignment(),
                  alignment == "1" ? Qt::AlignRight : Qt::AlignHCenter);
        // Within the widest line: a short line moves right, by all or half of the difference.
        render({"", "[G]la", "a much longer line of lyrics"});
        const qreal x = RichText::characterX(*result.document, block(1).position());
        // Inline, the chord sits right before its syllable, so the short line "Gla" is as wide as
        // "G" in font 2 plus "la" in font 1; the tolerance of 1.5 allows for rounding in the
        // layout.
        const qreal gap = result.contentWidth - QFontMetricsF(lookFont(2)).horizontalAdvance("G") -
                          QFontMetricsF(lookFont(1)).horizontalAdvance("la");
        EXPECT_NEAR(x, alignment == "1" ? gap : gap / 2, 1.5);
        // 300 twips = 20 pixels at 96 dpi, as a baseline offset of the chord font.
        const QTextCharFormat chord = formatAt(1, 0);
        // baselineOffset is a percentage of the font height, so multiplying by the height and
        // dividing by 100 turns it into pixels.
        EXPECT_NEAR(chord.baselineOffset() * QFontMetricsF(chord.font()).height() / 100.0, 20.0,
                    0.01);
    }
}

TEST_F(SongRenderer, CapoTransposesAndShowsItsSentence) {
    setCell(SongColumn::Capo, "3");
    render({"", "<Capo>", "[G]lala [Ami]la"});
    // With a capo cell of 3 and the capo allowed, the result reports both that the capo was
    // applied and that the capo command is enabled.
    EXPECT_TRUE(result.capoApplied);
    EXPECT_TRUE(result.capoCommandEnabled);
    EXPECT_EQ(blocks()[1], "Kapondastr na 3. pražci.");
    EXPECT_EQ(formatAt(1, 0).font().italic(), lookFont(17).italic());
    EXPECT_EQ(blocks()[2], "\tE\tGbmi"); // three semitones down, naming system 1
    // The temporary capo command: shown as written once.
    input.key.capoAllowed = false;
    render({"", "<Capo>", "[G]lala [Ami]la"});
    EXPECT_FALSE(result.capoApplied);
    EXPECT_FALSE(result.capoCommandEnabled);
    // The <Capo> line turns into an empty block and no chord is transposed: G and Ami keep their
    // names.
    EXPECT_EQ(blocks(), QStringList({"", "", "\tG\tAmi", "lala la", ""}));
    // Sentence switched off with a capo in force: the placeholder line holds one blank.
    input.key.capoAllowed = true;
    setCheck(19, false);
    render({"", "<Capo>", "[G]la"});
    EXPECT_EQ(blocks()[1], " ");
    EXPECT_EQ(blocks()[2], "\tE");
}

TEST_F(SongRenderer, Mp3KeySentenceUsesTheKeyBoxName) {
    const struct {
        QString cell;
        int system; // the key box's naming system
        QString shown;
    } cases[] = {
        {"A#/Bb/B", 1, "Originál od Bb"},
        {"H/B", 3, "Originál od B"},
        {"G#/Ab/As", 0, "Originál od G#"},
        {"", 1, " "}, // no key: the placeholder line holds one blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        // The naming system chooses which spelling of the cell is shown: system 1 shows "Bb" from
        // "A#/Bb/B", system 3 shows "B" from "H/B", and system 0 shows "G#" from "G#/Ab/As".
        input.settings.transposition.system = c.system;
        setCell(SongColumn::TonalityMP3, c.cell);
        render({"", "<OriginalMP3Key>", "la"});
        EXPECT_EQ(blocks()[1], c.shown);
        // mp3Key must equal the cell's position in ChordNames::mp3KeyNames(), so the result and
        // that list share one order.
        EXPECT_EQ(result.mp3Key, ChordNames::mp3KeyNames().indexOf(c.cell));
    }
}

TEST_F(SongRenderer, TranspositionByTheKeyBox) {
    input.key.mode = 1;
    input.key.keyIndex = 9; // A
    render({"", "[G]la [Emi/H]la <$G$>"});
    EXPECT_EQ(result.key.keyIndex, 9);
    // Key index 9 lifts G to A, which is two semitones up; the same shift turns Emi/H into
    // Gbmi/Db, and on the next line the tone <$G$> becomes A.
    EXPECT_EQ(blocks()[1], "\tA\tGbmi/Db");
    EXPECT_TRUE(blocks()[2].endsWith("A"));
    input.key.mode = 3;
    render({"", "[D]la"});
    // input.key.keyIndex is still 9, yet in mode 3 the result reports 2 and D is left where it
    // was.
    EXPECT_EQ(result.key.keyIndex, 2);
    EXPECT_EQ(blocks()[1], "\tD");
}

TEST_F(SongRenderer, RatingStarsAtTheirPlace) {
    setCell(SongColumn::Evaluation, "4");
    setValue("HodnoceniPlace", "3");
    render({"", "la"});
    // Rating place 3 puts the stars in the last block; the document-wide count of 4 shows that no
    // other block holds any.
    const int last = result.document->blockCount() - 1;
    EXPECT_EQ(imagesIn(last), 4);
    EXPECT_EQ(imagesInDocument(), 4);
    const QImage star =
        result.document->resource(QTextDocument::ImageResource, QUrl("lyravox-star"))
            .value<QImage>();
    EXPECT_EQ(star.size(), QSize(20, 20));
    // (19, 19) is the bottom-right pixel of the 20 by 20 star, and it must match the look's
    // Color2Color.
    EXPECT_EQ(star.pixelColor(19, 19), toQColor(input.look.color("Color2Color")));

    setValue("HodnoceniPlace", "0");
    render({"", "la"}, true);
    EXPECT_EQ(imagesIn(0), 4);
    // With place 0 the four stars open block 0, so the name line moves down to block 1.
    EXPECT_EQ(blocks()[1], "Song");
    setCheck(23, false);
    render({"", "la"});
    EXPECT_EQ(imagesInDocument(), 0);
}

TEST_F(SongRenderer, PageBreaksOnlyInBatch) {
    render({"", "la", "---NewPage---", "li"});
    // On screen the ---NewPage--- marker becomes an empty block at index 2, which newPageLines
    // records; no block gets a forced break and no form feed (character 12) is written.
    EXPECT_EQ(blocks(), QStringList({"", "la", "", "li", ""}));
    EXPECT_EQ(result.newPageLines, QList<int>{2});
    for (QTextBlock b = result.document->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    EXPECT_FALSE(result.document->toPlainText().contains(QChar(12)));

    input.batch = true;
    input.pageBreakBefore = true;
    render({"", "la", "---NewPage---", "li"});
    EXPECT_EQ(block(0).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    const int mark = blockWith("la") + 1;
    EXPECT_EQ(blocks()[mark], "");
    EXPECT_EQ(block(mark).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    // Only the marker block forces a break; the lyric block after it keeps the automatic policy.
    EXPECT_EQ(block(mark + 1).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

TEST_F(SongRenderer, NoticesAndFailures) {
    // Unequal brackets: only the name line with the notice.
    render({"", "[G la"});
    EXPECT_TRUE(result.bracketsFailed);
    // Unequal brackets stop the render: the whole document is one block that joins name, artist
    // and the notice with " - ".
    EXPECT_EQ(blocks(), QStringList{"Song - Band - " + NM(100001579)});
    // The last failing check stays, in red; batch rendering shows none.
    render({"", "/:la:/ 3/4"});
    EXPECT_EQ(result.statusText(), NM(100001517));
    EXPECT_EQ(result.statusColour(), QColor(255, 0, 0));
    input.batch = true;
    render({"", "/:la:/ 3/4"});
    // The same text that gave a red notice on screen gives an empty notice list in batch, and
    // batch is then switched off again for the cases that follow.
    EXPECT_TRUE(result.notices.isEmpty());
    input.batch = false;
    // An empty song.
    render({""});
    // A song whose text is only one empty line renders as a single notice block.
    EXPECT_EQ(blocks(), QStringList{NM(100001502)});
    // Wider than the printable page; pending notices follow in red.
    input.pendingNotices = {NM(100001626)};
    render({"", QString(400, 'W')});
    EXPECT_TRUE(result.widerThanPage);
    // A line of 400 W characters is wider than the page; the status text puts the width notice
    // first and adds the pending notice after a space.
    EXPECT_EQ(result.statusText(), NM(100001198) + " " + NM(100001626));
    EXPECT_EQ(result.notices.last().colour, QColor(255, 0, 0));
}

TEST_F(SongRenderer, VariablesAndRecordFacts) {
    setValue("Promenna05", "pátá");
    setCell(SongColumn::Tempo, "");
    setCell(SongColumn::File, "missing.pdf");
    input.programFolder = "/nonexistent";
    render({"", "$VAR05 $var05 $VAR5"});
    // $VAR05 and $var05 both take the value of Promenna05, so the name matches whatever its case;
    // $VAR5 is left as written.
    EXPECT_EQ(blocks()[1], "pátá pátá $VAR5");
    // An empty tempo cell gives a tempo of 100.
    EXPECT_EQ(result.tempo, 100);
    // The attached file's path is the program folder, then "FILE", then the cell value; under a
    // folder that does not exist the file is reported missing.
    EXPECT_EQ(result.attachedFile, "/nonexistent/FILE/missing.pdf");
    EXPECT_FALSE(result.attachedFileExists);
    EXPECT_GT(result.contentWidth, 0);
    EXPECT_NEAR(result.contentHeight, result.document->documentLayout()->documentSize().height(),
                0.5);
}

TEST_F(SongRenderer, InlineChordsAreRaisedByIndexTwips) {
    // The topmost red row of the painted chord, for a raise of 0 and of 300 twips (20 px).
    const auto chordTop = [this](const QString& index) {
        setCheck(2, true);
        setValue("Index", index);
        setValue("Font2", "Arial,238,255,11,1");
        render({"", "[G]la la"});
        const QImage image = DocumentExport::toImage(*result.document, Qt::white);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() - p.green() >= 128)
                    return y;
            }
        return -1;
    };
    const int flat = chordTop("0");
    const int raised = chordTop("300");
    ASSERT_GE(flat, 0);
    // A raise of 300 twips has to lift the chord's top row by 20 pixels, give or take one.
    EXPECT_NEAR(flat - raised, 20, 1);
}

TEST_F(SongRenderer, ALabelAloneOnItsLineIsKeptWithTheLineBelow) {
    // The lines cover a label alone, a label with text after it, a label padded with spaces and an
    // unclosed label, so both the trimming and the need for a closing bracket are checked.
    render({"", "<Label:1>", "[C]la la", "<Label:R>refrain", " <Label:2>  ", "<Label:3"});
    const auto keeps = [this](const QString& text) {
        return block(blockWith(text)).blockFormat().boolProperty(KeepWithNextProperty);
    };
    EXPECT_TRUE(keeps("1"));
    EXPECT_TRUE(keeps("2"));
    EXPECT_FALSE(keeps("la la"));
    EXPECT_FALSE(keeps("refrain"));  // a label with its own text needs nothing below
    EXPECT_FALSE(keeps("<Label:3")); // unclosed: plain text
}
