// Runs the built command-line tool as a user would.
#include "settings/Cipher.h"
#include "settings/ProgramSettings.h"
#include "settings/ProtectedIni.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundMeasure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(LYRAVOX_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Cli, DatabaseBuildThenDumpRoundTripsEveryCell) {
    QTemporaryDir dir;
    const QString longAscii(300, QChar('x'));
    QJsonArray rows;
    rows.append(QJsonArray{"Id6.31", "Name", "Artist"});
    rows.append(QJsonArray{"1", "Příliš žluťoučký kůň", "úpěl ďábelské ódy"});
    rows.append(QJsonArray{"2", QString::fromUtf8("春の歌"), longAscii});
    rows.append(QJsonArray{"3", "", "[C]line one\r\n[G]line two"});
    const QByteArray json = QJsonDocument(QJsonObject{{"rows", rows}}).toJson();
    writeFile(dir.filePath("in.json"), json);

    const CliRun built = cli({"db", "build", dir.filePath("in.json"), dir.filePath("out.db2")});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    const CliRun dumped = cli({"db", "dump", dir.filePath("out.db2")});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    const QJsonObject back = QJsonDocument::fromJson(dumped.out.toUtf8()).object();
    EXPECT_EQ(back["rows"].toArray(), rows);
    EXPECT_EQ(back["header"].toObject()["RowCount"].toInt(), 4);
}

TEST(Cli, CheckReportsTheTemplateMarkerAndNoUpgrade) {
    const CliRun r = cli({"db", "check", QStringLiteral(LYRAVOX_TEMPLATE_DB)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("marker: Id6.23 (version number 623)")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("songs: 15"));
    EXPECT_TRUE(r.out.contains("upgrade: none"));
}

TEST(Cli, DamagedAndMissingInputsAreUserErrors) {
    QTemporaryDir dir;
    writeFile(dir.filePath("bad.db2"), "TPF0\x0bTGridPropIO\x00garbage");
    writeFile(dir.filePath("bad.json"), "{\"rows\": [1, 2");
    struct Case {
        QStringList args;
        const char* expectInError;
    } cases[] = {
        {{"db", "dump", dir.filePath("missing.db2")}, "missing.db2"},
        {{"db", "dump", dir.filePath("bad.db2")}, "offset"},
        {{"db", "check", dir.filePath("bad.db2")}, "Corrupted database file"},
        {{"db", "build", dir.filePath("bad.json"), dir.filePath("x.db2")}, "bad.json"},
        {{"ini", "dump", dir.filePath("missing.ini")}, "No such file"},
        {{"lang", "dump", "Klingon"}, "Klingon"},
        {{"lang", "get", "100009999"}, "Invalid item 100009999"},
        {{"db", "frobnicate"}, "Unknown command"},
        {{"db", "dump"}, "Wrong number of arguments"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.expectInError))
            << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.db2")));
}

TEST(Cli, EveryCommandHasHelp) {
    for (const char* command : {"db dump", "db build", "db check", "ini dump", "ini get", "ini set",
                                "lang dump", "lang get"}) {
        QStringList args = QString(command).split(' ');
        args << "--help";
        const CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, 0) << command;
        EXPECT_TRUE(r.out.contains("Usage:")) << command;
    }
}

TEST(Cli, IniCommandsReadAndWriteProtectedFiles) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("Settings.ini");
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, "[Nastaveni]\r\nJazyk=Czech\r\n"));

    EXPECT_EQ(cli({"ini", "set", file, "Nastaveni", "MSP1", "96"}).exitCode, 0);
    const CliRun got = cli({"ini", "get", file, "nastaveni", "msp1"});
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.out, "96\n");
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "MSP1", 0), 96);
    EXPECT_EQ(cli({"ini", "dump", file}).out, "[Nastaveni]\nJazyk=Czech\nMSP1=96\n\n");
    EXPECT_EQ(cli({"ini", "get", file, "Nastaveni", "Nothing"}).exitCode, 1);
}

TEST(Cli, IniGetReadsWhatTheProgramSettingsStored) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("Settings.ini");
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, "[Nastaveni]\r\nJazyk=Czech\r\n"));
    ProgramSettings settings;
    settings.columns[8] = false;
    settings.automaticCopyInterval = 11;
    settings.pageMargin = 75;
    settings.quickPanelColour = 0x0000FF;
    settings.language = "English";
    ASSERT_TRUE(settings.save(file));
    const struct {
        const char* key;
        const char* value;
    } expected[] = {{"Sloupec9", "0\n"},     {"Sloupec10", "1\n"},  {"Intervaluloz", "11\n"},
                    {"OkrajNahled", "50\n"}, {"BarvaPlovOkna", "255\n"}, {"Jazyk", "English\n"},
                    {"Uloz", "1\n"}};
    for (const auto& e : expected)
        EXPECT_EQ(cli({"ini", "get", file, "Nastaveni", e.key}).out, e.value) << e.key;
}

TEST(Cli, LanguageCommandsUseTheBuiltInTables) {
    const CliRun english = cli({"lang", "get", "100001114", "--language", "English"});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(english.out, "&Yes\n");
    EXPECT_EQ(cli({"lang", "get", "100001114"}).out, "&Ano\n");
    const CliRun dump = cli({"lang", "dump", "czech"});
    EXPECT_TRUE(dump.out.startsWith("LanguageFile\n000000000\n100000001 \"Kobez Lyravox\"\n"));
}

TEST(Cli, NotesRendersNoteStringsAndTonesIntoWavFiles) {
    QTemporaryDir dir;
    const QString notes = dir.filePath("notes.wav");
    const CliRun played = cli({"notes", "0;A4;50", "--instrument", "73", "--out", notes});
    ASSERT_EQ(played.exitCode, 0) << played.err.toStdString();
    // Python's reader sees 44.1 kHz stereo: the half-second note and its two-second tail.
    QProcess python;
    python.start("python3", {"-c",
                             "import wave,sys\nw=wave.open(sys.argv[1])\n"
                             "print(w.getnchannels(),w.getsampwidth(),w.getframerate(),"
                             "round(w.getnframes()/w.getframerate(),1))",
                             notes});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "2 2 44100 2.5");
    const MeasuredWav sound = readWavFile(notes);
    EXPECT_NEAR(fundamentalFrequency(sound.mono, 44100, 0.1, 0.45, 80, 1200), 220, 4.4);
    EXPECT_LT(peak(sound.mono, 44100, 2.3, 2.5), 0.01);

    const QString tone = dir.filePath("tone.wav");
    const CliRun toned =
        cli({"notes", "--tone", "440", "--ms", "500", "--volume", "100", "--out", tone});
    ASSERT_EQ(toned.exitCode, 0) << toned.err.toStdString();
    const MeasuredWav sine = readWavFile(tone);
    EXPECT_EQ(sine.bits, 8);
    EXPECT_EQ(sine.mono.size(), 22050);
    EXPECT_NEAR(dominantFrequency(sine.mono, 44100, 0, 0.5, 100, 2000), 440, 1);

    const QString none = dir.filePath("none.wav");
    const CliRun empty = cli({"notes", "H4", "--out", none});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains("no note")) << empty.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
    const CliRun high = cli({"notes", "--tone", "30000", "--out", none});
    EXPECT_EQ(high.exitCode, 1);
    EXPECT_TRUE(high.err.contains("too Low to play a tone of 30000Hz")) << high.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}
