// The export of the template database: importing it gives back the same songs, and chordii (the
// Debian ChordPro formatter) typesets it.
#include "TemplateDatabase.h"
#include "database/GridHeader.h"
#include "database/SongDatabase.h"
#include "database/TableJson.h"
#include "exchange/ChordProDatabase.h"
#include "exchange/ChordProExport.h"
#include "exchange/ChordProReader.h"
#include "exchange/ChordProWriter.h"
#include "platform/StringTable.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Songs are taken from row 1 on, so row 0 never becomes a song, matching the row numbering used in
// expectSameSongs.
QList<ChordProSong> songsOf(const StringTable& table) {
    QList<ChordProSong> songs;
    for (int row = 1; row < table.rowCount(); ++row)
        songs.append(ChordProDatabase::songOfRow(table, row));
    return songs;
}

// The template is Czech: "B" is B flat and "H" B natural.
ChordProNaming czechNaming() {
    ChordProNaming naming;
    naming.system.system = 4;
    naming.system.ownChoice = {1, 2, 1, 2, 2, 0};
    return naming;
}

// Appends the imported songs to an empty table and compares it with the original row by row, so
// the import must keep both the number and the order of the songs. Only these six columns are
// compared, because appendSongs gives new IDs and defaults for the rest.
void expectSameSongs(const StringTable& original, const QList<ChordProSong>& imported) {
    StringTable table(SongColumnCount, 1);
    ChordProDatabase::appendSongs(table, imported);
    // A dropped or split song shows up here, before the per-row comparison.
    ASSERT_EQ(table.rowCount(), original.rowCount());
    for (int row = 1; row < original.rowCount(); ++row)
        for (SongColumn c : {SongColumn::Name, SongColumn::Artist, SongColumn::Tempo,
                             SongColumn::DB, SongColumn::Capo, SongColumn::TonalityMP3})
            EXPECT_EQ(table.cell(column(c), row).toStdString(),
                      original.cell(column(c), row).toStdString())
                << "song " << row << ", column " << column(c);
}

TEST(ChordProRoundTrip, TemplateSongsComeBackUnchanged) {
    const StringTable original = templateDatabase();
    ASSERT_GT(original.rowCount(), 10);
    // One file with every song, in English names and back.
    const QString file = ChordProWriter::writeAll(songsOf(original), czechNaming());
    // The export ends lines with LF only, so the songs' CR LF line ends must not leak into the
    // file.
    EXPECT_FALSE(file.contains(u'\r'));
    EXPECT_FALSE(file.contains("[H")) << "B natural is written B";
    expectSameSongs(original, ChordProReader::read(file, czechNaming(), "f"));

    // Names kept in the user's system come back unchanged in any system.
    ChordProNaming kept;
    // With keepNames set, chords are written as the song spells them, without conversion to
    // English names.
    kept.keepNames = true;
    QList<ChordProSong> again;
    for (const ChordProSong& song : songsOf(original))
        again += ChordProReader::read(ChordProWriter::write(song, kept), {}, "f");
    // Read back in system 1, where the file's "B" would be B natural: only chords the template
    // spells "B" (B flat) differ, so compare the others.
    ASSERT_EQ(again.size(), original.rowCount() - 1);
    // again is indexed from 0 while table rows start at 1, hence row - 1.
    for (int row = 1; row < original.rowCount(); ++row) {
        if (!original.cell(column(SongColumn::DB), row).contains("[B")) {
            EXPECT_EQ(again[row - 1].text, original.cell(column(SongColumn::DB), row)) << row;
        }
    }
}

TEST(ChordProRoundTrip, SongTextsChordProCannotCarryComeBackExactly) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"a tab holding {new_song}", "\r\n<Tab:e|--0--|\r\n{new_song}\r\nB|--1--|>\r\n[C]after"},
        {"a grid line {end_of_tab}", "\r\n<Tab:| G |\r\n{end_of_tab}\r\n| C |>\r\n[G]after"},
        {"text after a tab", "\r\n<Tab:e|--0--|>[C]Verse\r\n[G]next"},
        {"an empty label", "\r\n<Label:>[C]Verse"},
        {"an empty repeated label", "\r\n<Label:>\r\n[C]x"},
        {"braces in a label", "\r\n<Label:{1}>[C]Verse\r\n\r\n<Label:a/b>x"},
        {"a label over a tab", "\r\n<Label:{x}><Tab:e|--0--|\r\nB|--1--|>\r\n[C]y"},
        {"lyrics the markup would read", "\r\n[G]Keep <\u2060Hide:this\r\nLove -› hate"},
        {"a lone CR", "\r\nline\rwith a CR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChordProSong song;
        song.name = "Title {with} braces";
        song.artist = "Artist {x}";
        song.text = c.text;
        // Writing the song twice checks that each of these texts still lets the reader find where
        // one song ends and the next begins.
        const QString file = ChordProWriter::writeAll({song, song}, {});
        const QList<ChordProSong> read = ChordProReader::read(file, {}, "f");
        ASSERT_EQ(read.size(), 2) << file.toStdString();
        for (const ChordProSong& back : read) {
            EXPECT_EQ(back.text.toStdString(), c.text.toStdString()) << file.toStdString();
            // The title's braces come back exactly, even though the plain {title:} line checked
            // below shows parentheses instead.
            EXPECT_EQ(back.name, song.name);
            EXPECT_EQ(back.artist, song.artist);
        }
        // Other programs still read a plain title.
        EXPECT_TRUE(file.startsWith("{title: Title (with) braces}\n")) << file.toStdString();
    }
    // Lyrics kept visible on import go out as written.
    ChordProSong song;
    song.name = "A";
    song.text = "\r\n[G]Keep <\u2060Hide:this\r\nLove -› hate";
    // On export the word joiner is removed and "›" turns back into ">", restoring what the file
    // held before import.
    const QString file = ChordProWriter::write(song, {});
    EXPECT_TRUE(file.contains("\n[G]Keep <Hide:this\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\nLove -> hate\n")) << file.toStdString();
}

