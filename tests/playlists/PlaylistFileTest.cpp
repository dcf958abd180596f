// Reading and writing playlist files and the open playlist's rules, checked on real files and
// with independent XML readers (Python's xml.etree and xmllint).
#include "playlists/OpenPlaylist.h"
#include "playlists/PlaylistEditing.h"
#include "playlists/PlaylistXml.h"
#include "settings/LanguageTable.h"
#include "support/Mutations.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using PlaylistXml::Entry;
using PlaylistXml::ReadStatus;

// Gives an empty array when the file cannot be opened.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE works here because the function returns void.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The entries as Python's xml.etree reads them, in file order.
QList<QStringList> pythonEntries(const QString& path) {
    QProcess python;
    python.start("python3", {"-c",
                             "import json,sys,xml.etree.ElementTree as E\n"
                             "r=E.parse(sys.argv[1]).getroot()\n"
                             "f=['KOBEZ_DATABASE','KOBEZ_ID','KOBEZ_SONGNAME','KOBEZ_ARTIST']\n"
                             "print(json.dumps([[(e.findtext(n) or '') for n in f] for e in r]))",
                             path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QList<QStringList> entries;
    for (const QJsonValue& e : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& v : e.toArray())
            fields.append(v.toString());
        entries.append(fields);
    }
    return entries;
}

// xmllint's verdict and the text of one XPath expression.
std::pair<int, QString> xmllint(const QString& path, const QString& xpath) {
    QProcess lint;
    lint.start("xmllint", {"--xpath", xpath, path});
    EXPECT_TRUE(lint.waitForFinished(30000));
    QString text = QString::fromUtf8(lint.readAllStandardOutput());
    if (text.endsWith(u'\n')) // xmllint ends a string result with a line break
        text.chop(1);
    return {lint.exitCode(), text};
}

// Each test gets a temporary program folder with a PLAYLIST directory, the built-in English texts
// read through NM, and scripted dialogs that record messages and answer questions.
class PlaylistFileTest : public ::testing::Test {
protected:
    PlaylistFileTest() { QDir(folder.root()).mkpath("PLAYLIST"); }
    // A playlist name maps to name.xml inside PLAYLIST.
    QString path(const QString& name) const { return folder.path("PLAYLIST", name + ".xml"); }

    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> language = installBuiltInLanguage("English");
    ScriptedDialogs dialogs;
};

TEST_F(PlaylistFileTest, IndependentReadersSeeWhatWasWritten) {
    // "]]>" and "]]]]>" force CDATA splitting, and a character beyond U+FFFF needs a surrogate
    // pair.
    const QString tricky =
        QString::fromUtf8("Píseň ]]> a ]]]]> konec ") + QString::fromUcs4(U"\U0001F3B8");
    // The literal is split so that \x01 and \x0B do not absorb the hex digits b and c after them.
    QString withControls = QStringLiteral("a\x01"
                                          "b\x0B"
                                          "c\tď");
    withControls += QChar(0xD800); // a lone surrogate
    withControls += QChar(0xFFFE);
    // A valid pair, unlike the lone surrogate and U+FFFE before it, must be written.
    withControls += QString::fromUcs4(U"\U0001F3B8"); // a pair: kept
    const QList<Entry> written = {{"Databáze", "001_2024", tricky, "Žluťoučký kůň"},
                                  {"Db", "002", withControls, "]]>"},
                                  {"Db", "003", "<b>&amp;</b>", ""}};
    const QString file = path("Mix");
    ASSERT_TRUE(PlaylistXml::writeFile(file, written));

    const QByteArray bytes = readBytes(file);
    // No byte-order mark, and the declaration and root open the file before the first CRLF.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.startsWith(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><KobezPlayList>\r\n"));
    // Exactly 20 CRLFs for three entries: six for each entry plus two.
    EXPECT_EQ(bytes.count("\r\n"), 2 + 6 * 3);

    // \x01, \x0B, the lone surrogate and U+FFFE are dropped, while the tab and the pair stay.
    const QString cleaned = QStringLiteral("abc\tď") + QString::fromUcs4(U"\U0001F3B8");
    const QList<QStringList> expected = {{"Databáze", "001_2024", tricky, "Žluťoučký kůň"},
                                         {"Db", "002", cleaned, "]]>"},
                                         {"Db", "003", "<b>&amp;</b>", ""}};
    EXPECT_EQ(pythonEntries(file), expected);
    const auto [lintExit, artist] = xmllint(file, "string(//playlist[2]/KOBEZ_ARTIST)");
    EXPECT_EQ(lintExit, 0);
    EXPECT_EQ(artist, "]]>");
    EXPECT_EQ(xmllint(file, "string(//playlist[1]/KOBEZ_SONGNAME)").second, tricky);

    // Our own reader agrees, and writing what it read gives the same bytes.
    const PlaylistXml::ReadResult back = PlaylistXml::readFile(file);
    ASSERT_EQ(back.status, ReadStatus::Ok) << back.detail.toStdString();
    EXPECT_EQ(back.entries.value(1).songName, cleaned);
    // Encoding what was read gives the same bytes as the file, so reading and writing round-trip.
    EXPECT_EQ(PlaylistXml::encode(back.entries), bytes);
}

TEST_F(PlaylistFileTest, ReaderRules) {
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const QByteArray one = "<playlist><KOBEZ_DATABASE>D</KOBEZ_DATABASE><KOBEZ_ID>1</KOBEZ_ID>"
                           "</playlist>";
    QByteArray utf16("\xFF\xFE");
    const QString utf16Text = QString::fromLatin1("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                                  "<KobezPlayList>" +
                                                  one + "</KobezPlayList>");
    // The QString's UTF-16 code units are appended as raw bytes after the FF FE mark.
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    struct Case {
        const char* what;
        QByteArray bytes;
        ReadStatus status;
        int entries;
    };
    // Only UTF-8 is accepted, whether from a byte-order mark, another declared encoding or invalid
    // bytes. BadEntry keeps the entries read before the fault, hence 1. The entity bomb is refused
    // as not well formed.
    const Case cases[] = {
        {"UTF-16 with a byte-order mark", utf16, ReadStatus::NotUtf8, 0},
        {"another declared encoding",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><KobezPlayList>" + one +
             "</KobezPlayList>",
         ReadStatus::NotUtf8, 0},
        {"bytes that are not UTF-8",
         head + "<KobezPlayList><playlist><KOBEZ_ID>\xE9</KOBEZ_ID></playlist></KobezPlayList>",
         ReadStatus::NotUtf8, 0},
        {"declared in lower case, with a UTF-8 BOM",
         "\xEF\xBB\xBF" + head + "<KobezPlayList>" + one + "</KobezPlayList>", ReadStatus::Ok, 1},
        {"no declaration", "<KobezPlayList>" + one + one + "</KobezPlayList>", ReadStatus::Ok, 2},
        {"empty file", "", ReadStatus::NotWellFormed, 0},
        {"cut short", head + "<KobezPlayList>" + one + "<playlist>", ReadStatus::NotWellFormed, 0},
        {"two roots", "<a/><b/>", ReadStatus::NotWellFormed, 0},
        {"text between entries", "<KobezPlayList>" + one + "junk" + one + "</KobezPlayList>",
         ReadStatus::BadEntry, 1},
        {"an element inside a value",
         "<KobezPlayList>" + one + "<playlist><KOBEZ_ID><x/></KOBEZ_ID></playlist></KobezPlayList>",
         ReadStatus::BadEntry, 1},
        {"comments and other elements before the first entry",
         "<KobezPlayList><other/><!-- c -->" + one +
             "<!-- c --><entry><KOBEZ_ID>2</KOBEZ_ID>"
             "</entry></KobezPlayList>",
         ReadStatus::Ok, 2},
        {"an entity expansion bomb",
         "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;"
         "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"
         "&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<KobezPlayList><playlist><KOBEZ_ID>&d;&d;&d;&d;&d;&d;&d;&d;</KOBEZ_ID></playlist>"
         "</KobezPlayList>",
         ReadStatus::NotWellFormed, 0},
    };
    for (const Case& c : cases) {
        const PlaylistXml::ReadResult result = PlaylistXml::read(c.bytes);
        EXPECT_EQ(result.status, c.status) << c.what << ": " << result.detail.toStdString();
        EXPECT_EQ(result.entries.size(), c.entries) << c.what;
    }
    // Missing children read as empty; the first of a name counts.
    const auto entries = PlaylistXml::parse("<r><playlist><KOBEZ_ID>7</KOBEZ_ID><KOBEZ_ID>8"
                                            "</KOBEZ_ID><KOBEZ_ARTIST><![CDATA[a]]]]><![CDATA[>b]]>"
                                            "</KOBEZ_ARTIST></playlist></r>");
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->value(0), (Entry{"", "7", "", "a]]>b"}));
}

