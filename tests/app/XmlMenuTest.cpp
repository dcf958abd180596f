// The songs and database menus' XML and text exchange in the main window: the XML export and
// import (through the import window), the text exports, the export-import-sort window and a
// chord sheet pasted into the editor.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/stage/StageController.h"
#include "database/SongDatabase.h"
#include "exchange/ui/ExportImportWindow.h"
#include "exchange/ui/XmlImportWindow.h"
#include "platform/StringTable.h"
#include "platform/StringTableModel.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "view/AutoScroll.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Prepares the settings file, sets the language to English and clears URL_VERZE before start().
// Every test here begins with a started main window and the window's song table, whose row 0 is
// the header.
class XmlMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", "English"));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    const StringTable& songs() const { return window->songTable(); }
    // Runs `step` on the modal window of `type` once it is open.
    template <class Window> void whenOpen(std::function<void(Window&)> step) {
        QTimer::singleShot(20, window.get(), [step] {
            auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_TRUE(modal);
            step(*modal);
        });
    }
};

// Counts the root element's direct children, skipping each one whole so nested elements are not
// counted. A file that cannot be opened or fails to parse fails an expectation. Two exported songs
// give 2.
int songElements(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    int songs = 0;
    if (reader.readNextStartElement())
        while (reader.readNextStartElement()) {
            ++songs;
            reader.skipCurrentElement();
        }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return songs;
}

TEST_F(XmlMenuTest, ExportAndImportBackAppendsTheSongsWithNewIds) {
    // The second call adds to the selection, so grid rows 2 and 3 are both selected.
    ui().AdvStringGrid1->selectGridRow(2, true);
    ui().AdvStringGrid1->selectGridRow(3, false);
    const QString path = folder.path("XML", "two.xml");
    // The queued name answers the save chooser, which must open in the XML folder.
    dialogs.fileNames.enqueue(path);
    window->action("Pisne_ExportXML_Tagy")->trigger();
    ASSERT_FALSE(dialogs.fileRequests.isEmpty());
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("XML"));
    EXPECT_EQ(dialogs.lastText(), NM(100001550));
    EXPECT_EQ(songElements(path), 2);

    // A write that fails says so.
    dialogs.fileNames.enqueue(folder.path("XML", "missing/x.xml"));
    window->action("Pisne_ExportXML_BezTagu")->trigger();
    EXPECT_TRUE(dialogs.lastText().startsWith(NM(100001551)));

    const int before = songs().rowCount();
    window->database().ZalohovanaDB();
    // In the import window: CheckBox1 is cleared, the file is read and waited for, and grid row 2
    // (the second song in the file) is selected. The queued Yes answers the question Button3
    // brings up, and Button1 closes the window.
    whenOpen<TForm35>([&](TForm35& import) {
        import.CheckBox1->setChecked(false);
        import.importFile(path);
        import.waitForImport();
        saveScreenshot(&import, "xml-import-main-english");
        import.AdvStringGrid1->selectGridRow(2, true);
        dialogs.answers.enqueue(MsgResult::Yes);
        import.Button3->click();
        import.Button1->click();
    });
    window->action("Pisne_ImportXML")->trigger();
    // One song is appended at row `before`, which was the row count including the header, so its
    // ID is `before`. With 10 rows it would be row 10 with ID 10. Its name matches song row 3, but
    // it has its own IDPlayList.
    ASSERT_EQ(songs().rowCount(), before + 1);
    EXPECT_EQ(songs().cell(column(SongColumn::Id), before).toInt(), before);
    EXPECT_EQ(songs().cell(column(SongColumn::Name), before),
              songs().cell(column(SongColumn::Name), 3));
    EXPECT_NE(songs().cell(column(SongColumn::IDPlayList), before),
              songs().cell(column(SongColumn::IDPlayList), 3));
    EXPECT_FALSE(window->database().isSaved());
    // A new song takes its ID after the appended one.
    EXPECT_EQ(window->database().highestId(), before);
    window->database().ZalohovanaDB();
}

// The import opened for the phone application lists its ".akly" files at once; both commands
// can read both kinds.
TEST_F(XmlMenuTest, EachImportCommandListsItsOwnFilesFirst) {
    // Each filter pairs a description and a pattern separated by '|', with the command's own type
    // first. The third entry repeats the first, so the Android order does not carry over to the
    // next opening.
    const struct {
        const char* action;
        const char* filter;
    } commands[] = {
        {"Pisne_ImportXML", "*.xml|*.xml|*.akly|*.akly"},
        {"Pisne_ImportXML_Android", "*.akly|*.akly|*.xml|*.xml"},
        {"Pisne_ImportXML", "*.xml|*.xml|*.akly|*.akly"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.action);
        dialogs.fileRequests.clear();
        whenOpen<TForm35>([&](TForm35& import) {
            // Button6 opens the file chooser. With no queued file name it is cancelled, so each
            // command produces exactly one file request.
            QTest::mouseClick(import.Button6, Qt::LeftButton); // the chooser is cancelled
            import.Button1->click();
        });
        window->action(command.action)->trigger();
        ASSERT_EQ(dialogs.fileRequests.size(), 1);
        EXPECT_EQ(dialogs.fileRequests.last().filter, command.filter);
        EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("XML"));
    }
}

