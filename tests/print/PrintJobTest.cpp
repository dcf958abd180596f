// The print preview window's state: page commands, the flags that make a rebuild ask, and the
// four print job files (all read and checked before anything changes).
#include "print/PrintJob.h"

#include "PrintFixture.h"
#include "print/BookCollector.h"
#include "print/PageFile.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Each test starts from a job holding five songs of ten verse lines each, already laid out once,
// so five pages exist before the test body runs.
class Job : public ::testing::Test {
protected:
    Job() {
        loadBookJob(job, {songRecord(1, "One", verse(10)), songRecord(2, "Two", verse(10)),
                          songRecord(3, "Three", verse(10)), songRecord(4, "Four", verse(10)),
                          songRecord(5, "Five", verse(10))});
        // The constructor asserts the first rebuild succeeds, because every test reads pages that
        // only a successful rebuild produces.
        EXPECT_TRUE(job.rebuild());
    }
    // If the file cannot be opened, readAll returns an empty array rather than failing the test
    // here.
    QByteArray fileBytes(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    EnglishTexts texts;
    ScriptedDialogs dialogs;
    PrintJob job;
    // The temporary directory and the saved job files in it are removed when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

} // namespace

TEST_F(Job, PageCommandsSelectMoveAndRefuseToDeleteEverything) {
    ASSERT_EQ(job.pages().size(), 5);
    // Page indices are zero-based, so indices 1 and 3 are the second and fourth pages.
    EXPECT_EQ(job.evenPages(), QSet<int>({1, 3}));
    EXPECT_EQ(job.oddPages(), QSet<int>({0, 2, 4}));
    // A deletion covering every page is refused as a whole, and no page is removed.
    EXPECT_FALSE(job.deletePages({0, 1, 2, 3, 4}));
    EXPECT_EQ(job.pages().size(), 5);
    // Pages are compared by their serialized bytes, so a moved page can be recognised at its new
    // index.
    const QByteArray third = PageFile::write({job.pages()[2]});
    job.movePage(2, 0);
    EXPECT_EQ(PageFile::write({job.pages()[0]}), third);
    // Deleting two of the five pages leaves three.
    EXPECT_TRUE(job.deletePages({1, 3}));
    EXPECT_EQ(job.pages().size(), 3);
}

TEST_F(Job, DecorationsMakeARebuildAskAndAreInsertedOnce) {
    EXPECT_FALSE(job.rebuildLosesWork());
    ASSERT_TRUE(job.insertHeaderFooter());
    EXPECT_FALSE(job.canInsertHeaderFooter());
    EXPECT_TRUE(job.rebuildLosesWork());
    // A rebuild drops inserted decorations, so the job again has nothing to lose.
    job.rebuild();
    EXPECT_FALSE(job.rebuildLosesWork());
    // The contents take one page of their own here, so five pages become six.
    job.insertContentsPages();
    EXPECT_EQ(job.pages().size(), 6);
    EXPECT_FALSE(job.canInsertContents());
    EXPECT_TRUE(job.rebuildLosesWork());

    // With both header and footer switched off, inserting them has nothing to add and returns
    // false.
    job.layout.headerFooter.header = job.layout.headerFooter.footer = false;
    job.rebuild();
    EXPECT_FALSE(job.insertHeaderFooter());
}

TEST_F(Job, SavedJobLoadsBackWholeAndIncompleteOrDamagedJobsChangeNothing) {
    job.insertHeaderFooter();
    job.layout.paper = QColor(0x12, 0x34, 0x56);
    const QString base = folder.filePath("job");
    QString error;
    ASSERT_TRUE(job.save(base, &error)) << error.toStdString();
    for (const char* ext : {".ppback", ".pvback", ".pgback", ".pcback"})
        EXPECT_TRUE(QFile::exists(base + ext)) << ext;

    PrintJob other;
    QString damaged;
    // Loading is started from the .ppback path, and the other three files are found from the same
    // base name.
    ASSERT_EQ(other.load(base + ".ppback", &damaged), PrintJob::LoadResult::Loaded);
    EXPECT_TRUE(damaged.isEmpty());
    EXPECT_EQ(other.pages().size(), 5);
    EXPECT_EQ(PageFile::write(other.pages()), PageFile::write(job.pages()));
    EXPECT_TRUE(other.loaded());
    EXPECT_TRUE(other.document().toPlainText().contains("Three"));
    EXPECT_TRUE(other.songKeyList().toPlainText().contains("Four [C]"));
    EXPECT_EQ(other.layout.paper, QColor(0x12, 0x34, 0x56));

    // A missing side file: nothing changes.
    QFile::rename(base + ".pgback", base + ".moved");
    PrintJob untouched;
    untouched.setDocument(std::make_unique<QTextDocument>("keep me"), nullptr);
    EXPECT_EQ(untouched.load(base + ".ppback", &damaged), PrintJob::LoadResult::Incomplete);
    EXPECT_EQ(untouched.document().toPlainText(), "keep me");
    QFile::rename(base + ".moved", base + ".pgback");

    // A damaged page list: nothing changes, the path is named.
    const QByteArray pages = fileBytes(base + ".pvback");
    QFile truncated(base + ".pvback");
    truncated.open(QIODevice::WriteOnly);
    // Only the first half of the page list is written back, so reading it must fail.
    truncated.write(pages.left(pages.size() / 2));
    truncated.close();
    EXPECT_EQ(untouched.load(base + ".ppback", &damaged), PrintJob::LoadResult::Damaged);
    EXPECT_EQ(damaged, base + ".pvback");
    EXPECT_EQ(untouched.document().toPlainText(), "keep me");
    // The job was never loaded, and the failed load leaves its page list empty.
    EXPECT_TRUE(untouched.pages().isEmpty());

    // An unreadable paper colour: the job loads on white paper and the file is named.
    QFile pv(base + ".pvback");
    pv.open(QIODevice::WriteOnly);
    // The page list is restored so that the colour file is the only damaged part.
    pv.write(pages);
    pv.close();
    QFile colour(base + ".pcback");
    colour.open(QIODevice::WriteOnly);
    colour.write("not a colour\r\n");
    colour.close();
    // The report is cleared so that only this load's named file is checked.
    damaged.clear();
    // A bad colour file does not stop the load: it still succeeds, falls back to white paper and
    // names the colour file.
    EXPECT_EQ(untouched.load(base + ".ppback", &damaged), PrintJob::LoadResult::Loaded);
    EXPECT_EQ(damaged, base + ".pcback");
    EXPECT_EQ(untouched.layout.paper, QColor(Qt::white));
}

TEST_F(Job, SaveIntoAMissingFolderReportsTheFirstFailure) {
    QString error;
    // None of the nested folders exist, so writing fails at the first file, the .ppback one.
    const QString base = folder.filePath("no/such/folder/job");
    EXPECT_FALSE(job.save(base, &error));
    EXPECT_EQ(error, base + ".ppback");
}
