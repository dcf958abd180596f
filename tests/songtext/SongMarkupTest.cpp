/*
 * Checks the SongMarkup helpers that read song text. Chord marks in square brackets are found and
 * sorted into chord, blank and non-chord kinds, and angle-bracket tags are found per TagKind from
 * a definition table. Other helpers replace $VARnn variables, supply fixed placeholder strings,
 * and find or remove reserved strings. The last test times withoutReservedStrings on deeply nested
 * input to hold it to linear growth.
 */
#include "songtext/SongMarkup.h"

#include "support/Growth.h"

#include <gtest/gtest.h>

using namespace SongMarkup;

TEST(SongMarkup, ChordMarksAndTheirKinds) {
    // Six marks are found: [G], [Ami], [Em], [C{2}], [(] and [ ]. The CR LF between them does not
    // stop the scan.
    const QList<ChordMark> marks = chordMarks("[G]first [Ami]word[Em]\r\n[C{2}] [(] [ ]");
    ASSERT_EQ(marks.size(), 6);
    EXPECT_EQ(marks[0].name, "G");
    EXPECT_EQ(marks[1].text(), "[Ami]");
    // A {n} index stays part of the mark's name; withoutChordIndex strips it, giving the bare
    // chord C.
    EXPECT_EQ(marks[3].name, "C{2}");
    EXPECT_EQ(withoutChordIndex(marks[3].name), "C");
    EXPECT_FALSE(isChordMark(marks[4].text()));
    EXPECT_FALSE(isChordMark(marks[5].text()));
    EXPECT_TRUE(isChordMark("[Ami]"));
    // A blank mark holds at most six characters, only spaces with at most one comma. A seventh
    // blank or any letter stops it from being blank.
    for (const char* blank : {"[]", "[ ]", "[,]", "[ ,]", "[ , ]", "[  ]", "[      ]"})
        EXPECT_TRUE(isBlankMark(blank)) << blank;
    EXPECT_FALSE(isBlankMark("[       ]")); // seven blanks
    EXPECT_FALSE(isBlankMark("[ a ]"));
    for (const char* mark : {"[(]", "[)]", "[-]"})
        EXPECT_TRUE(isNonChordMark(mark));
    // A "[" with no closing "]" yields no mark at all.
    EXPECT_TRUE(chordMarks("[C la").isEmpty());
}

TEST(SongMarkup, TagsEndAtTheFirstClosing) {
    // A tag ends at its first ">", so the "b>" after it is plain text, and content may run over a
    // line break. findTags matches the opening case-sensitively and skips <note1:, yet
    // removeTagMarkup strips both spellings and the stray ">".
    const QString text = "<Note1:a>b> x <Note1:multi\r\nline> <note1:no>";
    const QList<TagSpan> tags = findTags(text, TagKind::Note1);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0].content(text), "a");
    EXPECT_EQ(tags[1].content(text), "multi\r\nline");
    EXPECT_EQ(removeTagMarkup("<Note1:a>b> <note1:x>"), "ab x");

    const QString tones = "<$c$> and <$Fis$>";
    const QList<TagSpan> toneTags = findTags(tones, TagKind::Tone);
    ASSERT_EQ(toneTags.size(), 2);
    EXPECT_EQ(toneTags[1].content(tones), "Fis");

    // A tag with no closing is still reported, flagged as not closed, with content running to the
    // end of the text.
    const QList<TagSpan> open = findTags("<Tab:e|--3", TagKind::Tab);
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0].closed);
    EXPECT_EQ(open[0].content("<Tab:e|--3"), "e|--3");
}

TEST(SongMarkup, EveryTagHasItsLookSwitch) {
    // The fourteen definitions are stored in TagKind order, so casting a kind to int gives its
    // index. Hide is the one kind with an empty look switch.
    EXPECT_EQ(tagDefinitions().size(), 14);
    for (int i = 0; i < tagDefinitions().size(); ++i)
        EXPECT_EQ(static_cast<int>(tagDefinitions()[i].kind), i);
    EXPECT_EQ(tagDefinition(TagKind::Label).opening, "<Label:");
    EXPECT_EQ(tagDefinition(TagKind::Label).lookSwitch, "Check5");
    EXPECT_EQ(tagDefinition(TagKind::Note2).lookSwitch, "Check1");
    EXPECT_EQ(tagDefinition(TagKind::HighLight).opening, "<HighLight:");
    EXPECT_EQ(tagDefinition(TagKind::Color3).lookSwitch, "Check24");
    EXPECT_EQ(tagDefinition(TagKind::Hide).lookSwitch, "");
    EXPECT_EQ(tagDefinition(TagKind::Tone).closing, "$>");
}