TEST_F(XmlMenuTest, TextExportsWriteTheSelectedSongs) {
    // Selects grid rows 1 and 2. The queued Yes lets the TXT export write one file per selected
    // song and set the status text.
    ui().AdvStringGrid1->selectGridRow(1, true);
    ui().AdvStringGrid1->selectGridRow(2, false);
    dialogs.answers.enqueue(MsgResult::Yes);
    window->action("Pisne_Export_TXT_Vybrane")->trigger();
    EXPECT_EQ(QDir(folder.path("TXT")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(window->statusText(), NM(100001333));

    const QString list = folder.path("TXT", "list.txt");
    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(list);
    window->action("Database_Export_Vyb_Pisni")->trigger();
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The list file starts with three fixed bytes, then numbered names in selection order with
    // CRLF line ends.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "\xEF\xBB\xBF"
              "1. " +
                  songs().cell(column(SongColumn::Name), 1) + "\r\n2. " +
                  songs().cell(column(SongColumn::Name), 2) + "\r\n");
    // Answered Retry, the whole list goes to the clipboard instead, its lines ending in LF.
    dialogs.answers.enqueue(MsgResult::Retry);
    window->action("Database_Export_Seznam_Pisni")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        "1. " + songs().cell(column(SongColumn::Name), 1) + "\n"));
}

// The song list export's question has two choices and no "Cancel": Escape (as the window's close
// button) closes it with neither, in the real question box.
TEST_F(XmlMenuTest, SongListQuestionClosesWithNeitherChoice) {
    // Installs QtDialogs so the real message box appears. Every 10 ms the probe takes the active
    // box, records its caption and visible buttons, saves a screenshot and presses Escape. Any box
    // seen after that is counted as stuck and closed, and the fixture's dialogs are installed
    // again afterwards.
    QtDialogs qt;
    Dialogs::install(&qt);
    QApplication::clipboard()->setText("before");
    QString caption;
    QStringList buttons;
    bool escaped = false, stuck = false;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        if (escaped) { // still open after Escape (or a message after a choice): close it
            stuck = true;
            box->done(0);
            return;
        }
        caption = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible())
                buttons << b->text();
        saveScreenshot(box, "song-list-question-english");
        escaped = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    probe.start();
    window->action("Database_Export_Seznam_Pisni")->trigger();
    probe.stop();
    Dialogs::install(&dialogs);
    EXPECT_TRUE(escaped);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(caption, NM(100001314));
    buttons.sort();
    QStringList choices{NM(100000232), NM(100000540)};
    choices.sort();
    EXPECT_EQ(buttons, choices);
    // Neither choice ran: the clipboard is unchanged, no file was requested and no TXT file was
    // written.
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    EXPECT_TRUE(QDir(folder.path("TXT")).entryList(QDir::Files).isEmpty());
}

TEST_F(XmlMenuTest, ExportImportSortShowsEverySongAndPasteTakesAChordSheet) {
    int shownLeft = 0;
    whenOpen<TForm7>([&](TForm7& sort) {
        // The left grid of the export-import-sort window shows as many rows as the song table.
        shownLeft = sort.AdvStringGrid2->stringModel()->gridRowCount();
        saveScreenshot(&sort, "export-import-sort-main-english");
        sort.close();
    });
    window->action("Database_Export_Import")->trigger();
    EXPECT_EQ(shownLeft, songs().rowCount());

    ui().AdvStringGrid1->selectGridRow(1, true);
    window->action("Ovladani_Editace")->trigger();
    ui().Memo1->clear();
    QApplication::clipboard()->setText("Am      C\nPod hvězdami\n");
    window->action("Pisne_VlozitAkordyNadTextem")->trigger();
    // The chord line is merged into the lyric below. "Am" starts at column 0 and "C" at column 8,
    // so [C] goes after the 8 characters "Pod hvěz".
    EXPECT_EQ(ui().Memo1->toPlainText(), "[Am]Pod hvěz[C]dami\n");
    window->database().ZalohovanaDB();
}

// Before each command, speed button 43 starts automatic scrolling again. Afterwards it is neither
// running nor wanted. The TXT-selected export's first question is answered No.
TEST_F(XmlMenuTest, ExportsAndTheImportStopAutomaticScrolling) {
    const struct {
        const char* action;
        std::optional<MsgResult> answer; // of the question the command asks first
    } commands[] = {
        {"Pisne_ExportXML_Tagy", {}},
        {"Pisne_ExportXML_BezTagu", {}},
        {"Pisne_ExportXML_Android", {}},
        {"Pisne_Export_TXT", {}},
        {"Pisne_Export_TXT_Vybrane", MsgResult::No},
        {"Pisne_ExportOpenLyrics", {}},
        {"Pisne_ImportXML", {}},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.action);
        ui().AdvStringGrid1->selectGridRow(1, true);
        window->showPage(TForm1::Editace);
        QTest::mouseClick(window->speedButton(43), Qt::LeftButton); // "Scroll"
        ASSERT_TRUE(window->stage().autoScroll().running());
        if (command.answer)
            dialogs.answers.enqueue(*command.answer);
        bool stoppedBeforeTheWindow = false;
        if (QString(command.action) == "Pisne_ImportXML")
            whenOpen<TForm35>([&](TForm35& import) {
                // Checked inside the import window, so scrolling was stopped before the window
                // opened.
                stoppedBeforeTheWindow = !window->stage().autoScroll().running();
                import.Button1->click();
            });
        window->action(command.action)->trigger(); // every file chooser cancelled
        EXPECT_FALSE(window->stage().autoScroll().running());
        EXPECT_FALSE(window->stage().autoScroll().wanted());
        if (QString(command.action) == "Pisne_ImportXML") {
            EXPECT_TRUE(stoppedBeforeTheWindow);
        }
    }
}

} // namespace
