// Chords above the lyrics: each chord measured in its laid-out lyric line, checked against
// independent measurements of the lyric prefix and against the pixels of a painted page.
#include "RenderFixture.h"
#include "support/Growth.h"
#include "view/DocumentExport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <cmath>

namespace {

// The lyric prefix's width in the text font, measured outside the renderer.
qreal prefixWidth(const QFont& font, const QString& prefix) {
    return QFontMetricsF(font).horizontalAdvance(prefix);
}

} // namespace

class ChordPlacement : public RenderFixture {};

TEST_F(ChordPlacement, ChordsStandAtTheirSyllablesWithOneTabStopEach) {
    render({"", "[G]Ráno, když je [Ami]venku šero, [C]káva [D7]voní"});
    const QStringList texts = blocks();
    const int lyric = blockWith("Ráno");
    ASSERT_GE(lyric, 1);
    EXPECT_EQ(texts[lyric], "Ráno, když je venku šero, káva voní");
    EXPECT_EQ(texts[lyric - 1], "\tG\tAmi\tC\tD7");
    EXPECT_EQ(result.chordLines, QList<int>{lyric - 1});
    // The chord line is marked for the book's pagination, its lyric line is not.
    EXPECT_TRUE(block(lyric - 1).blockFormat().boolProperty(ChordLineProperty));
    EXPECT_FALSE(block(lyric).blockFormat().boolProperty(ChordLineProperty));

    const QStringList syllables{"", "Ráno, když je ", "Ráno, když je venku šero, ",
                                "Ráno, když je venku šero, káva "};
    const QList<QTextOption::Tab> tabs = block(lyric - 1).blockFormat().tabPositions();
    ASSERT_EQ(result.chords.size(), 4);
    ASSERT_EQ(tabs.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const qreal expected = prefixWidth(lookFont(1), syllables[k]);
        EXPECT_EQ(result.chords[k].line, lyric - 1);
        EXPECT_NEAR(result.chords[k].x, expected, 1.0) << k;
        // Tab stops are whole points (at least 1), so within two thirds of a pixel.
        EXPECT_NEAR(tabs[k].position, qMax(expected, 96.0 / 72.0), 0.67) << k;
        const qreal points = tabs[k].position * 72.0 / 96.0;
        EXPECT_NEAR(points, std::round(points), 1e-6);
    }
    EXPECT_EQ(result.chords[1].shown, "[Ami]");
    EXPECT_EQ(result.chords[1].written, "[Ami]");
}

TEST_F(ChordPlacement, ChordsThatWouldTouchSpaceTheLyricsWithTheSeparator) {
    struct Case {
        int oddznak;
        QString separator;
    };
    for (const Case& c : {Case{0, " "}, Case{1, "-"}, Case{2, "*"}}) {
        input.settings.transposition.oddznak = c.oddznak;
        render({"", "[Cmaj7]x[Gsus4]y[Ami]z"});
        const QString line = blocks()[blockWith("x")];
        ASSERT_TRUE(line.startsWith("x" + c.separator)) << line.toStdString();
        EXPECT_FALSE(line.contains("[")) << line.toStdString();
        ASSERT_EQ(result.chords.size(), 3);
        // Each chord starts at least 1 pixel after the previous chord's measured end (the
        // chord is measured with its opening bracket in the chord font).
        const QFontMetricsF chordFont(lookFont(2));
        for (int k = 1; k < 3; ++k) {
            const QString previous = result.chords[k - 1].shown;
            const qreal previousEnd =
                result.chords[k - 1].x + chordFont.horizontalAdvance(previous.chopped(1));
            EXPECT_GE(result.chords[k].x + 1.0, previousEnd + 1) << k;
        }
        // The separators are in the lyrics before "y" and "z", and the chords stand there.
        EXPECT_EQ(line.count(c.separator.at(0)), line.size() - 3);
        EXPECT_NEAR(result.chords[1].x, prefixWidth(lookFont(1), line.left(line.indexOf('y'))),
                    1.0);
        EXPECT_NEAR(result.chords[2].x, prefixWidth(lookFont(1), line.left(line.indexOf('z'))),
                    1.0);
    }
}