TEST(ChordProRoundTrip, ExportShowsChordProWhatItCanExpress) {
    ChordProSong song;
    song.name = "Píseň";
    song.artist = "Kapela";
    song.tempo = "120";
    song.capo = "2";
    // Under the Czech naming "H/B" starts with B natural, which is written as {key: B}; reading
    // back with the same naming must restore "H/B".
    song.tonality = "H/B";
    song.text = "\r\n<Note1:Pozor>\r\n<Note2:Tiše>\r\n<HighLight:Takt: 3---@@---4>\r\n"
                "<Hide:{define: X base-fret 1 frets 0 0 0 0 0 0}>\r\n<Capo>\r\n\r\n"
                "<Label:1>[Hmi]Slova <$E$> [B]dál\r\n[G{2}]konec\r\n\r\n<Label:R>[C]la\r\n\r\n"
                "<Label:R>\r\n<Label:2>\r\n---NewPage---\r\n<Tab:e|--2--|\r\nH|--0--|>";
    // Notes become comments, "---@@---" becomes "/", the hidden define goes out as itself, and
    // <Capo> survives as x_lyravox_text. A line ChordPro cannot show as written is preceded by an
    // x_lyravox_line holding its exact text, with the braces of G{2} percent-encoded; the visible
    // copy shows <$E$> as plain E and G{2} as G. Label R becomes a chorus and its repeat {chorus},
    // while the empty label 2 becomes an empty verse.
    const QString out = ChordProWriter::write(song, czechNaming());
    EXPECT_EQ(out.toStdString(),
              "{title: Píseň}\n{artist: Kapela}\n{key: B}\n{capo: 2}\n{tempo: 120}\n\n"
              "{comment: Pozor}\n{comment_italic: Tiše}\n{comment_box: Takt: 3/4}\n"
              "{define: X base-fret 1 frets 0 0 0 0 0 0}\n{x_lyravox_text: <Capo>}\n\n"
              "{start_of_verse: 1}\n"
              "{x_lyravox_line: [Bmi]Slova <$E$> [Bb]dál}\n[Bmi]Slova E [Bb]dál\n"
              "{x_lyravox_line: [G%7B2%7D]konec}\n[G]konec\n{end_of_verse}\n\n"
              "{start_of_chorus}\n[C]la\n{end_of_chorus}\n\n"
              "{chorus}\n{start_of_verse: 2}\n{end_of_verse}\n{new_page}\n"
              "{start_of_tab}\ne|--2--|\nH|--0--|\n{end_of_tab}\n");
    // Reading the export back with the same naming must restore the song text, tonality and capo
    // exactly.
    const QList<ChordProSong> back = ChordProReader::read(out, czechNaming(), "f");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].text.toStdString(), song.text.toStdString());
    EXPECT_EQ(back[0].tonality, song.tonality);
    EXPECT_EQ(back[0].capo, song.capo);
}

