// Runs the built command-line tool as a user would.
#include "settings/Cipher.h"
#include "settings/ProgramSettings.h"
#include "settings/ProtectedIni.h"
#include "support/ProgramRun.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE may only be used in a function returning void. A failed open therefore returns from
// this helper alone, and the calling test carries on. The file is written and then closed when f
// goes out of scope.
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
    // Row 0 is the header: its first cell carries the version marker and the other cells name the
    // columns. The song rows below hold Czech diacritics, Japanese text, a 300-character cell, an
    // empty cell and a CRLF line break. All of these must survive the round trip unchanged.
    rows.append(QJsonArray{"Id6.31", "Name", "Artist"});
    rows.append(QJsonArray{"1", "Příliš žluťoučký kůň", "úpěl ďábelské ódy"});
    rows.append(QJsonArray{"2", QString::fromUtf8("春の歌"), longAscii});
    rows.append(QJsonArray{"3", "", "[C]line one\r\n[G]line two"});
    const QByteArray json = QJsonDocument(QJsonObject{{"rows", rows}}).toJson();
    writeFile(dir.filePath("in.json"), json);

    // A second run reads the built file back through db dump. Its standard output is parsed as
    // JSON, with the header under "header" and every row, the header row included, under "rows".
    const ProgramRun built = cli({"db", "build", dir.filePath("in.json"), dir.filePath("out.db2")});
    ASSERT_EQ(built.code, 0) << built.err.toStdString();
    const ProgramRun dumped = cli({"db", "dump", dir.filePath("out.db2")});
    ASSERT_EQ(dumped.code, 0) << dumped.err.toStdString();
    const QJsonObject back = QJsonDocument::fromJson(dumped.out.toUtf8()).object();
    EXPECT_EQ(back["rows"].toArray(), rows);
    // RowCount counts the header row too, so one header plus three songs gives 4.
    EXPECT_EQ(back["header"].toObject()["RowCount"].toInt(), 4);
}

TEST(Cli, CheckReportsTheTemplateMarkerAndNoUpgrade) {
    // LYRAVOX_TEMPLATE_DB is a macro holding a path. Its marker Id6.23 must be reported as version
    // number 623, and the check must report that no upgrade applies.
    const ProgramRun r = cli({"db", "check", QStringLiteral(LYRAVOX_TEMPLATE_DB)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("marker: Id6.23 (version number 623)")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("songs: 15"));
    EXPECT_TRUE(r.out.contains("upgrade: none"));
}

TEST(Cli, DamagedAndMissingInputsAreUserErrors) {
    QTemporaryDir dir;
    // bad.db2 holds a short byte sequence that dump and check cannot parse. bad.json is cut off
    // inside its rows array.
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
    // Each case must exit with 1, and its standard error must contain the given fragment. The
    // fragment is the name of the missing or unparsable file, the word offset for a read error, or
    // the unknown item, language or command.
    for (const Case& c : cases) {
        const ProgramRun r = cli(c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.expectInError))
            << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // The failed build of bad.json must not leave a partial x.db2 behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.db2")));
}

TEST(Cli, EveryCommandHasHelp) {
    for (const char* command : {"db dump", "db build", "db check", "ini dump", "ini get", "ini set",
                                "lang dump", "lang get"}) {
        // Each subcommand gets --help appended. That must exit with 0 and print a usage text on
        // standard output rather than an error.
        QStringList args = QString(command).split(' ');
        args << "--help";
        const ProgramRun r = cli(args);
        EXPECT_EQ(r.code, 0) << command;
        EXPECT_TRUE(r.out.contains("Usage:")) << command;
    }
}

TEST(Cli, IniCommandsReadAndWriteProtectedFiles) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("Settings.ini");
    // The settings file starts out encrypted with the settings password and has CRLF line ends.
    // The ini commands must therefore decrypt before reading and encrypt again when writing.
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, "[Nastaveni]\r\nJazyk=Czech\r\n"));

    EXPECT_EQ(cli({"ini", "set", file, "Nastaveni", "MSP1", "96"}).code, 0);
    // Section and key are given in lower case here, so the lookup must ignore case to find MSP1 in
    // Nastaveni.
    const ProgramRun got = cli({"ini", "get", file, "nastaveni", "msp1"});
    EXPECT_EQ(got.code, 0);
    EXPECT_EQ(got.out, "96\n");
    // ReadIntegerC reads the file through the settings library. This shows that the value the
    // command wrote is readable by the program's own reader.
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "MSP1", 0), 96);
    // dump prints the decrypted text with LF line ends. The new key appears after the existing
    // one, and a blank line closes the section.
    EXPECT_EQ(cli({"ini", "dump", file}).out, "[Nastaveni]\nJazyk=Czech\nMSP1=96\n\n");
    // An absent key is an error with exit code 1, not an empty line.
    EXPECT_EQ(cli({"ini", "get", file, "Nastaveni", "Nothing"}).code, 1);
}

