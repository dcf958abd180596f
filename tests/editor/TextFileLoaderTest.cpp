/*
 * Checks that TextFileLoader::load turns the same Czech text into one identical string, whether it
 * is stored as UTF-8 with or without a byte-order mark, as UTF-16 in either byte order with its
 * mark, as Windows-1250 bytes, or with CRLF line ends. It also checks that a file over the size
 * limit, or a missing file, fails with a fixed error code. Every file is written into a
 * QTemporaryDir, which is removed with the test.
 */
#include "editor/TextFileLoader.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The newline lets the CRLF case show that "\r\n" comes back as a lone "\n".
const QString Word = QString::fromUtf8("žluťoučký kůň\núpěl");

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(TextFileLoader, EncodingsAreRecognised) {
    QTemporaryDir dir;
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    QStringEncoder utf16be(QStringEncoder::Utf16BE);
    // Windows-1250 bytes written out by hand: ž 9E, ť 9D, č E8, ý FD, ů F9, ú FA, ě EC.
    const QByteArray cp1250("\x9El\x75\x9Do\x75\xE8k\xFD k\xF9\xF2\n\xFAp\xECl");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8bom.txt", "\xEF\xBB\xBF" + Word.toUtf8()},
        {"utf8.txt", Word.toUtf8()},
        {"utf16le.txt", QByteArray("\xFF\xFE") + QByteArray(utf16le(Word))},
        {"utf16be.txt", QByteArray("\xFE\xFF") + QByteArray(utf16be(Word))},
        {"cp1250.txt", cp1250},
        {"crlf.txt", "\xEF\xBB\xBF" + QString(Word).replace("\n", "\r\n").toUtf8()},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const TextFileLoader::Result result = TextFileLoader::load(writeFile(dir, f.name, f.bytes));
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.text, Word);
    }
}

TEST(TextFileLoader, OversizedAndUnreadableFilesFailWithTheirText) {
    QTemporaryDir dir;
    const QString big = writeFile(dir, "big.txt", QByteArray(101, 'a'));
    // A 101-byte file fails against a limit of 100 and loads against 101, so a file exactly at the
    // limit is accepted.
    EXPECT_EQ(TextFileLoader::load(big, 100).errorText, 100050102);
    EXPECT_FALSE(TextFileLoader::load(big, 100).ok);
    EXPECT_TRUE(TextFileLoader::load(big, 101).ok);
    EXPECT_EQ(TextFileLoader::load(dir.filePath("missing.txt")).errorText, 100050101);
    // The default limit is pinned at 16 × 1024 × 1024 = 16,777,216 bytes.
    EXPECT_EQ(TextFileLoader::MaxBytes, 16 * 1024 * 1024);
}
