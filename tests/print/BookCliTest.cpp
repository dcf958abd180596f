// lyravox-cli book, run as a separate process on the template database, its PDF read back with
// pdfinfo and pdftotext.
#include "PdfReaders.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test builds a fresh database from TEMPLATE_JSON with "db build" and then runs "book"
// against it, so no test sees another test's output.
class BookCli : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before its body when pdftotext is not on the PATH.
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
            << "poppler-utils (tools/setup.sh) are needed";
        database = folder.filePath("template.db2");
        const ProgramRun built = cli({"db", "build", TEMPLATE_JSON, database});
        ASSERT_EQ(built.code, 0) << built.err.toStdString();
    }
    // Puts "book" and the database path in front of the given arguments, so each test passes only
    // its options.
    ProgramRun book(const QStringList& arguments) {
        return cli(QStringList{"book", database} + arguments);
    }
    // Holds the database and every output file; it is deleted along with the fixture.
    QTemporaryDir folder;
    QString database;
};

} // namespace

TEST_F(BookCli, ThreeSongBookHasAPageEachAndAlphabeticalContents) {
    const QString pdf = folder.filePath("book.pdf");
    // The Ids are given out of order (3,1,2) to show that the songs follow the order of --ids
    // while the contents are sorted alphabetically.
    const ProgramRun made = book({"--ids", "3,1,2", "--contents", "alpha", "--out", pdf});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 4); // three songs on pages of their own, then the contents
    // The songs in the order of --ids; each title on the page its contents entry names.
    const QString contents = pdfPageText(pdf, pages);
    const QRegularExpression entry(
        "Holka modrooká \\.+\\s*(\\d+).*Ranní káva \\.+\\s*(\\d+).*Skákal pes \\.+\\s*(\\d+)",
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = entry.match(contents);
    ASSERT_TRUE(match.hasMatch()) << contents.toStdString();
    // The title that sorts first is expected on page 1, which ties it to the first Id given, 3.
    EXPECT_EQ(match.captured(1).toInt(), 1);
    const QStringList titles{"Holka modrooká", "Ranní káva", "Skákal pes"};
    for (int i = 0; i < 3; ++i) {
        const int page = match.captured(i + 1).toInt();
        EXPECT_TRUE(pdfPageText(pdf, page).contains(titles[i])) << titles[i].toStdString();
    }
    // The second title in the contents is on a later page than the first.
    EXPECT_LT(match.captured(1).toInt(), match.captured(2).toInt());
    // The built-in look's footer: its text and the page number, on every page.
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(
            pdfPageText(pdf, page).contains(QRegularExpression(QString("Strana %1\\b").arg(page))))
            << page;

    const QString plain = folder.filePath("plain.pdf");
    ASSERT_EQ(book({"--ids", "3,1,2", "--contents", "none", "--out", plain}).code, 0);
    // With --contents none exactly one page goes away, so the contents took a single page.
    EXPECT_EQ(pdfPageCount(plain), pages - 1);
    const QString together = folder.filePath("together.pdf");
    ASSERT_EQ(
        book({"--ids", "3,1,2", "--contents", "none", "--ignore-new-pages", "--out", together})
            .code,
        0);
    // --ignore-new-pages lets the songs share pages, so there are fewer pages than with one page
    // per song.
    EXPECT_LT(pdfPageCount(together), pages - 1);
}

TEST_F(BookCli, RtfHoldsTheSongsAndTheContents) {
    const QString rtf = folder.filePath("book.rtf");
    // --all puts every song of the template database into the book.
    ASSERT_EQ(book({"--all", "--out", rtf}).code, 0);
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(bytes.contains("Drunken Sailor"));
    EXPECT_TRUE(bytes.contains("Scarborough Fair"));
    // The contents markers of the song headings stay inside the program.
    EXPECT_FALSE(bytes.contains("~~"));
}

TEST_F(BookCli, BadInputFailsClearlyAndWritesNothing) {
    const QString out = folder.filePath("none.pdf");
    // Each case must exit with code 1 and print the given text, checked as a substring of stderr.
    struct Case {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--ids", "1,999", "--out", out}, "No song with Id 999."},
        {{"--ids", "1", "--all", "--out", out}, "either --ids"},
        {{"--out", out}, "either --ids"},
        {{"--ids", "1", "--out", folder.filePath("book.txt")}, "use .pdf or .rtf"},
        {{"--ids", "1", "--contents", "sideways", "--out", out}, "alpha, page or none"},
        {{"--ids", "1", "--look", "NoSuchLook", "--out", out}, "Look not found"},
        {{"--ids", "1"}, "--out FILE is required"},
    };
    for (const Case& c : cases) {
        const ProgramRun outcome = book(c.arguments);
        EXPECT_EQ(outcome.code, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
    }
    // A database path that does not exist also exits with code 1.
    EXPECT_EQ(cli({"book", folder.filePath("missing.db2"), "--all", "--out", out}).code, 1);
    // No failing run, the missing database included, leaves the output file behind.
    EXPECT_FALSE(QFile::exists(out));
}
