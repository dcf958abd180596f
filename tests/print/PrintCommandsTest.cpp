// The main window's print commands on a host double: with no song shown they stop scrolling
// and do nothing else; with a song shown the print and the PDF and RTF exports take the shown
// rendering (its page breaks, its name) or the page view's page, read back with pdfinfo and
// pdftotext; the song book asks for a selection, runs in the long-run bar and renders again
// after the preview window.
#include "print/ui/PrintCommands.h"

#include "PrintFixture.h"
#include "platform/ui/LongRun.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "view/SongRenderer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QTimer>
#include <QWidget>

namespace {

class FakeLookOwner final : public LookOwner {
public:
    Look& look() override { return m_look; }
    QString lookFile() const override { return {}; }
    void lookChanged() override {}
    Look m_look = *RenderLooks::builtin("ZP1");
};

class FakeHost final : public PrintCommandsHost {
public:
    QList<QStringList> selectedSongRecords() const override { return selected; }
    LookOwner& lookOwner() override { return owner; }
    const RenderResult& shownSong() const override { return shown; }
    const Page& pageViewPage() const override { return page; }
    void stopAutoScroll() override { ++scrollStops; }
    void render() override { ++renders; }
    LongRunPlace longRunPlace() override { return {&window, bar, {}}; }
    QWidget* dialogParent() override { return &window; }

    QList<QStringList> selected;
    FakeLookOwner owner;
    RenderResult shown; // no document: no song shown
    Page page;          // empty size: the page view shows nothing
    int scrollStops = 0;
    int renders = 0;
    QWidget window;
    LongRunBar* bar = new LongRunBar(&window);
};

// A page of the page view: A5 with one line of text.
Page pageViewPage(const QString& text) {
    Page page;
    page.size = QSize(14800, 21000);
    QPainter painter(&page.picture);
    painter.drawText(QPointF(100, 100), text);
    return page;
}

class PrintCommandsTest : public ::testing::Test {
protected:
    PrintCommandsTest() {
        QDir().mkpath(folder.path("PRINT"));
        QDir().mkpath(folder.path("RTF"));
        QFile settings(folder.path("SETTINGS", "Settings.ini"));
        settings.open(QIODevice::WriteOnly); // empty: every setting at its default
        commands.connectCommands([this](const QString& name, std::function<void()> command) {
            actions.insert(name, std::move(command));
        });
    }
    void run(const QString& action) {
        ASSERT_TRUE(actions.contains(action)) << action.toStdString();
        actions[action]();
    }
    // Renders a song as the song page does and makes it the shown song.
    void showSong(const QString& name, const QStringList& lines) {
        RenderInput input;
        input.look = host.owner.m_look;
        input.settings.showHeading = true;
        input.record = songRecord(1, name, lines);
        host.shown = renderSong(input);
    }
    QString out(const QString& name) const { return folder.path("PRINT", name); }

    TempProgramFolder folder;
    EnglishTexts texts;
    ScriptedDialogs dialogs;
    FakeHost host;
    PrintCommands commands{host, folder.path("SETTINGS", "Settings.ini")};
    QMap<QString, std::function<void()>> actions;
};

} // namespace

TEST_F(PrintCommandsTest, ConnectsTheSongBookPrintPageSetupAndExportActions) {
    EXPECT_EQ(actions.keys(), QStringList({"Pisne_Export_PDF", "Pisne_Export_PDF_BMP",
                                           "Pisne_Export_PDF_BMP_Nahled", "Pisne_Export_PDF_Nahled",
                                           "Pisne_Export_RTF", "Pisne_HromadnyTisk",
                                           "Pisne_Tisk_Pisne", "Vzhled_NastaveniStranky"}));
}

// Without a shown song nothing is asked, printed or written; scrolling is stopped all the same.
TEST_F(PrintCommandsTest, WithNoSongShownPrintAndExportsOnlyStopScrolling) {
    host.page = pageViewPage("A page left from an earlier song");
    const char* commandsOnTheShownSong[] = {"Pisne_Tisk_Pisne",
                                            "Pisne_Export_PDF",
                                            "Pisne_Export_PDF_BMP",
                                            "Pisne_Export_PDF_Nahled",
                                            "Pisne_Export_PDF_BMP_Nahled",
                                            "Pisne_Export_RTF"};
    int stops = 0;
    for (const char* action : commandsOnTheShownSong) {
        SCOPED_TRACE(action);
        dialogs.fileNames.enqueue(out("never.pdf"));
        dialogs.printAnswers.enqueue({true, out("never-printed.pdf")});
        run(action);
        EXPECT_EQ(host.scrollStops, ++stops);
        EXPECT_TRUE(dialogs.fileRequests.isEmpty());
        EXPECT_TRUE(dialogs.printRequests.isEmpty());
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_FALSE(QFile::exists(out("never.pdf")));
        EXPECT_FALSE(QFile::exists(out("never-printed.pdf")));
        dialogs.fileNames.clear();
        dialogs.printAnswers.clear();
    }
}

