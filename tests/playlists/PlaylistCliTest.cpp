// The playlist commands of the command-line tool, run as a user would.
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A song database of songs (Id, name, artist, playlist identity) built by the tool itself.
void buildDatabase(const QString& path, const QList<QStringList>& songs) {
    QJsonArray rows;
    QJsonArray header{"Id6.31"};
    for (int c = 1; c < 19; ++c)
        header.append(QString("C%1").arg(c));
    rows.append(header);
    for (const QStringList& song : songs) {
        QJsonArray row;
        for (int c = 0; c < 19; ++c)
            row.append(c < 3 ? song[c] : c == 18 ? song[3] : QString());
        rows.append(row);
    }
    // The temporary JSON lives only as long as this function and is deleted once the build has
    // run.
    QTemporaryDir dir;
    const QString json = dir.filePath("db.json");
    QFile f(json);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    f.close();
    const ProgramRun built = cli({"db", "build", json, path});
    ASSERT_EQ(built.code, 0) << built.err.toStdString();
}

// playlist dump prints a JSON array of objects. This collects their "id" fields in order.
QStringList dumpedIds(const QString& playlist) {
    const ProgramRun dumped = cli({"playlist", "dump", playlist});
    EXPECT_EQ(dumped.code, 0) << dumped.err.toStdString();
    QStringList ids;
    for (const QJsonValue& e : QJsonDocument::fromJson(dumped.out.toUtf8()).array())
        ids.append(e.toObject()["id"].toString());
    return ids;
}

TEST(PlaylistCli, AddDumpRemoveThroughThePanelsRules) {
    QTemporaryDir dir;
    // A non-ASCII file name: the dump below reports its base name "Písně" as the database.
    const QString db = dir.filePath("Písně.db2");
    buildDatabase(db, {{"1", "Jedna ]]>", "Žlutý", "id-one"},
                       {"2", "Dva", "B", "id-two"},
                       {"3", "Tři", "C", "id-three"},
                       {"4", "Bez", "D", ""}});
    const QString playlist = dir.filePath("Gig.xml");

    // The entries follow the order given in --ids, so the second entry is song 1.
    const ProgramRun added = cli({"playlist", "add", playlist, db, "--ids", "3,1"});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const ProgramRun dumped = cli({"playlist", "dump", playlist});
    ASSERT_EQ(dumped.code, 0) << dumped.err.toStdString();
    const QJsonArray entries = QJsonDocument::fromJson(dumped.out.toUtf8()).array();
    ASSERT_EQ(entries.size(), 2);
    // A song name containing "]]>" comes back unchanged.
    EXPECT_EQ(entries[1].toObject(), (QJsonObject{{"database", "Písně"},
                                                  {"id", "id-one"},
                                                  {"songName", "Jedna ]]>"},
                                                  {"artist", "Žlutý"}}));
    // xmllint, an independent reader, agrees.
    QProcess lint;
    // The XPath picks the second entry's song-name element. chopped(1) drops the line break
    // xmllint prints after the string.
    lint.start("xmllint", {"--xpath", "string(//playlist[2]/KOBEZ_SONGNAME)", playlist});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(lint.readAllStandardOutput()).chopped(1), "Jedna ]]>");

    // A song already there is added again, as the panel's default answer does.
    ASSERT_EQ(cli({"playlist", "add", playlist, db, "--ids", "2,3"}).code, 0);
    EXPECT_EQ(dumpedIds(playlist), (QStringList{"id-three", "id-one", "id-two", "id-three"}));
    // Rows are numbered from 1. Of id-three, id-one, id-two, id-three, rows 1 and 4 go.
    const ProgramRun removed = cli({"playlist", "remove", playlist, "--rows", "4,1"});
    ASSERT_EQ(removed.code, 0) << removed.err.toStdString();
    EXPECT_EQ(dumpedIds(playlist), (QStringList{"id-one", "id-two"}));
}

TEST(PlaylistCli, ErrorsLeaveTheFileByteIdentical) {
    QTemporaryDir dir;
    const QString db = dir.filePath("Db.db2");
    // The second song has an empty identity, so it cannot be added.
    buildDatabase(db, {{"1", "One", "A", "id-one"}, {"2", "Bez", "B", ""}});
    const QString playlist = dir.filePath("Gig.xml");
    ASSERT_EQ(cli({"playlist", "add", playlist, db, "--ids", "1"}).code, 0);
    const QByteArray before = readBytes(playlist);

    const QString damaged = dir.filePath("Damaged.xml");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An unclosed root, so reading the file fails.
    f.write("<KobezPlayList><playlist>");
    f.close();

    struct Case {
        const char* what;
        QStringList args;
        QString file;
        const char* message;
    };
    // Each case gives the arguments after "playlist", the file that must stay byte-identical and a
    // fragment expected in stderr.
    const QList<Case> cases = {
        {"unknown song", {"add", playlist, db, "--ids", "9"}, playlist, "No song with Id 9"},
        {"song without identity", {"add", playlist, db, "--ids", "2"}, playlist, "identity"},
        {"row out of range", {"remove", playlist, "--rows", "2"}, playlist, "No row 2"},
        {"damaged file", {"add", damaged, db, "--ids", "1"}, damaged, "cannot be read"},
        {"damaged dump", {"dump", damaged}, damaged, "cannot be read"},
        {"not an xml name", {"dump", db}, db, ".xml"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = readBytes(c.file);
        const ProgramRun run = cli(QStringList{"playlist"} + c.args);
        EXPECT_NE(run.code, 0) << c.what;
        EXPECT_TRUE(run.err.contains(c.message)) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(readBytes(c.file), bytes) << c.what;
    }
    // After all the failed runs, the good playlist still holds its single entry unchanged.
    EXPECT_EQ(readBytes(playlist), before);
}

TEST(PlaylistCli, AddingStopsAtFiveHundredEntries) {
    QTemporaryDir dir;
    const QString db = dir.filePath("Db.db2");
    QList<QStringList> songs;
    QStringList ids;
    // 300 songs: the first --all reaches 300 entries. A second --all would reach 600, above 500,
    // so it is refused as a whole.
    for (int i = 1; i <= 300; ++i) {
        songs.append({QString::number(i), QString("Song %1").arg(i), "A", QString("id%1").arg(i)});
        ids.append(QString::number(i));
    }
    buildDatabase(db, songs);
    const QString playlist = dir.filePath("Gig.xml");
    ASSERT_EQ(cli({"playlist", "add", playlist, db, "--all"}).code, 0);
    const QByteArray before = readBytes(playlist);
    const ProgramRun tooMany = cli({"playlist", "add", playlist, db, "--all"});
    EXPECT_NE(tooMany.code, 0);
    EXPECT_TRUE(tooMany.err.contains("at most 500.")) << tooMany.err.toStdString();
    EXPECT_EQ(readBytes(playlist), before);
    EXPECT_EQ(dumpedIds(playlist).size(), 300);
}

} // namespace