TEST(Cli, IniSetRefusesLineBreaksAndKeepsComments) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("Settings.ini");
    // The comment lines before the section and inside it must survive every write.
    const QString text = "; kept\r\n[Nastaveni]\r\n; also kept\r\nJazyk=Czech\r\nMSP1=1\r\n";
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, text));
    // Each refused pair would break the line structure of the file. A CR, LF or CRLF in a value or
    // key would start new lines, such as an [Injected] section. A key containing '=', starting
    // with ';' or made of blanks could not be read back as the same key.
    const struct {
        const char *key, *value;
    } refused[] = {
        {"Jazyk", "English\r\n[Injected]\r\nMSP1=2"},
        {"Jazyk", "English\nMSP1=2"},
        {"Jazyk", "English\r"},
        {"New\r\n[Injected]", "1"},
        {"a=b", "1"},
        {";x", "1"},
        {" ", "1"},
    };
    // Each refusal must exit with 1 and report that nothing was changed.
    for (const auto& r : refused) {
        const ProgramRun run = cli({"ini", "set", file, "Nastaveni", r.key, r.value});
        EXPECT_EQ(run.code, 1) << r.key;
        EXPECT_TRUE(run.err.contains("Nothing was changed")) << run.err.toStdString();
    }
    // After all the refusals, the decrypted text is still byte for byte what was written at the
    // start.
    EXPECT_EQ(*DeCryptFile(Cipher::settingsPassword(), file), text);
    // A value is written with the comments in place.
    EXPECT_EQ(cli({"ini", "set", file, "Nastaveni", "Jazyk", "English"}).code, 0);
    // The accepted value replaces Jazyk in place and the comments stay where they were. The
    // rewritten file ends with an extra CRLF.
    EXPECT_EQ(*DeCryptFile(Cipher::settingsPassword(), file),
              "; kept\r\n[Nastaveni]\r\n; also kept\r\nJazyk=English\r\nMSP1=1\r\n\r\n");
}

TEST(Cli, IniGetReadsWhatTheProgramSettingsStored) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("Settings.ini");
    ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), file, "[Nastaveni]\r\nJazyk=Czech\r\n"));
    // ProgramSettings::save writes into the file that is already encrypted, and the CLI must read
    // the same keys back.
    ProgramSettings settings;
    // Index 8 of columns is stored under Sloupec9, so the key numbers run one above the array
    // index. Sloupec10 is left at 1.
    settings.columns[8] = false;
    settings.automaticCopyInterval = 11;
    settings.pageMargin = 75;
    // The colour comes back as a decimal integer, so 0x0000FF reads as 255.
    settings.quickPanelColour = 0x0000FF;
    settings.language = "English";
    ASSERT_TRUE(settings.save(file));
    const struct {
        const char* key;
        const char* value;
    } expected[] = {{"Sloupec9", "0\n"},     {"Sloupec10", "1\n"},       {"Intervaluloz", "11\n"},
                    {"OkrajNahled", "50\n"}, {"BarvaPlovOkna", "255\n"}, {"Jazyk", "English\n"},
                    {"Uloz", "1\n"}};
    for (const auto& e : expected)
        EXPECT_EQ(cli({"ini", "get", file, "Nastaveni", e.key}).out, e.value) << e.key;
}