TEST(ChordProRoundTrip, CapoIsWrittenAsTheFretTheSongViewShows) {
    const struct {
        QString cell;
        QString directive; // empty: none written
    } cases[] = {{"14", "{capo: 2}"}, {" 3 ", "{capo: 3}"}, {"12", ""}, {"-3", ""}, {"x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        ChordProSong song;
        song.name = "A";
        song.capo = c.cell;
        const QString out = ChordProWriter::write(song, czechNaming());
        if (c.directive.isEmpty())
            EXPECT_FALSE(out.contains("{capo:")) << out.toStdString();
        else
            EXPECT_TRUE(out.contains(c.directive)) << out.toStdString();
    }
}

TEST(ChordProRoundTrip, PerSongFilesHaveSafeUniqueNames) {
    QSet<QString> used;
    // Characters such as "/", ":" and "?" are dropped, and the name keeps its case.
    EXPECT_EQ(ChordProExport::fileNameFor("AC/DC: Back?", used), "ACDC Back.cho");
    // The used set compares names without case, so "acdc back" collides with "ACDC Back" and gets
    // "(2)".
    EXPECT_EQ(ChordProExport::fileNameFor("acdc back", used), "acdc back (2).cho");
    // Once the dots, slashes and blanks are dropped nothing is left, so the name becomes "song";
    // the empty name that follows collides with it.
    EXPECT_EQ(ChordProExport::fileNameFor(" ..\\/.. ", used), "song.cho");
    EXPECT_EQ(ChordProExport::fileNameFor("", used), "song (2).cho");

    QTemporaryDir folder;
    ChordProSong a, b;
    a.name = b.name = "Stejná";
    a.text = "\r\n[C]a";
    b.text = "\r\n[D]b";
    QString error;
    // Two songs with the same title in one call: the second file takes "(2)".
    const QStringList written =
        ChordProExport::writeFiles(folder.filePath("out"), {a, b}, czechNaming(), &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[1].endsWith("Stejná (2).cho"));
    QFile second(written[1]);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), QString("{title: Stejná}\n\n[D]b\n").toUtf8()); // no mark, LF

    // A second export into the same folder replaces nothing: the files already there (any case)
    // keep their content and the new ones take the next free names.
    QFile mine(folder.filePath("out/STEJNÁ (3).cho"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    // "Stejná.cho", "(2)" and the user's "(3)" in any case are all taken, so the new files become
    // "(4)" and "(5)" and none is overwritten.
    const QStringList again =
        ChordProExport::writeFiles(folder.filePath("out"), {a, b}, czechNaming(), &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(again.size(), 2);
    EXPECT_TRUE(again[0].endsWith("/Stejná (4).cho")) << again[0].toStdString();
    EXPECT_TRUE(again[1].endsWith("/Stejná (5).cho")) << again[1].toStdString();
    // The folder holds two files from the first export, the user's file and two new ones.
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files).size(), 5);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // The first export's file also keeps its content.
    QFile first(written[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QString("{title: Stejná}\n\n[C]a\n").toUtf8());
}

// chordii 4.5 predates some directives of today's ChordPro and has no diagrams for every chord
// name: it warns about those and typesets the rest. Anything else it says is an error.
QStringList chordiiComplaints(const QString& stderrText) {
    // Each stderr line is trimmed and must be an invalid-directive warning for one of the listed
    // directives, an undefined-chord warning, a file-and-line location, or empty. The empty
    // alternative also matches the blank piece left after a trailing newline.
    static const QRegularExpression allowed(
        "^(WARNING: Invalid Directive : \\[(artist|key|capo|tempo|chorus|start_of_verse|"
        "end_of_verse|x_lyravox_line|x_lyravox_text)\\]|WARNING: chord '.*' has never been "
        "defined|in file \".*\", line \\d+|)$");
    QStringList complaints;
    for (const QString& line : stderrText.split(u'\n'))
        if (!allowed.match(line.trimmed()).hasMatch())
            complaints.append(line);
    return complaints;
}

TEST(ChordProRoundTrip, ChordiiTypesetsTheExport) {
    // The test is skipped, not failed, when chordii is not on the PATH.
    const QString chordii = QStandardPaths::findExecutable("chordii");
    if (chordii.isEmpty())
        GTEST_SKIP() << "chordii is not installed (tools/setup.sh installs the Debian package)";
    QTemporaryDir folder;
    const QList<ChordProSong> songs = songsOf(templateDatabase());
    QString error;
    ASSERT_TRUE(
        ChordProExport::writeOneFile(folder.filePath("all.cho"), songs, czechNaming(), &error));
    QStringList files{folder.filePath("all.cho")};
    files += ChordProExport::writeFiles(folder.filePath("songs"), songs, czechNaming(), &error);
    // One more file than there are songs means all.cho plus one file per song.
    ASSERT_EQ(files.size(), songs.size() + 1);
    for (const QString& file : files) {
        QProcess process;
        process.start(chordii, {"-o", file + ".ps", file});
        // A run that takes over a minute fails the test instead of hanging it.
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // NormalExit rules out a crash; the exit code and the filtered warnings are checked
        // separately after it.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << file.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << file.toStdString() << err.toStdString();
        EXPECT_TRUE(chordiiComplaints(err).isEmpty())
            << file.toStdString() << ":\n"
            << chordiiComplaints(err).join('\n').toStdString();
        QFile ps(file + ".ps");
        ASSERT_TRUE(ps.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray postscript = ps.readAll();
        // The output must at least be PostScript that emits a page.
        EXPECT_TRUE(postscript.startsWith("%!PS"));
        EXPECT_TRUE(postscript.contains("showpage")) << file.toStdString();
    }
}

} // namespace