TEST_F(ChordPlacement, SpacingEndsForAHugeChordFont) {
    setValue("Font2", "Arial,238,255,400,1");
    render({"", "[Ami]x[Emi]y"});
    const QString line = blocks()[blockWith("x")];
    // Spacing stops once the chord is clear, never beyond the limit of insertions.
    EXPECT_GT(line.size(), 10);
    EXPECT_LE(line.size(), 2 + 1000);
    EXPECT_GT(result.chords[1].x, result.chords[0].x);
}

TEST_F(ChordPlacement, ThousandsOfChordsOnALineTakeLinearTime) {
    // Chords that each need separators, and chords with no lyrics between them at all, with
    // chords above the lyrics and inline, with and without chord indexes removed.
    struct Case {
        const char* name;
        QString unit;
        bool inlineChords;
    };
    for (const Case& c :
         {Case{"chords over one letter each", "[C]x", false}, Case{"chords only", "[C]", false},
          Case{"indexed chords", "[C{2}]x", false}, Case{"inline chords", "[C]x", true}}) {
        SCOPED_TRACE(c.name);
        setCheck(2, c.inlineChords);
        setCheck(30, true);
        const auto work = [&](int n) {
            render({"", c.unit.repeated(n)});
            ASSERT_EQ(result.chords.size(), n);
        };
        EXPECT_LT(doublingRatio(work, 2500), LinearGrowthLimit);
        // The chords still stand apart, in order.
        if (!c.inlineChords)
            for (qsizetype k = 1; k < result.chords.size(); ++k)
                ASSERT_GT(result.chords[k].x, result.chords[k - 1].x) << k;
    }
}

TEST_F(ChordPlacement, ALongChordLineSetWithSpacesPutsEachChordAtItsPlace) {
    // Beyond the tab stops limit the chord line is set with widened spaces: each chord name still
    // starts where its tab stop would be, read back from the laid-out line.
    QString line;
    const QStringList names{"Ami", "C", "G7", "Dmi"};
    const int count = 250; // the limit is 200
    for (int i = 0; i < count; ++i)
        line += QString("[%1]la%2 ").arg(names[i % 4]).arg(i);
    render({"", line});
    ASSERT_EQ(result.chords.size(), count);
    ASSERT_EQ(result.chordLines.size(), 1);
    const QTextBlock chordLine = block(result.chordLines[0]);
    EXPECT_TRUE(chordLine.blockFormat().tabPositions().isEmpty());
    result.document->documentLayout()->blockBoundingRect(chordLine); // lays the line out
    const QTextLine laid = chordLine.layout()->lineAt(0);
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        at = chordLine.text().indexOf(names[i % 4], at);
        ASSERT_GE(at, 0) << i;
        const qreal stop = std::round(result.chords[i].x * 72.0 / 96.0) * 96.0 / 72.0;
        // Within the rounding of the stop to whole points.
        EXPECT_NEAR(laid.cursorToX(int(at)), qMax<qreal>(stop, 96.0 / 72.0), 1.5) << i;
        at += names[i % 4].size();
    }
}

TEST_F(ChordPlacement, HangingIndentAndChordsOverLabelledLines) {
    render({"", "<Label:1>[C]První [G]řádek", "[Ami]druhý řádek", "", "[F]třetí"});
    const int label = blockWith("První");
    const int second = blockWith("druhý");
    const int third = blockWith("třetí");
    EXPECT_TRUE(blocks()[label].startsWith("1.První"));
    // The label line itself starts at 0; the lines after it hang behind the label's width, in
    // whole points truncated, up to the next empty line.
    const qreal labelWidth = QFontMetricsF(lookFont(8)).horizontalAdvance("1.");
    const qreal indent = std::trunc(labelWidth * 72.0 / 96.0) * 96.0 / 72.0;
    EXPECT_EQ(block(label).blockFormat().leftMargin(), 0);
    EXPECT_NEAR(block(second).blockFormat().leftMargin(), indent, 1e-6);
    EXPECT_EQ(block(third).blockFormat().leftMargin(), 0);
    // The label is in the label font, the lyrics in the text font.
    EXPECT_EQ(formatAt(label, 0).font().family(), lookFont(8).family());
    EXPECT_TRUE(formatAt(label, 0).font().bold());
    EXPECT_FALSE(formatAt(label, 3).font().bold());
    // Chords over the label line start after the label; over the next line after the indent.
    EXPECT_NEAR(result.chords[0].x, labelWidth, 1.0);
    EXPECT_NEAR(result.chords[2].x, indent, 1.0);
    EXPECT_EQ(block(second - 1).blockFormat().leftMargin(), 0);
}