TEST(Cli, LanguageCommandsUseTheBuiltInTables) {
    // With --language English, item 100001114 gives &Yes. Without the option the Czech &Ano comes
    // back, so Czech is the default.
    const ProgramRun english = cli({"lang", "get", "100001114", "--language", "English"});
    EXPECT_EQ(english.code, 0);
    EXPECT_EQ(english.out, "&Yes\n");
    EXPECT_EQ(cli({"lang", "get", "100001114"}).out, "&Ano\n");
    // lang dump accepts the language name in lower case. It prints the table as text starting with
    // a LanguageFile line.
    const ProgramRun dump = cli({"lang", "dump", "czech"});
    EXPECT_TRUE(dump.out.startsWith("LanguageFile\n000000000\n100000001 \"Kobez Lyravox\"\n"));
}

TEST(Cli, NotesRendersNoteStringsAndTonesIntoWavFiles) {
    QTemporaryDir dir;
    const QString notes = dir.filePath("notes.wav");
    const ProgramRun played = cli({"notes", "0;A4;50", "--instrument", "73", "--out", notes});
    ASSERT_EQ(played.code, 0) << played.err.toStdString();
    // Python's reader sees 44.1 kHz stereo: the half-second note and its two-second tail.
    QProcess python;
    // python3 must be on the PATH. Its standard wave module gives an independent reading of
    // channel count, sample width in bytes, frame rate and length in seconds rounded to one
    // decimal.
    python.start("python3", {"-c",
                             "import wave,sys\nw=wave.open(sys.argv[1])\n"
                             "print(w.getnchannels(),w.getsampwidth(),w.getframerate(),"
                             "round(w.getnframes()/w.getframerate(),1))",
                             notes});
    ASSERT_TRUE(python.waitForFinished(30000));
    // The expected output means 2 channels of 2-byte samples at 44100 Hz, lasting 2.5 s.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "2 2 44100 2.5");
    const MeasuredWav sound = readWavFile(notes);
    // The pitch is measured between 0.1 and 0.45 s, inside the note, over the range 80 to 1200 Hz.
    // The tolerance of 4.4 Hz is 2% of the expected 220 Hz.
    EXPECT_NEAR(fundamentalFrequency(sound.mono, 44100, 0.1, 0.45, 80, 1200), 220, 4.4);
    // In the last 0.2 s of the tail, the peak must have fallen below 0.01.
    EXPECT_LT(peak(sound.mono, 44100, 2.3, 2.5), 0.01);

    const QString tone = dir.filePath("tone.wav");
    // This renders a plain tone at 440 Hz for 500 ms at volume 100.
    const ProgramRun toned =
        cli({"notes", "--tone", "440", "--ms", "500", "--volume", "100", "--out", tone});
    ASSERT_EQ(toned.code, 0) << toned.err.toStdString();
    const MeasuredWav sine = readWavFile(tone);
    // The tone file uses 8-bit samples, while the note file above uses 2-byte samples.
    EXPECT_EQ(sine.bits, 8);
    // 500 ms at 44100 Hz is 0.5 × 44100 = 22050 samples.
    EXPECT_EQ(sine.mono.size(), 22050);
    // Searching the whole half second over 100 to 2000 Hz must find 440 Hz within 1 Hz.
    EXPECT_NEAR(dominantFrequency(sine.mono, 44100, 0, 0.5, 100, 2000), 440, 1);

    const QString none = dir.filePath("none.wav");
    // This failure and the 30000 Hz tone below must each exit with 1 and give a message. Neither
    // may create none.wav.
    const ProgramRun empty = cli({"notes", "H4", "--out", none});
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(empty.err.contains("no note")) << empty.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
    const ProgramRun high = cli({"notes", "--tone", "30000", "--out", none});
    EXPECT_EQ(high.code, 1);
    EXPECT_TRUE(high.err.contains("too Low to play a tone of 30000Hz")) << high.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}

