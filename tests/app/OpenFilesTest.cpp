// Files handed to the program from outside (a double click in the file manager, the command
// line): a song database from anywhere is opened through a copy in the database folder, after
// the question about unsaved changes; ChordPro files are imported; bad files are messages.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/DatabaseSession.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as no bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OpenFilesTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The settings file is checked and its Nastaveni/URL_VERZE value is set to empty before
        // the window starts, so every test begins with a started window.
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    // A database of one song, written outside the program folder.
    QString outsideDatabase(const QString& fileName, const QString& songName) {
        // Row 0 is left empty for the header; row 1 holds the single song with Id "1", the given
        // name and a DB cell with one chord.
        StringTable table(SongColumnCount, 2);
        table.setCell(column(SongColumn::Id), 1, "1");
        table.setCell(column(SongColumn::Name), 1, songName);
        table.setCell(column(SongColumn::DB), 1, "[C]la la");
        const QString path = outside.filePath(fileName);
        QString error;
        EXPECT_TRUE(SongDatabase::save(path, table, &error)) << error.toStdString();
        return path;
    }
    QString songName(int row) const {
        return window->songTable().cell(column(SongColumn::Name), row);
    }

    // A temporary folder removed with the fixture, so the databases written there lie outside the
    // program's folder.
    QTemporaryDir outside;
};

TEST_F(OpenFilesTest, ADatabaseFromElsewhereOpensAsACopyAndTheOriginalStays) {
    const QString path = outsideDatabase("Gig.db2", "Outside song");
    const QByteArray original = bytesOf(path);
    window->database().NezalohovanaDB();
    // One question is expected because the open database was marked unsaved first.
    dialogs.answers.enqueue(MsgResult::No); // leave the unsaved database without saving
    window->openFiles({path});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].isQuestion);
    EXPECT_EQ(window->database().currentFile(), "Gig.db2");
    EXPECT_EQ(songName(1), "Outside song");
    EXPECT_EQ(ui().ComboBox6->currentText(), "Gig");
    // The copy made in the database folder is byte-identical to the source, and the source itself
    // is left unchanged.
    EXPECT_EQ(bytesOf(DatabaseSession::pathOf("Gig.db2")), original);
    EXPECT_EQ(bytesOf(path), original);

    // The same file again uses the copy; a different file of that name gets a free name.
    window->openFiles({path});
    // Opening the same path again reuses the existing copy and does not make "Gig (2).db2".
    EXPECT_FALSE(QFileInfo::exists(DatabaseSession::pathOf("Gig (2).db2")));
    ASSERT_TRUE(QDir(outside.path()).mkpath("elsewhere"));
    const QString second = outside.filePath("elsewhere/Gig.db2");
    // A different file that is also named Gig.db2 is made from another one-song database, copied
    // into a subfolder.
    ASSERT_TRUE(QFile::copy(outsideDatabase("tmp.db2", "Second gig"), second));
    window->openFiles({second});
    // The name clash is settled with the name "Gig (2).db2".
    EXPECT_EQ(window->database().currentFile(), "Gig (2).db2");
    EXPECT_EQ(songName(1), "Second gig");
}

TEST_F(OpenFilesTest, AnsweringNothingKeepsTheOpenDatabase) {
    const QString before = window->database().currentFile();
    const int rows = window->songTable().rowCount();
    window->database().NezalohovanaDB();
    // Cancel leaves the open database, its rows and its unsaved state as they were.
    dialogs.answers.enqueue(MsgResult::Cancel); // the question closed without an answer
    window->openFiles({outsideDatabase("Gig.db2", "Outside song")});
    EXPECT_EQ(window->database().currentFile(), before);
    EXPECT_EQ(window->songTable().rowCount(), rows);
    EXPECT_FALSE(window->database().isSaved());
}

TEST_F(OpenFilesTest, MissingDamagedAndForeignFilesAreMessagesAndChangeNothing) {
    const QString before = window->database().currentFile();
    const int rows = window->songTable().rowCount();
    const QString damaged = outside.filePath("Broken.db2");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a song database at all");
    }
    const QString foreign = outside.filePath("notes.txt");
    // Opening for writing creates an empty notes.txt.
    QFile(foreign).open(QIODevice::WriteOnly);
    const QString missing = outside.filePath("Gone.db2");
    // All three files go in one call, and each one gets its own message.
    window->openFiles({missing, damaged, foreign});
    const QStringList texts = dialogs.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
    // The missing file's message comes first and the foreign file's second. The damaged file's
    // message comes last, even though the damaged file was passed before the foreign one.
    EXPECT_EQ(texts[0], "Soubor neexistuje nebo jej nelze číst: " + missing);
    EXPECT_TRUE(texts[1].startsWith("Tento soubor program neotevře")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(foreign));
    EXPECT_TRUE(texts[2].contains(damaged)) << texts[2].toStdString();
    EXPECT_EQ(window->database().currentFile(), before);
    EXPECT_EQ(window->songTable().rowCount(), rows);
    // The damaged file is not copied into the database folder.
    EXPECT_FALSE(QFileInfo::exists(DatabaseSession::pathOf("Broken.db2")));
}

TEST_F(OpenFilesTest, ChordProFilesAreImportedIntoTheOpenDatabase) {
    const QString song = outside.filePath("song.cho");
    {
        QFile file(song);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{title: Given on the command line}\n[G]one [D]two\n");
    }
    const int rows = window->songTable().rowCount();
    // The import options and the report are small windows: accept both.
    QTimer accept;
    QStringList seen;
    QObject::connect(&accept, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen.append(dialog->objectName());
            // The OK button is looked for by its object name, Button1; a dialog without one is
            // rejected, so the test never hangs.
            if (auto* ok = dialog->findChild<QPushButton*>("Button1"))
                ok->click();
            else
                dialog->reject();
        }
    });
    accept.start(5);
    window->openFiles({song});
    EXPECT_EQ(seen, QStringList({"ChordProImportWindow", "ChordProReportWindow"}));
    ASSERT_EQ(window->songTable().rowCount(), rows + 1);
    // The old row count is the index of the appended row, so the title from the ChordPro directive
    // lands in the last row.
    EXPECT_EQ(songName(rows), "Given on the command line");
    EXPECT_FALSE(window->database().isSaved());
}

} // namespace
