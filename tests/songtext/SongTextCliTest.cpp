// lyravox-cli transpose, key and check, run as a separate process.
#include "support/ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {} // namespace

// The path "-" reads the song from standard input, and --steps moves each chord root and bass
// note. The default naming spells flats and H (Db, Ab, Bbmi, then Hmi for two steps). The <$c$>
// tone tag changes only with --tones, which under system 2 and -1 step turns it into B.
TEST(SongTextCli, TransposeAsTheSongViewDoes) {
    const QByteArray song = "\r\n[C]la [G]la [Ami/C]la <$c$>\r\n";
    EXPECT_EQ(cli({"transpose", "--steps", "1", "-"}, song).out,
              "\r\n[Db]la [Ab]la [Bbmi/Db]la <$c$>\r\n");
    EXPECT_EQ(cli({"transpose", "--steps", "2", "-"}, song).out,
              "\r\n[D]la [A]la [Hmi/D]la <$c$>\r\n");
    EXPECT_EQ(cli({"transpose", "--steps", "-1", "--system", "2", "--tones", "-"}, song).out,
              "\r\n[B]la [F#]la [G#mi/B]la <$B$>\r\n");
    // --names gives the names of notes 1, 3, 6, 8, 10 and 11, as with the own choice. Here B is
    // note 10, so D goes to Es, A to B and B to H.
    EXPECT_EQ(
        cli({"transpose", "--steps", "1", "--names", "C#,Es,F#,As,B,H", "-"}, "[D][A][B]").out,
        "[Es][B][H]");

    QTemporaryDir folder;
    const QString file = folder.filePath("song.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The bytes written ahead of the mark do not appear in the output; only the transposed mark is
    // printed.
    out.write("\xEF\xBB\xBF[Esus4]");
    out.close();
    EXPECT_EQ(cli({"transpose", "--steps", "-1", file}).out, "[Ebsus4]");
}

TEST(SongTextCli, TransposeKeepsTheLineBreaksOfTheInput) {
    // CR LF, LF and a lone CR come out as they went in, byte for byte.
    const QByteArray song = "\r\n[C7SUS4]la\r\n[Am7/G/D]\n[N.C.]\r[C]\r\n\r\n";
    // System 2 spells note 11 as B, so Am7 two steps up becomes Bm7, and N.C. is left as written.
    const ProgramRun run = cli({"transpose", "--steps", "2", "--system", "2", "-"}, song);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.toUtf8(), QByteArray("\r\n[D7SUS4]la\r\n[Bm7/A/E]\n[N.C.]\r[D]\r\n\r\n"));
}

// Each bad invocation exits with code 1: no --steps, non-numeric steps, system 5 outside 0 to 4, a
// file that cannot be opened, and names that give B to two notes. In that last case the error text
// quotes "B".
TEST(SongTextCli, TransposeRefusesBadOptions) {
    EXPECT_EQ(cli({"transpose", "-"}, "[C]").code, 1);
    EXPECT_EQ(cli({"transpose", "--steps", "x", "-"}, "[C]").code, 1);
    EXPECT_EQ(cli({"transpose", "--steps", "1", "--system", "5", "-"}, "[C]").code, 1);
    const ProgramRun both =
        cli({"transpose", "--steps", "1", "--names", "C#,Es,F#,As,B,B", "-"}, "[C]");
    EXPECT_EQ(both.code, 1);
    EXPECT_TRUE(both.err.contains("\"B\""));
    EXPECT_EQ(cli({"transpose", "--steps", "1", "/no/such/file"}).code, 1);
}

TEST(SongTextCli, KeyAndCheck) {
    // key prints the first chord's root as written (Es from Essus4). --number prints its note
    // number, read under --system, and a text without chords gives C.
    EXPECT_EQ(cli({"key", "-"}, "la [Essus4]la [C]").out, "Es\n");
    EXPECT_EQ(cli({"key", "--number", "-"}, "la [Essus4]la").out, "3\n");
    EXPECT_EQ(cli({"key", "--number", "--system", "2", "-"}, "[B]").out, "11\n");
    EXPECT_EQ(cli({"key", "-"}, "no chords").out, "C\n");

    // check prints one line per notice: its number, a space and the message. Nothing is printed
    // when there are no notices, and the exit code stays 0 either way.
    EXPECT_EQ(cli({"check", "-"}, "[G]la |:la:|").out, "");
    const ProgramRun run = cli({"check", "-"}, "/:la:/ 3/4 [ G] [C");
    EXPECT_EQ(run.code, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("100001579 "));
    EXPECT_TRUE(lines[1].startsWith("100001196 "));
    EXPECT_TRUE(lines[2].startsWith("100001517 "));
    EXPECT_EQ(lines[3], "100001584 The text holds a badly written chord: [ is followed by a "
                        "character not allowed there.");
    // --language changes only the message text; the notice number at the start stays the same.
    EXPECT_TRUE(cli({"check", "--language", "czech", "-"}, "3/4").out.startsWith("100001517 Text"));
}