TEST_F(PlaylistFileTest, DamagedFilesNeverCrashTheReader) {
    QList<Entry> entries;
    for (int i = 0; i < 40; ++i)
        entries.append({"Db", QString::number(i), QString("Píseň %1 ]]>").arg(i), "Ž"});
    const QByteArray good = PlaylistXml::encode(entries);
    // A fixed seed, so a failing mutation can be reproduced.
    QRandomGenerator random(26);
    int readable = 0;
    for (int round = 0; round < 400; ++round) {
        const PlaylistXml::ReadResult result = PlaylistXml::read(
            mutated(random, good, 0, {"<playlist>", "]]>", "<![CDATA[", "&", "\xFF", "<!--"}));
        // Whatever the damage, the reader never reports more than 60 entries.
        EXPECT_LE(result.entries.size(), 60);
        readable += result.status == ReadStatus::Ok;
    }
    // Some mutated files must still read and some must fail, so the mutations both kept and broke
    // files.
    EXPECT_GT(readable, 0);
    EXPECT_LT(readable, 400);
}

TEST_F(PlaylistFileTest, LoadingSkipsIncompleteEntriesAndKeepsTheirCount) {
    // Entries 2 and 3 lack a database or an Id, so loading keeps only the complete ones.
    writeBytes(path("Gig"), PlaylistXml::encode({{"Db", "1", "One", "A"},
                                                 {"", "2", "No database", "B"},
                                                 {"Db", "", "No id", "C"},
                                                 {"Db", "4", "Four", "D"}}));
    OpenPlaylist playlist(folder.path("PLAYLIST"));
    const OpenPlaylist::LoadResult result = playlist.load("Gig");
    EXPECT_EQ(result.status, OpenPlaylist::LoadStatus::Ok);
    ASSERT_EQ(playlist.rowCount(), 2);
    // The row keeps its position in the file, 4, not its row index.
    EXPECT_EQ(playlist.rows()[1].position, 4);
    EXPECT_FALSE(playlist.isLocked());
    // Gives the row number, counted from 1, for an Id. A skipped Id gives 0.
    EXPECT_EQ(playlist.GetPositionIDPlayList("4"), 2);
    EXPECT_EQ(playlist.GetPositionIDPlayList("2"), 0);
    // Rows are counted from 1: the first row cannot move up and the last cannot move down.
    EXPECT_FALSE(playlist.moveUp(1));
    EXPECT_FALSE(playlist.moveDown(2));
    EXPECT_TRUE(playlist.moveUp(2));
    // Renumbering sets each position to its row number, so "4" becomes position 1.
    playlist.renumber();
    EXPECT_EQ(playlist.rows()[0], (OpenPlaylist::Row{{"Db", "4", "Four", "D"}, 1}));
    ASSERT_TRUE(PlaylistEditing::save(playlist));
    // The saved file holds only the two complete entries, in their new order.
    EXPECT_EQ(pythonEntries(path("Gig")),
              (QList<QStringList>{{"Db", "4", "Four", "D"}, {"Db", "1", "One", "A"}}));
    EXPECT_EQ(playlist.names(), QStringList{"Gig"});
}

