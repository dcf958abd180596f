// Reading ChordPro files: every directive the program maps, several songs per file, encodings,
// line breaks, directives kept as hidden text and the import report.
#include "exchange/ChordProReader.h"

#include "exchange/ChordProImport.h"
#include "exchange/ChordProText.h"
#include "settings/LanguageTable.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString fixture(const QString& name) {
    return sourceDir() + "/tests/exchange/fixtures/" + name;
}

QString lines(const QStringList& list) {
    return list.join("\r\n");
}

TEST(ChordProReader, EveryDirectiveOfAFileWithTwoSongsBecomesFieldsAndMarkup) {
    const ChordProImportResult result =
        ChordProImport::readFiles({fixture("songs.cho")}, ChordProNaming{});
    ASSERT_EQ(result.songs.size(), 2);
    const ChordProSong& first = result.songs[0];
    EXPECT_EQ(first.name, "První píseň");
    EXPECT_EQ(first.artist, "Kapela"); // the artist wins over the subtitle
    EXPECT_EQ(first.tonality, "A#/Bb/B");
    EXPECT_EQ(first.capo, "3");
    EXPECT_EQ(first.tempo, "90");
    EXPECT_EQ(first.note, "");
    // System 1 (the default): ChordPro's "B" is "H", "Bb" stays; "Hm" is no English chord and
    // stays as written. Text between chords keeps its blanks; the reserved "~~" stays visible
    // with a word joiner inside (no marker then); a "/" outside chords becomes the lyrics slash.
    EXPECT_EQ(first.text.toStdString(), lines({"",
                                               "<Hide:{define: H7 base-fret 1 frets x 2 1 2 0 2}>",
                                               "<Note1:Poznámka a---@@---b>",
                                               "<Note2:Kurzíva>",
                                               "<HighLight:Rámeček>",
                                               "<HighLight:Zvýraznění>",
                                               "",
                                               "<Label:1>[G]Text  mezi [H]akordy [Bb/D]zůstává   ",
                                               "[Em]přesně",
                                               "",
                                               "<Label:R>[C]Refrén [Hm]la",
                                               "",
                                               "<Label:2>[Am]Druhá ~\u2060~sloka~\u2060~",
                                               "",
                                               "<Label:R>",
                                               "",
                                               "<Tab:e|--0--|\r\nB|--1--|>",
                                               "<Tab:| G . | C . |>",
                                               "---NewPage---",
                                               "<Hide:{columns: 2}>",
                                               "<Hide:{x_custom: value}>"})
                                            .toStdString());
    EXPECT_EQ(first.hiddenDirectives, QStringList({"define", "columns", "x_custom"}));

    const ChordProSong& second = result.songs[1];
    EXPECT_EQ(second.name, "Druhá píseň");
    EXPECT_EQ(second.artist, "Jen podtitul");
    EXPECT_EQ(second.tonality, ""); // a minor key is none of the key field's names
    EXPECT_EQ(second.note, "{key: Am}");
    EXPECT_EQ(second.capo, ""); // 15 is no capo fret: kept hidden
    EXPECT_EQ(second.text, lines({"", "<Hide:{capo: 15}>", "[D]Poslední"}));

    ASSERT_EQ(result.files.size(), 1);
    EXPECT_EQ(result.files[0].songs, QStringList({"První píseň", "Druhá píseň"}));
    EXPECT_EQ(result.files[0].hiddenDirectives,
              QStringList({"define", "columns", "x_custom", "capo"}));
}

TEST(ChordProReader, Windows1252AndGermanNamesAndLineBreaks) {
    const ChordProImportResult latin =
        ChordProImport::readFiles({fixture("windows1252.cho")}, ChordProNaming{});
    ASSERT_EQ(latin.songs.size(), 1);
    EXPECT_EQ(latin.songs[0].name, "Café");
    EXPECT_EQ(latin.songs[0].text, lines({"", "[C]Naïve – 5 €"}));

    ChordProNaming german;
    german.file = ChordProNames::FileNaming::German;
    german.system.system = 4;
    german.system.ownChoice = {1, 2, 1, 2, 2, 0}; // B flat "B", B natural "H"
    const ChordProImportResult read = ChordProImport::readFiles({fixture("german.cho")}, german);
    ASSERT_EQ(read.songs.size(), 1);
    EXPECT_EQ(read.songs[0].text, lines({"", "[H7]a [B]b [B]c [Es]d [As/B]e"}));

    // CR, LF and CR LF end lines alike; a file of comments only holds no song.
    for (const QString& text : {QString("{t: A}\r[C]x\r[D]y"), QString("{t: A}\n[C]x\n[D]y"),
                                QString("{t: A}\r\n[C]x\r\n[D]y\r\n")})
        EXPECT_EQ(ChordProReader::read(text, {}, "f").value(0).text, lines({"", "[C]x", "[D]y"}));
    EXPECT_TRUE(ChordProReader::read("# only a comment\n\n", {}, "f").isEmpty());
}

TEST(ChordProReader, UntitledSongsAreNamedAfterTheirFileAndSectionsNumbered) {
    const QList<ChordProSong> songs = ChordProReader::read(
        "{sov}\n[C]one\n{eov}\n{sov}\n[C]two\n{eov}\n{soc: R2}\n[F]x\n{eoc}\n{soc: Chorus}\n[G]y\n"
        "{eoc}\n{ns}\n{chorus: R2}\n{chorus: Chorus}\n",
        {}, "Soubor");
    ASSERT_EQ(songs.size(), 2);
    EXPECT_EQ(songs[0].name, "Soubor 1");
    EXPECT_EQ(songs[1].name, "Soubor 2");
    EXPECT_EQ(songs[0].text,
              lines({"", "<Label:1>[C]one", "<Label:2>[C]two", "<Label:R2>[F]x", "<Label:R>[G]y"}));
    EXPECT_EQ(songs[1].text, lines({"", "<Label:R2>", "<Label:R>"}));
}