TEST_F(PrintCommandsTest, PageViewExportsNeedAShownPage) {
    showSong("Shown", verse(3));
    for (const char* action : {"Pisne_Export_PDF_Nahled", "Pisne_Export_PDF_BMP_Nahled"}) {
        SCOPED_TRACE(action);
        dialogs.fileNames.enqueue(out("never.pdf"));
        run(action);
        EXPECT_TRUE(dialogs.fileRequests.isEmpty());
        EXPECT_FALSE(QFile::exists(out("never.pdf")));
        dialogs.fileNames.clear();
    }
}

// The printed pages break where the shown rendering's page-break lines say, the page view's
// exports write its one page as shown; each proposes the song's name in PRINT.
TEST_F(PrintCommandsTest, PdfExportsWriteTheShownSongsPagesOrThePageViewsPage) {
    showSong("Shown song", verse(6));
    host.shown.newPageLines = {3};
    host.page = pageViewPage("Page view text");
    struct Case {
        const char* action;
        int pages;
        const char* textOnLastPage; // nullptr: pictures, no text
    };
    const Case cases[] = {
        {"Pisne_Export_PDF", 2, "Line 6 of the"},
        {"Pisne_Export_PDF_BMP", 2, nullptr},
        {"Pisne_Export_PDF_Nahled", 1, "Page view text"},
        {"Pisne_Export_PDF_BMP_Nahled", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const QString pdf = out(QString(c.action) + ".pdf");
        dialogs.fileNames.enqueue(pdf);
        run(c.action);
        ASSERT_FALSE(dialogs.fileRequests.isEmpty());
        EXPECT_EQ(dialogs.fileRequests.last().fileName, "Shown song.pdf");
        EXPECT_EQ(QDir(dialogs.fileRequests.last().directory), QDir(folder.path("PRINT")));
        EXPECT_EQ(pdfPageCount(pdf), c.pages);
        const QString text = pdfPageText(pdf, c.pages);
        if (c.textOnLastPage)
            EXPECT_TRUE(text.contains(c.textOnLastPage)) << text.toStdString();
        else
            EXPECT_EQ(text.trimmed(), QString());
    }
    EXPECT_FALSE(pdfPageText(out("Pisne_Export_PDF.pdf"), 1).contains("Line 6 of the"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(PrintCommandsTest, PrintSendsTheShownSongsPagesToThePrinter) {
    showSong("Printed", verse(6));
    host.shown.newPageLines = {3};
    const QString pdf = out("printed.pdf");
    dialogs.printAnswers.enqueue({true, pdf});
    run("Pisne_Tisk_Pisne");
    EXPECT_EQ(host.scrollStops, 1);
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    EXPECT_EQ(dialogs.printRequests[0].pageCount, 2);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfPageText(pdf, 1).contains("Printed"));
}

TEST_F(PrintCommandsTest, RtfExportWritesTheShownDocumentOrReportsTheFile) {
    showSong("Rich", verse(2));
    const QString rtf = folder.path("RTF", "Rich.rtf");
    dialogs.fileNames.enqueue(rtf);
    commands.UlozitdoRTF();
    ASSERT_FALSE(dialogs.fileRequests.isEmpty());
    EXPECT_EQ(dialogs.fileRequests.last().fileName, "Rich.rtf");
    QFile written(rtf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("{\\rtf"));

    // A folder at the chosen path cannot be written: the path is reported.
    const QString blocked = folder.path("RTF", "blocked.rtf");
    ASSERT_TRUE(QDir().mkpath(blocked));
    dialogs.fileNames.enqueue(blocked);
    commands.UlozitdoRTF();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text,
              "The file could not be written: " + QDir::toNativeSeparators(blocked));
    EXPECT_EQ(dialogs.shown[0].type, MsgType::Error);
}

TEST_F(PrintCommandsTest, SongBookNeedsASelectionAndRendersAgainAfterThePreview) {
    commands.Tisk();
    EXPECT_EQ(dialogs.lastText(), "No song is selected.");
    EXPECT_EQ(host.scrollStops, 1);
    EXPECT_EQ(host.renders, 0);

    host.selected = {songRecord(1, "First", verse(4)), songRecord(2, "Second", verse(4))};
    int previewPages = -1;
    QWidget* previewParent = nullptr;
    QTimer catcher;
    catcher.setInterval(5);
    QObject::connect(&catcher, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<TForm11*>(QApplication::activeModalWidget())) {
            previewPages = preview->ThumbnailPreview1->count();
            previewParent = preview->parentWidget();
            preview->reject();
        }
    });
    catcher.start();
    commands.Tisk();
    EXPECT_EQ(previewPages, 2); // a page for each song
    EXPECT_EQ(previewParent, &host.window);
    EXPECT_EQ(host.renders, 1);
    EXPECT_TRUE(host.bar->isHidden());
    EXPECT_FALSE(LongRun::isRunning());
}
