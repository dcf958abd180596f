// Chords-over-lyrics sheets into song texts.
#include "exchange/ChordSheet.h"

#include "exchange/TextExport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a fixture from tests/exchange/fixtures under the folder named by LYRAVOX_SOURCE_DIR. A
// failed open is only recorded by EXPECT_TRUE, so the test goes on and decodeText receives the
// empty bytes that readAll gives for an unopened file.
QString fixture(const QString& name) {
    QFile file(QString(qgetenv("LYRAVOX_SOURCE_DIR")) + "/tests/exchange/fixtures/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return TextExport::decodeText(file.readAll());
}

// The accepted tokens cover sharps, flats, slash basses, H-based and -mi/-is spellings, a chord in
// brackets and "N.C.". The rejected ones include words that begin with a chord letter, and "Em,"
// with a trailing comma.
TEST(ChordSheet, ChordTokensAndLines) {
    for (const char* chord : {"Am", "F#m7", "Bb/D", "Cmaj7", "Hmi", "Esus4", "G/H", "D7", "N.C.",
                              "C#dim", "Asus2", "E7b9", "(G)", "Fis", "Cadd9"})
        EXPECT_TRUE(ChordSheet::isChord(QString::fromLatin1(chord))) << chord;
    for (const char* word : {"Amen", "Hello", "a", "Cesta", "Dnes", "Em,", "I"})
        EXPECT_FALSE(ChordSheet::isChord(QString::fromLatin1(word))) << word;
    // In these cases, bar marks and a repeat count such as "x2" may stand beside chords in a chord
    // line. A line of bar marks alone, or an empty line, is not a chord line.
    EXPECT_TRUE(ChordSheet::isChordLine("  Am    C   | G  |"));
    EXPECT_TRUE(ChordSheet::isChordLine("D x2"));
    EXPECT_FALSE(ChordSheet::isChordLine("A to je vše"));
    EXPECT_FALSE(ChordSheet::isChordLine("|  |"));
    EXPECT_FALSE(ChordSheet::isChordLine(""));
}

// A label heading becomes a <Label:…> prefix on the next lyric line. A chord that lies past the
// end of its lyric line is reached by padding the line with blanks, as in "k   [D7]". Lines are
// joined with CRLF.
TEST(ChordSheet, CzechSheetWithTabsLabelsAndChordsPastTheLineEnd) {
    const ChordSheet::Song song = ChordSheet::readSong(fixture("sheet-cz.txt"), "file");
    EXPECT_EQ(song.name, "Hvězdy nad námi");
    EXPECT_EQ(song.artist, "Karel Novák");
    // "Am        C\tG": the tab stops at column 16, past the end of the lyric line.
    EXPECT_EQ(song.text, "<Label:1>[Am]Pod hvězda[C]mi kůň[G]\r\n"
                         "[C]Krátk[G]ý řáde[Am]k   [D7]\r\n"
                         "\r\n"
                         "<Label:R>|  [G]   [D]  |  [Em]   [C]  |\r\n"
                         "\r\n"
                         "<Label:R>Ref[G/H]rén tu zní [Cmaj7]\r\n");
}

TEST(ChordSheet, EnglishHeadingsAndATitleFromTheFile) {
    const ChordSheet::Song song = ChordSheet::readSong(fixture("sheet-en.txt"), "file");
    EXPECT_EQ(song.name, "Amazing");
    EXPECT_EQ(song.text, "<Label:R>Sing[D] it      [G]\r\n<Label:1>just words\r\n");
    // With no heading in the text, the second argument becomes the name. "C   G" puts C at column
    // 0 and G at column 4, which in "la la" are the first "l" and the last "a". That gives "[C]la
    // l[G]a".
    const ChordSheet::Song untitled = ChordSheet::readSong("C   G\nla la\n", "fallback");
    EXPECT_EQ(untitled.name, "fallback");
    EXPECT_EQ(untitled.text, "[C]la l[G]a\r\n");
}

} // namespace
