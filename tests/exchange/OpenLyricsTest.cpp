// OpenLyrics: reading 0.8 and 0.9 files, writing 0.8 and reading it back.
#include "exchange/OpenLyrics.h"

#include "platform/XmlWriter.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Returns raw bytes because OpenLyrics::read takes bytes and decodes them itself by the file's
// declared encoding.
QByteArray fixture(const QString& name) {
    QFile file(QString(qgetenv("LYRAVOX_SOURCE_DIR")) + "/tests/exchange/fixtures/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

ChordProNaming german() {
    ChordProNaming naming;
    naming.system.system = 1; // "H" for B natural, "B" for B flat
    return naming;
}

TEST(OpenLyrics, Version08FieldsVersesCommentsAndChords) {
    QString error;
    // Reading produces a label prefix per block, chords in brackets before their syllable, an
    // in-line comment as <Note1:…>, CRLF line ends and an empty line between blocks.
    const auto song = OpenLyrics::read(fixture("ol-08.xml"), german(), &error);
    ASSERT_TRUE(song) << error.toStdString();
    EXPECT_EQ(song->name, "Amazing Grace");
    EXPECT_EQ(song->artist, "John Newton, Anon");
    EXPECT_EQ(song->tempo, "90");
    EXPECT_EQ(song->note, "Traditional");
    EXPECT_EQ(song->text, "<Label:1>[G]Amazing [H7]grace\r\nhow [Bb/D]sweet\r\n\r\n"
                          "<Label:R>I once <Note1:slowly>was lost\r\nnow am found\r\n")
        << song->text.toStdString();
}

TEST(OpenLyrics, Version09StructuresAndWhiteSpace) {
    QString error;
    const auto song = OpenLyrics::read(fixture("ol-09.xml"), german(), &error);
    ASSERT_TRUE(song) << error.toStdString();
    EXPECT_EQ(song->name, "Wrapped");
    EXPECT_EQ(song->text, "<Label:B>Ho[Cm/Eb]sanna [Dm7]high\r\n[H7]est\r\n")
        << song->text.toStdString();
    // Given a 0.9 chord structure, suffixOfStructure keeps only its last part: "m3-5-m7" gives
    // "m7". A plain suffix comes back as it was.
    EXPECT_EQ(OpenLyrics::suffixOfStructure("m3-5-m7"), "m7");
    EXPECT_EQ(OpenLyrics::suffixOfStructure("sus4"), "sus4");
    EXPECT_EQ(OpenLyrics::suffixOfStructure("7"), "7");
}

TEST(OpenLyrics, AFileIsReadByItsDeclaredEncoding) {
    QString error;
    // The empty braces pass a default-constructed naming.
    const auto song = OpenLyrics::read(fixture("ol-cp1250.xml"), {}, &error);
    ASSERT_TRUE(song) << error.toStdString();
    EXPECT_EQ(song->name, "Mám zde přítele");
    EXPECT_EQ(song->text, "<Label:2>Černý kůň\r\nžluťoučký\r\n");
}

TEST(OpenLyrics, WhatIsNoSongIsRefused) {
    // An HTML root, an unclosed song and plain text are all refused, and each must leave a
    // non-empty error.
    for (const QByteArray& bytes :
         {QByteArray("<html/>"), QByteArray("<song><lyrics>"), QByteArray("not xml")}) {
        QString error;
        EXPECT_FALSE(OpenLyrics::read(bytes, {}, &error)) << bytes.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(OpenLyrics, WrittenSongsComeBackWithTheirChordNames) {
    ChordProSong song;
    // The name holds "&" and "<", so the writer must escape it. The text mixes German chord names,
    // a note, hidden text and a block with no label.
    song.name = "Píseň & <spol>";
    song.artist = "Já";
    song.tempo = "120";
    song.tonality = "A#";
    song.note = "pozn";
    song.text = "<Label:1>[Am]Ahoj [H7]světe\r\n<Note1:tiše>[B]dál\r\n\r\n<Label:R>[C/H]refrén"
                "<Hide:skryté>\r\n\r\nbez [Es]jména\r\n";
    const ChordProNaming naming = german();
    // A fixed UTC time makes the written modifiedDate attribute predictable.
    const XmlWriter document =
        OpenLyrics::write(song, naming, QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
    const QString text = document.text();
    EXPECT_TRUE(text.contains("version=\"0.8\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("modifiedDate=\"2026-01-02T03:04:00Z\""));
    // With this naming, H7 is written as B7 and B as Bb. Text inside <Hide:…> is not written at
    // all.
    EXPECT_TRUE(text.contains("<chord name=\"B7\"/>")); // English names: H7 -> B7
    EXPECT_TRUE(text.contains("<chord name=\"Bb\"/>"));
    EXPECT_TRUE(text.contains("<verse name=\"c\">"));
    EXPECT_TRUE(text.contains("<verse name=\"o1\">")); // the block without a label
    EXPECT_TRUE(text.contains("<tempo type=\"bpm\">120</tempo>"));
    EXPECT_FALSE(text.contains("skryt"));
    QString error;
    const auto back = OpenLyrics::read(document.toUtf8(), naming, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->name, song.name);
    EXPECT_EQ(back->artist, song.artist);
    EXPECT_EQ(back->tempo, "120");
    EXPECT_EQ(back->note, "pozn");
    // The B natural "H" survives through its English name; a B flat comes back as "Bb", a
    // note's text stays as lyrics.
    EXPECT_EQ(back->text, "<Label:1>[Am]Ahoj [H7]světe\r\ntiše[Bb]dál\r\n\r\n"
                          "<Label:R>[C/H]refrén\r\n\r\nbez [Eb]jména\r\n")
        << back->text.toStdString();
    // With keepNames set, chords are written under the song's own names, so H7 stays H7.
    ChordProNaming keep = naming;
    keep.keepNames = true;
    EXPECT_TRUE(OpenLyrics::write(song, keep).text().contains("<chord name=\"H7\"/>"));
}

// Song texts that come back from an OpenLyrics file as they were written: blanks between and
// after chords, blocks without a label (which must not gain one), a line of hidden text inside a
// verse.
TEST(OpenLyrics, SongTextsSurviveTheRoundTrip) {
    // Each case pairs the text written with the text expected back. Only the hidden line differs:
    // it is dropped together with its line break.
    const struct {
        const char* written;
        const char* readBack;
    } cases[] = {
        {"<Label:S>[E7] [A7] [E7] [E7]\r\n", "<Label:S>[E7] [A7] [E7] [E7]\r\n"},
        {"<Label:1>[C] Ráno [Ami] šero\r\n", "<Label:1>[C] Ráno [Ami] šero\r\n"},
        {"Intro bez návěští\r\ne|--0--|\r\n\r\n<Label:1>[G]sloka\r\n",
         "Intro bez návěští\r\ne|--0--|\r\n\r\n<Label:1>[G]sloka\r\n"},
        {"<Label:1>[G]první\r\n<Hide:poznámka>\r\n[D]druhá\r\n",
         "<Label:1>[G]první\r\n[D]druhá\r\n"},
        {"<Label:1>a\r\n\r\nb\r\n\r\nc\r\n", "<Label:1>a\r\n\r\nb\r\n\r\nc\r\n"},
    };
    // Writing and reading use the same naming, so chord names go out and come back through one
    // system.
    for (const auto& c : cases) {
        ChordProSong song;
        song.name = "Píseň";
        song.text = QString::fromUtf8(c.written);
        const XmlWriter document = OpenLyrics::write(song, german());
        QString error;
        const auto back = OpenLyrics::read(document.toUtf8(), german(), &error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(back->text.toStdString(), std::string(c.readBack))
            << c.written << "\n" << document.text().toStdString();
    }
}

// White space in a foreign file: line breaks and indentation of the file are no line breaks of
// the song; the blank between two chords stays one blank.
TEST(OpenLyrics, FileLayoutIsNoSongLayout) {
    // Inside <lines>, only <br/> breaks a line. The file's newlines and indentation collapse to
    // single blanks, so "la   la", a newline and "   la" read as "la la la". The "o2" block gains
    // no label.
    const QByteArray file = "<song xmlns=\"http://openlyrics.info/namespace/2009/song\">"
                            "<properties><titles><title>T</title></titles></properties><lyrics>"
                            "<verse name=\"v1\"><lines>\n   <chord name=\"C\"/>   <chord name=\"G\"/>"
                            "<br/>\n   <chord name=\"Am\"/> la   la\n   la\n</lines></verse>"
                            "<verse name=\"o2\"><lines>konec</lines></verse></lyrics></song>";
    QString error;
    const auto song = OpenLyrics::read(file, {}, &error);
    ASSERT_TRUE(song) << error.toStdString();
    // The blanks between the C and G chord elements leave one blank, giving "[C] [G]".
    EXPECT_EQ(song->text.toStdString(), "<Label:1>[C] [G]\r\n[Am] la la la\r\n\r\nkonec\r\n");
}

} // namespace
