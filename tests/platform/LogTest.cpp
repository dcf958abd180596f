/*
 * Checks the log's entry format and its size limit: appendedLogText adds a timestamped line ending
 * in CRLF and drops whole leading lines when the result would exceed MaxLogCharacters. Logovani
 * appends entries to LogFile.mlog in the SETTINGS folder of the program folder that
 * TempProgramFolder provides.
 */
#include "platform/Log.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Log, EntryFormatAndTrimToTheLastWholeLines) {
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(appendedLogText("", "Start program", when),
              "2026_03_04_05_06_07 - Start program\r\n");

    // A log just below the limit: the new entry pushes it over, the cut first line goes.
    const QString line = QString(98, 'x') + "\r\n"; // 100 characters
    // Filled with whole 100-character lines up to the limit, so any cut must fall on a line
    // boundary.
    QString log;
    for (int i = 0; i < MaxLogCharacters / 100; ++i)
        log += line;
    const QString trimmed = appendedLogText(log, "new", when);
    EXPECT_LE(trimmed.size(), MaxLogCharacters);
    EXPECT_TRUE(trimmed.endsWith("2026_03_04_05_06_07 - new\r\n"));
    EXPECT_TRUE(trimmed.startsWith(line)); // whole lines only
    // Every old line that is kept is 100 characters long, so the trimmed size modulo 100 equals
    // the new entry's size modulo 100. A partly kept line would break this.
    EXPECT_EQ(trimmed.size() % 100, QString("2026_03_04_05_06_07 - new\r\n").size() % 100);
}

TEST(Log, LogovaniAppendsToTheFileInSettings) {
    TempProgramFolder folder;
    Logovani("one");
    Logovani("two");
    QFile file(folder.path("SETTINGS", "LogFile.mlog"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(" - one\r\n"));
    EXPECT_TRUE(text.endsWith(" - two\r\n"));
    // The file held no entries before, and each call added exactly one line end.
    EXPECT_EQ(text.count("\r\n"), 2);
}