TEST_F(PlaylistFileTest, EntriesBeyondFiveHundredAreKeptAfterAChange) {
    QList<Entry> entries;
    // 600 entries: the first 500 become rows and the other 100 are kept in tail().
    for (int i = 1; i <= 600; ++i)
        entries.append({"Db", QString::number(i), QString("Song %1").arg(i), "A"});
    writeBytes(path("Long"), PlaylistXml::encode(entries));
    OpenPlaylist playlist(folder.path("PLAYLIST"));
    const OpenPlaylist::LoadResult result = playlist.load("Long");
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(playlist.rowCount(), 500);
    EXPECT_EQ(playlist.tail().size(), 100);
    EXPECT_EQ(PlaylistEditing::loadMessages(result, playlist.path()),
              QStringList{NM(100001685) + " 500 " + NM(100001686)});
    // At 500 rows nothing can be added, and addSongs shows the limit message and returns
    // std::nullopt.
    EXPECT_FALSE(playlist.canAdd(1));
    EXPECT_EQ(PlaylistEditing::addSongs(playlist, {{"Db", "x", "X", "X"}}), std::nullopt);
    EXPECT_EQ(dialogs.lastText(), NM(100001684) + " 500.");

    // Saving after a change writes the 500 rows followed by the 100 kept entries, so all 600
    // survive.
    ASSERT_TRUE(playlist.moveDown(1));
    ASSERT_TRUE(PlaylistEditing::renumberAndSave(playlist));
    const QList<QStringList> back = pythonEntries(path("Long"));
    ASSERT_EQ(back.size(), 600);
    EXPECT_EQ(back[0][1], "2");
    EXPECT_EQ(back[1][1], "1");
    EXPECT_EQ(back[599][1], "600");
}

