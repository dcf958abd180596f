// Rewriting playlist files after songs were renamed, on real files in a temporary folder.
#include "platform/ProgramFolder.h"
#include "playlists/PlaylistFileRenames.h"
#include "playlists/PlaylistXml.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using PlaylistXml::Entry;

// Returns an empty array when the file cannot be opened, so a missing file shows up as a content
// mismatch in the comparison instead of stopping the test.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open makes ASSERT_TRUE return from this helper only; the calling test keeps running and
// fails later on the file's contents.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The entries as an independent reader (a stream reader, not the DOM) sees them.
QList<QStringList> streamEntries(const QByteArray& bytes) {
    // Each <playlist> start element opens a new entry, and each following element whose name
    // begins with KOBEZ_ adds its text to that entry, so the fields come back in file order
    // whatever their names.
    QList<QStringList> entries;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"playlist")
            entries.append(QStringList());
        else if (xml.isStartElement() && xml.name().startsWith(u"KOBEZ_"))
            entries.last().append(xml.readElementText());
    }
    // EXPECT rather than ASSERT, so the entries read before an error are still returned and
    // compared by the caller.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The encoder puts the declaration and the root element on one line, writes one element per line
// with CRLF endings, and ends with CRLF, which gives the empty last item of the split. Every value
// sits in CDATA; "Ab]]>c" holds the CDATA terminator, so it is split into a section holding "Ab]]"
// and a second one holding ">c".
TEST(PlaylistXmlTest, FileFormatLineByLine) {
    const QByteArray bytes = PlaylistXml::encode({{"Database", "007_2015", "Píseň", "Ab]]>c"}});
    EXPECT_EQ(
        QString::fromUtf8(bytes).split("\r\n"),
        (QStringList{"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><KobezPlayList>",
                     "<playlist>", "<KOBEZ_DATABASE><![CDATA[Database]]></KOBEZ_DATABASE>",
                     "<KOBEZ_ID><![CDATA[007_2015]]></KOBEZ_ID>",
                     "<KOBEZ_SONGNAME><![CDATA[Píseň]]></KOBEZ_SONGNAME>",
                     "<KOBEZ_ARTIST><![CDATA[Ab]]]]><![CDATA[>c]]></KOBEZ_ARTIST>", "</playlist>",
                     "</KobezPlayList>", ""}));
    // The stream reader joins the two CDATA sections, so the artist reads back whole as "Ab]]>c".
    EXPECT_EQ(streamEntries(bytes),
              (QList<QStringList>{{"Database", "007_2015", "Píseň", "Ab]]>c"}}));
    EXPECT_EQ(PlaylistXml::parse(bytes)->value(0).artist, "Ab]]>c");
    // Even with no entries the encoder writes one playlist element with no fields, so the reader
    // sees a single empty entry.
    EXPECT_EQ(streamEntries(PlaylistXml::encode({})), (QList<QStringList>{{}}));
}

TEST(PlaylistRenamesTest, RewritesOnlyChangedFilesAndOnlyEntriesOfTheDatabase) {
    TempProgramFolder folder;
    QDir(folder.root()).mkpath("PLAYLIST");
    const QString holds = folder.path("PLAYLIST", "Holds.xml");
    const QString other = folder.path("PLAYLIST", "Other.xml");
    const QString same = folder.path("PLAYLIST", "Same.xml");
    const QString broken = folder.path("PLAYLIST", "Broken.xml");
    write(holds, PlaylistXml::encode({{"Db", "1", "Old", "Old artist"},
                                      {"Elsewhere", "1", "Old", "Old artist"},
                                      {"Db", "2", "Two", "Second"},
                                      {"Db", "3", "Three", "Third"}}));
    // Written by another program: its own whitespace and declaration.
    const QByteArray otherBytes =
        "<?xml version=\"1.0\"?>\n<KobezPlayList>\n  <playlist><KOBEZ_DATABASE>Db"
        "</KOBEZ_DATABASE><KOBEZ_ID>9</KOBEZ_ID><KOBEZ_SONGNAME>Nine</KOBEZ_SONGNAME>"
        "<KOBEZ_ARTIST>N</KOBEZ_ARTIST></playlist>\n</KobezPlayList>\n";
    write(other, otherBytes);
    const QByteArray sameBytes = PlaylistXml::encode({{"Db", "3", "New three", "Third"}});
    write(same, sameBytes);
    write(broken, "<KobezPlayList><playlist>");

    PlaylistFileRenames renames;
    QString error;
    // Each rename is {Id, new song name, new artist}. One unreadable file makes apply return
    // false, but the other files are still rewritten.
    EXPECT_FALSE(
        renames.apply("Db", {{"1", "New", "New artist"}, {"3", "New three", "Third"}}, &error));
    // The error message names the file that could not be read.
    EXPECT_TRUE(error.contains(broken)) << error.toStdString();

    EXPECT_EQ(streamEntries(read(holds)),
              (QList<QStringList>{{"Db", "1", "New", "New artist"},
                                  {"Elsewhere", "1", "Old", "Old artist"},
                                  {"Db", "2", "Two", "Second"},
                                  {"Db", "3", "New three", "Third"}}));
    // A file with nothing to rename keeps its exact bytes, foreign whitespace and declaration
    // included, because it is not re-encoded.
    EXPECT_EQ(read(other), otherBytes);
    // The new values are equal to the old ones, so this file is not written either.
    EXPECT_EQ(read(same), sameBytes);
    EXPECT_EQ(read(broken), "<KobezPlayList><playlist>");
    // Four files and no more: apply leaves no temporary or backup files in the folder.
    EXPECT_EQ(QDir(folder.path("PLAYLIST")).entryList(QDir::Files).size(), 4);
}

// No PLAYLIST folder is created here. Both an empty rename list and a rename with no folder to
// search succeed and report no error.
TEST(PlaylistRenamesTest, NothingToRenameTouchesNothing) {
    TempProgramFolder folder;
    QString error;
    EXPECT_TRUE(PlaylistFileRenames().apply("Db", {}, &error));
    EXPECT_TRUE(PlaylistFileRenames().apply("Db", {{"5", "a", "b"}}, &error));
    EXPECT_TRUE(error.isEmpty());
}

} // namespace
