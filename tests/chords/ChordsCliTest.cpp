// lyravox-cli chords export and diagram, run as a separate process.
#include "settings/BuiltinResources.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int cli(const QStringList& arguments, QString* err = nullptr) {
    QProcess process;
    process.start(LYRAVOX_CLI, arguments);
    process.waitForFinished(30000);
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ChordsCli, ExportWritesTheBuiltInBankAsTheFirstUseDoes) {
    QTemporaryDir dir;
    const std::pair<const char*, const char*> banks[] = {{"guitar", "ChordsBank"},
                                                         {"ukulele", "ChordsBankUku"},
                                                         {"mandolin", "ChordsBankMan"},
                                                         {"banjo", "ChordsBankBan"}};
    for (const auto& [instrument, resource] : banks) {
        const QString out = dir.filePath(QString(instrument) + ".db");
        ASSERT_EQ(cli({"chords", "export", "--instrument", instrument, "--out", out}), 0);
        EXPECT_EQ(bytesOf(out), BuiltinResources::bytes(resource)) << instrument;
    }
    QString err;
    EXPECT_EQ(cli({"chords", "export", "--instrument", "lute", "--out", dir.filePath("x")}, &err),
              1);
    EXPECT_TRUE(err.contains("Unknown instrument: lute"));
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}

TEST(ChordsCli, DiagramPaintsTheChordInEitherSize) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.png"), small = dir.filePath("small.png");
    ASSERT_EQ(cli({"chords", "diagram", "hmi", "--big", "--out", big}), 0);
    QImage image(big);
    ASSERT_EQ(image.size(), QSize(200, 300));
    // Hmi is 224432: string 3 (x 90) stopped in fret row 4 (y 168 to 205), not in row 3.
    EXPECT_LT(QColor(image.pixel(96, 186)).lightness(), 100);
    EXPECT_GT(QColor(image.pixel(96, 150)).lightness(), 200);
    ASSERT_EQ(cli({"chords", "diagram", "A", "--instrument", "ukulele", "--out", small}), 0);
    EXPECT_EQ(QImage(small).size(), QSize(79, 105));
    QString err;
    EXPECT_EQ(cli({"chords", "diagram", "Xyz", "--out", dir.filePath("none.png")}, &err), 1);
    EXPECT_TRUE(err.contains("No chord named Xyz"));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));
}