TEST(ChordProReader, LyricsComeInAsTheTextTheyShow) {
    // What the song markup would read as markup is kept visible: ">" (which the renderer deletes,
    // and which would close a tag early) as its look-alike, tag openings, variables, line and
    // reserved markers with a word joiner after their first character; a form feed is dropped.
    const QString wj(QChar(0x2060));
    const struct {
        QString line, text;
        int kept;
    } cases[] = {
        {"[G]Keep <Hide:this", "[G]Keep <" + wj + "Hide:this", 1},
        {"Love -> hate", "Love -› hate", 1},
        {"a < b", "a < b", 0},
        {"<hide:x <$C$> <Capo", "<" + wj + "hide:x <" + wj + "$C$› <" + wj + "Capo", 4},
        {"$var01 ---NewPage--- ~~", "$" + wj + "var01 -" + wj + "--NewPage--- ~" + wj + "~", 3},
        {"x DefaultZobrazeniAkordu y <$$> z\f",
         "x D" + wj + "efaultZobrazeniAkordu y <" + wj + "$$› z", 3},
        {"3/4", "3---@@---4", 0},
    };
    for (const auto& c : cases) {
        const QList<ChordProSong> songs = ChordProReader::read("{t: A}\n" + c.line, {}, "f");
        ASSERT_EQ(songs.size(), 1);
        EXPECT_EQ(songs[0].text.toStdString(), lines({"", c.text}).toStdString());
        EXPECT_EQ(songs[0].keptVisible, c.kept) << c.line.toStdString();
    }
    // Inside tags too: a comment's ">" and a tag opening in a note.
    const QList<ChordProSong> note = ChordProReader::read("{t: A}\n{c: a > b <Note2:}\n", {}, "f");
    EXPECT_EQ(note.value(0).text, lines({"", "<Note1:a › b <" + wj + "Note2:>"}));
}

TEST(ChordProReader, AFewStrayBytesKeepUtf8TextUtf8) {
    int replaced = -1;
    const QByteArray czech = "Příliš žluťoučký kůň úpěl ďábelské ódy";
    EXPECT_EQ(ChordProText::decode(czech + "\xff", &replaced), QString::fromUtf8(czech) + "\uFFFD");
    EXPECT_EQ(replaced, 1);
    // A cut-off sequence at the end is replaced too.
    EXPECT_EQ(ChordProText::decode(czech + "\xc5", &replaced), QString::fromUtf8(czech) + "\uFFFD");
    EXPECT_EQ(replaced, 1);
    // One-byte text stays Windows-1252: its high bytes form no UTF-8.
    EXPECT_EQ(ChordProText::decode("Caf\xe9 na\xefve \x80", &replaced), "Café naïve €");
    EXPECT_EQ(replaced, 0);
    // Valid UTF-8 and a byte-order mark.
    EXPECT_EQ(ChordProText::decode(czech, &replaced), QString::fromUtf8(czech));
    EXPECT_EQ(ChordProText::decode("\xEF\xBB\xBF" + czech + "\xff", &replaced),
              QString::fromUtf8(czech) + "\uFFFD");
    EXPECT_EQ(replaced, 1);
}

TEST(ChordProReader, ReportListsSongsHiddenDirectivesAndFailures) {
    TempProgramFolder folder;
    const auto table = installBuiltInLanguage("English");
    ASSERT_TRUE(table);
    const QString empty = folder.path("SETTINGS", "empty.cho");
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const ChordProImportResult result = ChordProImport::readFiles(
        {fixture("songs.cho"), folder.path("SETTINGS", "missing.cho"), empty}, ChordProNaming{});
    const QString report = ChordProImport::reportText(result);
    EXPECT_TRUE(
        report.contains("songs.cho:\n  Songs imported: 2: První píseň, Druhá píseň\n"
                        "  Directives kept as hidden text: define, columns, x_custom, capo"))
        << report.toStdString();
    // The reserved "~~" twice in the lyrics, kept visible.
    EXPECT_TRUE(report.contains("x_custom, capo\n  Places of the lyrics that the program would "
                                "read as markup, kept as visible text: 2\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("missing.cho:\n  The file cannot be read."))
        << report.toStdString();
    EXPECT_TRUE(report.contains("empty.cho:\n  The file holds no song.")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("Songs imported: 2")) << report.toStdString();

    // Stopped after the first of three files: its songs are kept, the rest is not read, and the
    // report says so. A stop asked after the last file changes nothing.
    QList<int> told;
    const ChordProImportResult stopped =
        ChordProImport::readFiles({fixture("songs.cho"), fixture("songs.cho"), empty},
                                  ChordProNaming{}, [&told](int done, int) {
                                      told.append(done);
                                      return false;
                                  });
    EXPECT_EQ(told, QList<int>{1});
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.files.size(), 1);
    EXPECT_EQ(stopped.songs.size(), 2);
    EXPECT_TRUE(ChordProImport::reportText(stopped).endsWith(
        "Songs imported: 2\nThe import was stopped; the remaining files were not read."));
    const ChordProImportResult last = ChordProImport::readFiles(
        {fixture("songs.cho")}, ChordProNaming{}, [](int, int) { return false; });
    EXPECT_FALSE(last.stopped);
    EXPECT_TRUE(ChordProImport::reportText(last).endsWith("Songs imported: 2"));
}

} // namespace