TEST(Cli, DatabaseSearchPrintsMatchingIdsAsTheSearchBarFindsThem) {
    QTemporaryDir dir;
    QJsonArray rows;
    rows.append(
        QJsonArray{"Id6.31", "Name", "Artist", "List", "Note", "MP3", "File", "Tempo", "DB"});
    rows.append(QJsonArray{"1", "Amazing grace", "Newton", "Gospel", "", "", "", "", "[G]Grace"});
    rows.append(QJsonArray{"2", "Other", "Ama", "Folk", "", "", "", "", "[Am]la la"});
    rows.append(QJsonArray{"3", "Third", "X", "Folk", "amen", "", "", "", "A[C]men, a[D]men"});
    writeFile(dir.filePath("in.json"), QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    const QString db = dir.filePath("songs.db2");
    ASSERT_EQ(cli({"db", "build", dir.filePath("in.json"), db}).code, 0);
    struct Case {
        const char* field;
        const char* query;
        const char* ids; // empty: exit status 1
    };
    // Matching ignores case and finds substrings. AMA finds Amazing in row 1 and the artist Ama in
    // row 2. The group field reaches the List column, where folk finds rows 2 and 3. Matching IDs
    // are printed one per line in row order.
    for (const Case& c :
         {Case{"text", "am", "3\n"}, Case{"text", "Cmen", ""}, Case{"all", "AMA", "1\n2\n"},
          Case{"artist", "ama", "2\n"}, Case{"name", "ama", "1\n"}, Case{"group", "folk", "2\n3\n"},
          Case{"note", "AMEN", "3\n"}}) {
        const ProgramRun r = cli({"db", "search", db, "--field", c.field, "--query", c.query});
        EXPECT_EQ(r.out, QString::fromLatin1(c.ids)) << c.field << " " << c.query;
        // An empty result must also exit with 1 and print nothing on standard output.
        EXPECT_EQ(r.code, *c.ids ? 0 : 1) << c.field << " " << c.query;
    }
    // lyrics is not a field name the search accepts.
    EXPECT_EQ(cli({"db", "search", db, "--field", "lyrics", "--query", "x"}).code, 1);
}

TEST(Cli, CheckNamesCellsThatAreNotUtf8AndFails) {
    QTemporaryDir dir;
    QJsonArray rows;
    rows.append(QJsonArray{"Id6.31", "Name"});
    rows.append(QJsonArray{"7", "Zéta"});
    writeFile(dir.filePath("in.json"), QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    const QString db = dir.filePath("songs.db2");
    ASSERT_EQ(cli({"db", "build", dir.filePath("in.json"), db}).code, 0);
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // é is stored as the two UTF-8 bytes C3 A9. indexOf gives -1 when the text is absent, which
    // the next check rejects.
    const qsizetype at = bytes.indexOf("Z\xC3\xA9ta");
    ASSERT_GT(at, 0);
    // Replacing the second byte of é with '(' leaves a lead byte without its continuation byte,
    // which is invalid UTF-8. The file length and every offset stay the same.
    bytes[at + 2] = '(';
    // readAll left the file position at the end, so it must be moved back before the same number
    // of bytes is written over the old ones.
    file.seek(0);
    file.write(bytes);
    file.close();
    // Row 1 is the first song row after the header, and ID 7 is taken from its first cell.
    const ProgramRun r = cli({"db", "check", db});
    EXPECT_EQ(r.code, 1);
    // The offset is that of the cell's value: its type byte and 4-byte length precede the text.
    EXPECT_TRUE(r.err.contains(QStringLiteral("invalid UTF-8: song row 1 (ID 7), column 1 (Name), "
                                              "offset %1")
                                   .arg(at - 5)))
        << r.err.toStdString();
}

TEST(Cli, AudioWritesAPracticeTrackAtAnotherTempoAndKey) {
    QTemporaryDir dir;
    const QString sample = sourceDir() + QStringLiteral("/resources/audio/ExampleKobez.mp3");
    const QString plain = dir.filePath("plain.wav");
    // A run with only --out gives the reference length. Requiring 44100 Hz keeps the sample counts
    // below comparable.
    ASSERT_EQ(cli({"audio", sample, "--out", plain}).code, 0);
    const MeasuredWav original = readWavFile(plain);
    ASSERT_EQ(original.sampleRate, 44100);

    const QString slow = dir.filePath("slow.wav");
    const ProgramRun run = cli(
        {"audio", sample, "--tempo", "80", "--pitch", "-2", "--eq", "1000:2.5:3", "--out", slow});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const MeasuredWav practice = readWavFile(slow);
    // At 80% tempo the track lasts 1/0.8 = 1.25 times as long, within 0.03.
    EXPECT_NEAR(double(practice.mono.size()) / original.mono.size(), 1 / 0.8, 0.03);

    // MP3 out: the mpg123 program reads it back at about the same length.
    const QString mp3 = dir.filePath("track.mp3");
    ASSERT_EQ(cli({"audio", sample, "--out", mp3, "--kbps", "96"}).code, 0);
    QProcess decode;
    // mpg123 must be on the PATH. -q keeps it quiet and -w writes the decoded audio to a WAV file.
    decode.start("mpg123", {"-q", "-w", dir.filePath("back.wav"), mp3});
    ASSERT_TRUE(decode.waitForFinished(30000));
    const MeasuredWav back = readWavFile(dir.filePath("back.wav"));
    // Decoded back, the 96 kbps MP3 must match the reference length within 1%.
    EXPECT_NEAR(double(back.mono.size()) / original.mono.size(), 1.0, 0.01);

    // Bad input: a clear message, no file.
    struct Bad {
        QStringList args;
        const char* message;
    };
    // Each bad case must exit with 1 and give a message naming the faulty option or expected
    // format. For example, the filter needs three colon-separated parts, so 1000:6 is refused.
    const Bad bad[] = {
        {{"audio", sample, "--tempo", "fast", "--out", dir.filePath("x.wav")}, "--tempo"},
        {{"audio", sample, "--eq", "1000:6", "--out", dir.filePath("x.wav")}, "HZ:OCTAVES:DB"},
        {{"audio", dir.filePath("none.mp3"), "--out", dir.filePath("x.wav")}, "Cannot decode"},
        {{"audio", sample}, "--out"},
    };
    for (const Bad& b : bad) {
        const ProgramRun r = cli(b.args);
        EXPECT_EQ(r.code, 1) << b.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(b.message)) << r.err.toStdString();
    }
    // None of the failing runs may leave x.wav behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.wav")));
}

TEST(Cli, WithoutARuntimeFolderVariableOnlyTheToolSpeaks) {
    // Cron jobs, containers and CI start the tool without XDG_RUNTIME_DIR; painting commands
    // and plain ones alike print only their own output.
    QTemporaryDir dir;
    // The tool is started directly with QProcess rather than through cli, so that this copy of the
    // environment, without XDG_RUNTIME_DIR, can be passed to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    for (const QStringList& args :
         {QStringList{"lang", "get", "100000001", "--language", "English"},
          QStringList{"chords", "diagram", "C", "--out", dir.filePath("c.png")}}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // LYRAVOX_CLI is a macro holding the path of the built tool. Each run may take up to 60 s.
        process.start(QStringLiteral(LYRAVOX_CLI), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << args.join(' ').toStdString();
        // Standard error must be completely empty, so any warning printed along the way fails the
        // test.
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString())
            << args.join(' ').toStdString();
    }
}