TEST(SongMarkup, VariablesReplacedRegardlessOfCase) {
    // values holds v1 to v15 at indexes 0 to 14. Emptying index 1 makes $VAR02 vanish, which is
    // why "$Var02x" becomes "x".
    QStringList values;
    for (int i = 1; i <= 15; ++i)
        values << QString("v%1").arg(i);
    values[1] = "";
    EXPECT_EQ(variableName(5), "$VAR05");
    EXPECT_EQ(variableName(15), "$VAR15");
    // Names are padded to two digits, so the unpadded "$VAR5" is left alone, while "$var05" is
    // replaced because matching ignores case.
    EXPECT_EQ(replaceVariables("$VAR05 $var05 $VAR5 $Var02x $VAR15", values), "v5 v5 $VAR5 x v15");
}

TEST(SongMarkup, PlaceholdersMarkersAndReservedStrings) {
    EXPECT_EQ(colourNamePlaceholder(3), "---ColorName3---");
    EXPECT_EQ(CapoPlaceholder, "<Capo>");
    EXPECT_EQ(Mp3KeyPlaceholder, "<OriginalMP3Key>");
    EXPECT_EQ(NewPageMarker, "---NewPage---");
    EXPECT_EQ(PictureChordMarker, "---PictureChord---");
    // Reserved strings are listed in the order they occur. The form feed (character 12) counts as
    // one of them.
    EXPECT_EQ(reservedStringsIn("a ~~ b <$$> " + QString(QChar(12))),
              (QStringList{"~~", "<$$>", QString(QChar(12))}));
    EXPECT_TRUE(reservedStringsIn("3---@@---4").isEmpty());
    EXPECT_EQ(transientOpenings().size(), 6);
}

// Removal repeats until nothing reserved remains. In "~.~~.~", dropping "~~" joins the rest into
// "~..~", which then goes too. "~~~" loses one pair and keeps a single "~".
TEST(SongMarkup, ReservedStringsRemovedUntilNoneIsLeft) {
    const QString formFeed(QChar(12));
    const struct {
        QString text, expected;
    } cases[] = {
        {"a ~~ b <$$> c", "a  b  c"},
        {"<$ C $>", "<$ C $>"}, // a tone tag is no marker
        {"~.~~.~", ""},         // "~..~" forms once the "~~" is gone
        {"x<$<$<$$>$>$>y", "xy"},
        {"~.~..~.~", ""},
        {"Default" + formFeed + "ZobrazeniAkordu!", "!"},
        {"~~~", "~"},
        {"3---@@---4", "3---@@---4"},
    };
    for (const auto& c : cases) {
        const QString result = withoutReservedStrings(c.text);
        EXPECT_EQ(result, c.expected) << c.text.toStdString();
        EXPECT_TRUE(reservedStringsIn(result).isEmpty()) << c.text.toStdString();
    }
}

// Each nested input forms a new marker every time the inner one is removed. doublingRatio runs the
// body at sizes up to 100000, and the ratio it returns must stay below LinearGrowthLimit for both
// marker pairs.
TEST(SongMarkup, NestedReservedStringsTakeLinearTime) {
    // "<$" n times and "$>" n times: every removal forms the next marker.
    for (const auto& [open, close] : {std::pair{"<$", "$>"}, std::pair{"~.", ".~"}}) {
        const double ratio = doublingRatio(
            [&](int n) {
                const QString text = QString(open).repeated(n) + QString(close).repeated(n);
                EXPECT_TRUE(withoutReservedStrings(text).isEmpty());
            },
            100000);
        EXPECT_LT(ratio, LinearGrowthLimit) << open;
    }
}
