// lyravox-cli chords export and diagram, run as a separate process.
#include "settings/BuiltinResources.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output fails the comparison
// instead of stopping the test.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ChordsCli, ExportWritesTheBuiltInBankAsTheFirstUseDoes) {
    QTemporaryDir dir;
    // Each command-line instrument key is paired with the built-in resource its exported file must
    // equal.
    const std::pair<const char*, const char*> banks[] = {{"guitar", "ChordsBank"},
                                                         {"ukulele", "ChordsBankUku"},
                                                         {"mandolin", "ChordsBankMan"},
                                                         {"banjo", "ChordsBankBan"}};
    for (const auto& [instrument, resource] : banks) {
        const QString out = dir.filePath(QString(instrument) + ".db");
        ASSERT_EQ(cli({"chords", "export", "--instrument", instrument, "--out", out}).code, 0);
        // The export must match the resource byte for byte, just as the bank file written on first
        // use does.
        EXPECT_EQ(bytesOf(out), BuiltinResources::bytes(resource)) << instrument;
    }
    // An unknown instrument key makes the program exit with code 1 and name the key on standard
    // error, and it creates no output file.
    const ProgramRun lute =
        cli({"chords", "export", "--instrument", "lute", "--out", dir.filePath("x")});
    EXPECT_EQ(lute.code, 1);
    EXPECT_TRUE(lute.err.contains("Unknown instrument: lute"));
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}

TEST(ChordsCli, DiagramPaintsTheChordInEitherSize) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.png"), small = dir.filePath("small.png");
    // The lower-case request "hmi" still finds the chord "Hmi", and "--big" gives the 200 by 300
    // image.
    ASSERT_EQ(cli({"chords", "diagram", "hmi", "--big", "--out", big}).code, 0);
    QImage image(big);
    ASSERT_EQ(image.size(), QSize(200, 300));
    // Hmi is 224432: string 3 (x 90) stopped in fret row 4 (y 168 to 205), not in row 3.
    EXPECT_LT(QColor(image.pixel(96, 186)).lightness(), 100);
    EXPECT_GT(QColor(image.pixel(96, 150)).lightness(), 200);
    // Without "--big" the image has the small size, 79 by 105.
    ASSERT_EQ(cli({"chords", "diagram", "A", "--instrument", "ukulele", "--out", small}).code, 0);
    EXPECT_EQ(QImage(small).size(), QSize(79, 105));
    // A chord that is not in the bank gives exit code 1 with the name in the error, and no image
    // file is written.
    const ProgramRun unknown = cli({"chords", "diagram", "Xyz", "--out", dir.filePath("none.png")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains("No chord named Xyz"));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));
}
