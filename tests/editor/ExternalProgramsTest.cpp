/*
 * Tests the external-program commands against a starter whose two callbacks record each program or
 * file they are handed and return values the test sets, so no real program runs. ExterniEditor
 * reads editor paths from the settings file. It starts the first path that exists, sends a
 * non-executable one to openFile, and turns failures into dialogs. AttachedFileOpener returns at
 * once and opens the file later from the event loop. It emits missing, and shows the path, when
 * the file is gone by then.
 */
#include "editor/ExternalPrograms.h"

#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ExternalProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts compared below through NM come from this table, and KontrolaNastaveni must accept
        // the settings file before the tests write editor paths into it.
        table = installBuiltInLanguage("Czech");
        ASSERT_TRUE(table);
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        // Each program the code tries to start is recorded, and the reply is startSucceeds, so a
        // test makes a start fail by clearing that flag.
        starter.startProgram = [this](const QString& program) {
            started.append(program);
            return startSucceeds;
        };
        // The reply is openCode, 33 unless a test changes it; the editor test switches it to 31
        // and expects VratChybovouHlasku(31) as the dialog text.
        starter.openFile = [this](const QString& file) {
            opened.append(file);
            return openCode;
        };
    }

    // Writes one byte into FILE under the temporary program folder; only the executable flag
    // differs between the editor program and the document.
    QString makeFile(const QString& name, bool executable) {
        QDir().mkpath(folder.path("FILE"));
        const QString path = folder.path("FILE", name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
    ExternalStarter starter;
    QStringList started, opened;
    bool startSucceeds = true;
    int openCode = 33;
};

} // namespace

TEST_F(ExternalProgramsTest, ExternalEditorTakesTheFirstThatExists) {
    const QString settings = SettingsFile::path();
    const QString program = makeFile("editor.sh", true);
    const QString document = makeFile("notes.txt", false);

    // No editor path is set yet, so the call only shows message 100001306 and starts nothing.
    ExterniEditor(settings, starter);
    EXPECT_EQ(dialogs.lastText(), NM(100001306));
    EXPECT_TRUE(started.isEmpty());

    // The first path names a file that was never made, so the second, existing path is the one
    // started.
    WriteStringC(settings, "Nastaveni", "CestaNaEditor1", folder.path("FILE", "gone"));
    WriteStringC(settings, "Nastaveni", "CestaNaEditor2", program);
    ExterniEditor(settings, starter);
    EXPECT_EQ(started, QStringList{program});

    // A program that does not start says so.
    startSucceeds = false;
    // Counting dialogs checks that the failed start produces exactly one message.
    const int before = dialogs.shown.size();
    ExterniEditor(settings, starter);
    EXPECT_EQ(dialogs.shown.size(), before + 1);

    // A path that is not executable opens with the desktop's program; its failure is shown.
    WriteStringC(settings, "Nastaveni", "CestaNaEditor1", document);
    openCode = 31;
    ExterniEditor(settings, starter);
    EXPECT_EQ(opened, QStringList{document});
    EXPECT_EQ(dialogs.lastText(), VratChybovouHlasku(31));
}

TEST_F(ExternalProgramsTest, AttachedFileWaitsOnATimerAndChecksAgain) {
    AttachedFileOpener opener(starter);
    QSignalSpy missing(&opener, &AttachedFileOpener::missing);
    const QString file = makeFile("song.pdf", false);

    // With a delay of 1 the call returns at once; qWaitFor runs the event loop for up to 3000 ms
    // until the delayed open happens.
    opener.open(file, 1);
    EXPECT_TRUE(opener.waiting()); // returned at once, the window keeps running
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 3000));
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_EQ(missing.count(), 0);

    // Deleted while the delay ran: the message with the path, nothing opened.
    opened.clear();
    opener.open(file, 1);
    // The file is removed before the timer fires, so the check after the delay finds it missing.
    QFile::remove(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return missing.count() == 1; }, 3000));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dialogs.lastText(), NM(100001187) + " " + file);

    // Missing from the start.
    opener.open(file, 0);
    EXPECT_EQ(missing.count(), 2);
    EXPECT_FALSE(opener.waiting());
}