TEST_F(ChordPlacement, PaintedChordsStartWithinOnePixelOfTheirSyllables) {
    // Chords in red, lyrics in black, chords far apart so that each is a run of red columns.
    setValue("Font2", "Arial,238,255,11,1");
    render({"", "[G]Ráno když je [Ami]venku šero a [C]město spí",
            "<Label:R>Tichá [Emi]káva, hořká [D]černá, [A7]věrná",
            "  ještě [Hmi]chvíli [F#]počkám"});
    // Where each syllable starts, measured without the renderer: the label in the label font,
    // the lyrics in the text font, the hanging indent in whole points truncated.
    const QFontMetricsF text(lookFont(1));
    const qreal label = QFontMetricsF(lookFont(8)).horizontalAdvance("R.");
    const qreal indent = std::trunc(label * 72.0 / 96.0) * 96.0 / 72.0;
    const QList<QList<QPair<QString, qreal>>> expected{
        {{"G", 0},
         {"Ami", text.horizontalAdvance("Ráno když je ")},
         {"C", text.horizontalAdvance("Ráno když je venku šero a ")}},
        {{"Emi", label + text.horizontalAdvance("Tichá ")},
         {"D", label + text.horizontalAdvance("Tichá káva, hořká ")},
         {"A7", label + text.horizontalAdvance("Tichá káva, hořká černá, ")}},
        {{"Hmi", indent + text.horizontalAdvance("  ještě ")},
         {"F#", indent + text.horizontalAdvance("  ještě chvíli ")}}};
    ASSERT_EQ(result.chordLines.size(), 3);

    const QImage image = DocumentExport::toImage(*result.document, Qt::white);
    const QFontMetricsF chord(lookFont(2));
    for (int i = 0; i < 3; ++i) {
        const QRectF rect =
            result.document->documentLayout()->blockBoundingRect(block(result.chordLines[i]));
        // The starts of the runs of red columns in the chord line (a gap of 6 px splits runs).
        QList<int> starts;
        int gap = 1000;
        for (int x = 0; x < image.width(); ++x) {
            bool red = false;
            for (int y = int(rect.top()); y < int(rect.bottom()) && !red; ++y) {
                const QColor p = image.pixelColor(x, y + DocumentExport::Margin);
                // At least half covered by red ink (red on white keeps red at 255).
                red = p.red() - p.green() >= 128;
            }
            if (red && gap >= 6)
                starts.append(x - DocumentExport::Margin);
            gap = red ? 0 : gap + 1;
        }
        ASSERT_EQ(starts.size(), expected[i].size()) << "chord line " << i;
        for (int k = 0; k < starts.size(); ++k) {
            const auto& [name, syllable] = expected[i][k];
            // The chord's tab stop is the syllable's x in whole points (at least 1), the
            // conversion the song text layout prescribes; the ink begins there plus the first
            // glyph's left bearing.
            const qreal stop = qMax(1.0, std::nearbyint(syllable * 72.0 / 96.0)) * 96.0 / 72.0;
            EXPECT_NEAR(starts[k], stop + chord.leftBearing(name.at(0)), 1.0)
                << name.toStdString() << " syllable at " << syllable;
        }
    }
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    image.save(QCoreApplication::applicationDirPath() + "/screenshots/chord-pixels.png");
}
