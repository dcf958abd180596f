// lyravox-cli chordpro import and export, run as a separate process on the template database.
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

// SOURCE_DIR is a compile-time definition, so fixtures are read from the source tree rather than
// from wherever the test runs.
QString fixture(const QString& name) {
    return QString(SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// A missing or unreadable file yields an empty array, so a comparison against it fails instead of
// throwing.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a database as "db dump" prints them.
QJsonArray rowsOf(const QString& database) {
    // If the dump's output is not JSON or has no "rows" key, the result is an empty array, which
    // makes the callers' size checks fail.
    const ProgramRun dump = cli({"db", "dump", database});
    EXPECT_EQ(dump.code, 0) << dump.err.toStdString();
    return QJsonDocument::fromJson(dump.out.toUtf8()).object().value("rows").toArray();
}

class ChordProCli : public ::testing::Test {
protected:
    // Each test builds its own database from TEMPLATE_JSON in a fresh temporary folder, so an
    // import in one test never changes what another test sees.
    void SetUp() override {
        database = folder.filePath("template.db2");
        const ProgramRun built = cli({"db", "build", TEMPLATE_JSON, database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    QTemporaryDir folder;
    QString database;
};

TEST_F(ChordProCli, ImportAddsTheSongsAndPrintsTheReport) {
    // The checks below are relative to this count, so they hold whatever the template contains.
    const int before = int(rowsOf(database).size());
    // The German file is read with German chord names and written in system 4 with the listed
    // names, which gives the [H7], [B], [Es] and [As/B] chords checked below.
    const ProgramRun imported =
        cli({"chordpro", "import", database, fixture("songs.cho"), fixture("german.cho"),
             "--german", "--system", "4", "--names", "Db,Es,Gb,As,B,H"});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains("songs.cho:\n  Songs imported: 2: První píseň, Druhá píseň"))
        << imported.out.toStdString();
    EXPECT_TRUE(imported.out.contains("german.cho:\n  Songs imported: 1: Deutsch"));
    const QJsonArray rows = rowsOf(database);
    // Two songs come from songs.cho and one from german.cho, and the German one is appended last.
    ASSERT_EQ(rows.size(), before + 3);
    const QJsonArray last = rows.last().toArray();
    // With n rows before the import, the last of the three new songs has ID n + 2, so new IDs
    // follow on from the existing ones.
    EXPECT_EQ(last[0].toString(), QString::number(before + 2)); // IDs continue
    EXPECT_EQ(last[1].toString(), "Deutsch");
    EXPECT_EQ(last[8].toString(), "\r\n[H7]a [B]b [B]c [Es]d [As/B]e");
    EXPECT_FALSE(last[18].toString().isEmpty());
}

TEST_F(ChordProCli, ADamagedDatabaseIsRefusedAndLeftAsItWas) {
    const QString damaged = folder.filePath("damaged.db2");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a song database");
    }
    // The import must fail with code 1 and leave the file byte for byte as it was.
    const ProgramRun imported = cli({"chordpro", "import", damaged, fixture("songs.cho")});
    EXPECT_EQ(imported.code, 1);
    EXPECT_EQ(readAll(damaged), "not a song database");
    // A file that gives no song leaves the database unchanged too.
    const QByteArray before = readAll(database);
    // A missing .cho file yields no song, and the database file is compared byte for byte with its
    // earlier content.
    EXPECT_EQ(cli({"chordpro", "import", database, folder.filePath("missing.cho")}).code, 1);
    EXPECT_EQ(readAll(database), before);
}

TEST_F(ChordProCli, ExportWritesTheChosenSongsAndDocumentsWhatItDrops) {
    const QString out = folder.filePath("out");
    const ProgramRun exported = cli({"chordpro", "export", database, "--ids", "3,1", "--out", out});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    // entryList sorts by name, so this order does not depend on the order given to --ids; the file
    // names come from the song titles.
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              QStringList({"Holka modrooká.cho", "Ranní káva.cho"}));
    EXPECT_TRUE(readAll(out + "/Ranní káva.cho").startsWith("{title: Ranní káva}\n"));

    const QString one = folder.filePath("one.cho");
    ASSERT_EQ(cli({"chordpro", "export", database, "--all", "--one-file", "--out", one}).code, 0);
    // With every song in one file, the count of {new_song} separators is checked against the
    // dump's row count minus two.
    EXPECT_EQ(readAll(one).count("{new_song}"), rowsOf(database).size() - 2);

    // An unknown ID fails the whole export with code 1 and names that ID on stderr.
    const ProgramRun unknown = cli({"chordpro", "export", database, "--ids", "999", "--out", out});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains("No song with Id 999")) << unknown.err.toStdString();
    // Giving neither --ids nor --all must produce an error that mentions the choice.
    EXPECT_TRUE(cli({"chordpro", "export", database, "--out", out}).err.contains("either --ids"));
    // The help text must mention each of these items, so that dropping any of them from the help
    // fails here.
    const QString help = cli({"chordpro", "export", "--help"}).out;
    for (const char* documented :
         {"{comment}", "{start_of_tab}", "{new_page}", "<Capo>", "chord indexes", "--keep-names"})
        EXPECT_TRUE(help.contains(QLatin1String(documented))) << documented;
}

} // namespace