TEST_F(PlaylistFileTest, APlaylistThatFailedToLoadIsNeverWritten) {
    // Cut off inside an entry. The other file has text after its first entry, so one row loads
    // before the fault.
    const QByteArray damaged = "<?xml version=\"1.0\"?><KobezPlayList><playlist><KOBEZ_ID>1";
    const QByteArray halfRead =
        "<KobezPlayList><playlist><KOBEZ_DATABASE>D</KOBEZ_DATABASE><KOBEZ_ID>1</KOBEZ_ID>"
        "</playlist>junk<playlist/></KobezPlayList>";
    writeBytes(path("Damaged"), damaged);
    writeBytes(path("Half"), halfRead);
    struct Case {
        const char* name;
        OpenPlaylist::LoadStatus status;
        int rows;
        QByteArray bytes;
    };
    // A damaged, a half-read and a missing playlist must each stay locked: no append, remove, add
    // or save, and the file is left exactly as it was.
    for (const Case& c : {Case{"Damaged", OpenPlaylist::LoadStatus::NotWellFormed, 0, damaged},
                          Case{"Half", OpenPlaylist::LoadStatus::BadEntry, 1, halfRead},
                          Case{"Missing", OpenPlaylist::LoadStatus::Missing, 0, {}}}) {
        OpenPlaylist playlist(folder.path("PLAYLIST"));
        EXPECT_EQ(playlist.load(c.name).status, c.status) << c.name;
        EXPECT_EQ(playlist.rowCount(), c.rows) << c.name;
        EXPECT_TRUE(playlist.isLocked());
        EXPECT_FALSE(playlist.append({{"Db", "9", "N", "A"}}));
        EXPECT_FALSE(playlist.remove(1));
        EXPECT_FALSE(PlaylistEditing::save(playlist));
        EXPECT_EQ(dialogs.lastText(), NM(100092001)) << c.name;
        EXPECT_EQ(PlaylistEditing::addSongs(playlist, {{"Db", "9", "N", "A"}}), std::nullopt);
        EXPECT_EQ(readBytes(path(c.name)), c.bytes) << c.name;
    }
    // A playlist that is missing is not created.
    EXPECT_FALSE(QFile::exists(path("Missing")));
}

TEST_F(PlaylistFileTest, OversizedFilesAreRefusedUnread) {
    QByteArray big = "<KobezPlayList>";
    // The spaces alone are MaxFileBytes long, so the tags push the file over the limit, and it is
    // refused before any parsing.
    big.append(QByteArray(PlaylistXml::MaxFileBytes, ' '));
    big.append("</KobezPlayList>");
    writeBytes(path("Big"), big);
    OpenPlaylist playlist(folder.path("PLAYLIST"));
    const OpenPlaylist::LoadResult result = playlist.load("Big");
    EXPECT_EQ(result.status, OpenPlaylist::LoadStatus::TooLarge);
    EXPECT_EQ(PlaylistEditing::loadMessages(result, playlist.path()),
              QStringList{NM(100092003) + ' ' + playlist.path()});
    EXPECT_TRUE(playlist.isLocked());
}

TEST_F(PlaylistFileTest, AddingAsksAboutDuplicatesAndIgnoreAddsTheRest) {
    writeBytes(path("Gig"), PlaylistXml::encode({{"Db", "1", "One", "A"}}));
    OpenPlaylist playlist(folder.path("PLAYLIST"));
    playlist.load("Gig");
    // "1" is asked (No), "2" is new, "2" again is asked (Ignore), then "1" is added unasked.
    dialogs.answers << MsgResult::No << MsgResult::Ignore;
    const auto added = PlaylistEditing::addSongs(playlist, {{"Db", "1", "One", "A"},
                                                            {"Db", "2", "Two", "B"},
                                                            {"Db", "2", "Two", "B"},
                                                            {"Db", "1", "One", "A"}});
    // Three of the four candidates are added. Two questions were shown, the first naming the song
    // and artist.
    EXPECT_EQ(added, 3);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, NM(100000530) + " One - A " + NM(100001683));
    EXPECT_EQ(dialogs.shown[0].request.buttons, MsgButton::Yes | MsgButton::No | MsgButton::Ignore);
    QStringList ids;
    for (const QStringList& e : pythonEntries(path("Gig")))
        ids.append(e[1]);
    // The file lists the existing "1" first, then the three added entries in the order given.
    EXPECT_EQ(ids, (QStringList{"1", "2", "2", "1"}));
}

TEST_F(PlaylistFileTest, AFailedWriteIsReportedAndKeepsTheChangeInMemory) {
    writeBytes(path("Gig"), PlaylistXml::encode({{"Db", "1", "One", "A"}}));
    OpenPlaylist playlist(folder.path("PLAYLIST"));
    playlist.load("Gig");
    // Deleting the folder makes the next write fail.
    ASSERT_TRUE(QDir(folder.path("PLAYLIST")).removeRecursively());
    EXPECT_EQ(PlaylistEditing::addSongs(playlist, {{"Db", "2", "Two", "B"}}), std::nullopt);
    EXPECT_EQ(dialogs.lastText(), NM(100001600) + ' ' + playlist.path());
    // The added row stays in memory even though saving failed.
    EXPECT_EQ(playlist.rowCount(), 2);
}

} // namespace
