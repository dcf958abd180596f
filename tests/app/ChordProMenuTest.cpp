// The songs menu's "Import z ChordPro" and "Export do ChordPro": files chosen through the dialog
// seam, options in their small windows, the imported songs added to the list (a long run that
// "Přerušit" stops), the report window, and the export of the selected songs (with an edit not
// yet stored) or of the whole database, never replacing a file on its own.
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

// Builds the path of an exchange fixture file inside the source tree, so the tests read the same
// files on every machine.
QString fixture(const QString& name) {
    return sourceDir() + "/tests/exchange/fixtures/" + name;
}

// Returns the file's text decoded as UTF-8, or an empty string when the file cannot be opened, so
// a missing file fails any comparison with expected content.
QString readUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Answers the modal windows a command opens, in order: each step finds its window by object
// name, acts on it, and the window is cancelled if the step left it open. A window no step
// expects is recorded and cancelled.
class ModalScript {
public:
    using Step = std::function<void(QDialog&)>;
    // The 5 ms timer keeps firing while a command's modal window runs its own event loop inside
    // trigger(), so poll() can answer windows that open and close before trigger() returns.
    ModalScript() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    // Steps are kept in the order they were added and are used in that order, one per matching
    // window.
    void expect(const QString& objectName, Step step) { m_steps.append({objectName, step}); }
    // True only when every expected step has run; a step whose window never appeared, or appeared
    // out of order, stays queued and makes this false.
    bool done() const { return m_steps.isEmpty(); }
    // Object names of every modal window poll() handled, in order, including windows that no step
    // expected.
    QStringList seen;

private:
    // m_busy keeps poll() from handling the window again while a step is still running, because a
    // step that clicks a button or takes a screenshot can let the timer fire again.
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || m_busy)
            return;
        m_busy = true;
        seen.append(dialog->objectName());
        // Only the first queued step is compared; a window with another name uses up no step and
        // is just recorded and cancelled.
        if (!m_steps.isEmpty() && m_steps.first().first == dialog->objectName())
            m_steps.takeFirst().second(*dialog);
        // Cancels a window that the step left open, or that no step matched, so the command's
        // modal loop returns and the test never hangs.
        if (dialog->isVisible())
            dialog->reject();
        m_busy = false;
    }
    QTimer m_timer;
    QList<std::pair<QString, Step>> m_steps;
    bool m_busy = false;
};

// Records a failure that names the missing control but still returns null, so callers such as
// press() check the pointer before using it.
template <class Control> Control* control(QDialog& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

void press(QDialog& dialog, const char* button) {
    if (auto* b = control<QPushButton>(dialog, button))
        b->click();
}

// Fixture for the ChordPro menu tests; it adds a language-aware start to the main window fixture.
class ChordProMenuTest : public MainWindowTest {
protected:
    // The language and an empty update address are written before start(), so the window reads
    // them when it starts; with no address the update check has nothing to reach.
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    // Row 0 of this table is the header row, which is why the export test expects one title fewer
    // than rowCount().
    const StringTable& songs() const { return window->songTable(); }
};

TEST_F(ChordProMenuTest, ImportAsksForNoteNamesAddsTheSongsAndShowsTheReportWindow) {
    startIn("Czech");
    const int before = songs().rowCount();
    // Makes isSaved() true at the start, so the check after the cancelled import shows that the
    // import changed nothing.
    window->database().ZalohovanaDB();

    // Nothing chosen: the file dialog was shown and nothing changed, no window opened.
    {
        // A script with no steps: any window the command opened would show up in seen.
        ModalScript script;
        // The fileNames queue is still empty, so the file dialog seam returns no file and the
        // command must stop before its options window.
        window->action("Pisne_ImportChordPro")->trigger();
        EXPECT_TRUE(script.seen.isEmpty());
    }
    // Each file chooser the command asks for is recorded with its filter; the filter must offer
    // *.cho files.
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_TRUE(dialogs.fileRequests[0].filter.contains("*.cho"));
    EXPECT_EQ(songs().rowCount(), before);
    EXPECT_TRUE(window->database().isSaved());

    // Files chosen, options cancelled: nothing imported.
    {
        ModalScript script;
        dialogs.fileNames.enqueue(fixture("songs.cho"));
        // Button2 cancels the options window, so no song may be added even though a file was
        // chosen.
        script.expect("ChordProImportWindow", [](QDialog& d) { press(d, "Button2"); });
        window->action("Pisne_ImportChordPro")->trigger();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.seen, QStringList{"ChordProImportWindow"});
        EXPECT_EQ(songs().rowCount(), before);
    }

    // English note names (the switch off), then German ones: "B" is B natural, then B flat.
    QString report;
    {
        ModalScript script;
        // Several chosen files reach the seam as one string, with one path per line.
        dialogs.fileNames.enqueue(fixture("songs.cho") + "\n" + fixture("german.cho"));
        // The German note names switch starts unchecked, so English names are used.
        script.expect("ChordProImportWindow", [this](QDialog& d) {
            auto* german = control<QCheckBox>(d, "CheckBox1");
            EXPECT_FALSE(german->isChecked());
            EXPECT_EQ(german->text(), "Soubory mají německé názvy tónů (H = h, B = hes)");
            saveScreenshot(&d, "chordpro-import-options-czech");
            press(d, "Button1");
        });
        // Captures the report text by reference, so it can be checked after the window has closed.
        script.expect("ChordProReportWindow", [&](QDialog& d) {
            auto* text = control<QPlainTextEdit>(d, "Memo1");
            EXPECT_TRUE(text->isReadOnly());
            report = text->toPlainText();
            EXPECT_EQ(d.windowTitle(), "Zpráva o importu z ChordPro");
            saveScreenshot(&d, "chordpro-report-czech");
            press(d, "Button1");
        });
        window->action("Pisne_ImportChordPro")->trigger();
        EXPECT_TRUE(script.done()) << script.seen.join(", ").toStdString();
    }
    // dialogs.shown collects message boxes; the report must come only through its own window.
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "the report is no message box";
    // The report has a section for each file: song count and names, directives kept as hidden
    // text, and the places left as visible text.
    EXPECT_TRUE(report.contains("songs.cho:\n  Importováno písní: 2: První píseň, "
                                "Druhá píseň\n  Direktivy uložené jako skrytý text: "
                                "define, columns, x_custom, capo\n  Místa textu, která by "
                                "program četl jako značky, ponechána jako viditelný text: 2\n"
                                "german.cho:\n  Importováno písní: 1: Deutsch\n"))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith("Importováno písní: 3")) << report.toStdString();
    // Imported songs are appended after the existing rows in import order, and the Id column holds
    // the row number: the second new song, at row before + 1, has Id before + 1.
    ASSERT_EQ(songs().rowCount(), before + 3);
    EXPECT_EQ(songs().cell(column(SongColumn::Name), before), "První píseň");
    EXPECT_EQ(songs().cell(column(SongColumn::Name), before + 1), "Druhá píseň");
    EXPECT_EQ(songs().cell(column(SongColumn::Id), before + 1), QString::number(before + 1));
    const int col = column(SongColumn::DB);
    // With the switch off, the B chord of the German fixture is stored as H, which is B natural.
    EXPECT_TRUE(songs().cell(col, before + 2).contains("[H]b")) << "English B is B natural";
    EXPECT_FALSE(window->database().isSaved());
    // After the import, the first imported song is current and selected, and its text (with
    // "Refrén") is in the editor.
    EXPECT_EQ(window->currentSongRow(), before);
    EXPECT_TRUE(ui().AdvStringGrid1->selectedGridRows().contains(before));
    EXPECT_TRUE(ui().RxRichEdit1->toPlainText().contains("Refrén"));
    // The progress bar is hidden and the grid is enabled again once the import ends.
    EXPECT_FALSE(ui().ProgressBar1->isVisible());
    EXPECT_TRUE(ui().AdvStringGrid1->isEnabled());
    {
        ModalScript script;
        dialogs.fileNames.enqueue(fixture("german.cho"));
        // The same file imported again with the switch on gives a fourth song whose B is read as B
        // flat.
        script.expect("ChordProImportWindow", [](QDialog& d) {
            control<QCheckBox>(d, "CheckBox1")->setChecked(true);
            press(d, "Button1");
        });
        script.expect("ChordProReportWindow", [](QDialog& d) { press(d, "Button1"); });
        window->action("Pisne_ImportChordPro")->trigger();
        EXPECT_TRUE(script.done());
    }
    ASSERT_EQ(songs().rowCount(), before + 4);
    EXPECT_TRUE(songs().cell(col, before + 3).contains("[H7]a [Bb]b [Bb]c"))
        << "German H is B natural, B and Bb B flat (\"Bb\" here): "
        << songs().cell(col, before + 3).toStdString();
    screenshot("chordpro-imported-czech");
    {
        ModalScript script;
        // Only the export options window is opened and then cancelled with Button2; its
        // whole-database choice must carry the Czech caption.
        script.expect("ChordProExportWindow", [](QDialog& d) {
            EXPECT_EQ(control<QRadioButton>(d, "RadioButton2")->text(), "Celá databáze");
            saveScreenshot(&d, "chordpro-export-options-czech");
            press(d, "Button2");
        });
        window->action("Pisne_ExportChordPro")->trigger();
        EXPECT_TRUE(script.done());
    }

    // Both commands stand in the songs menu with their Czech captions.
    QAction* importAction = window->action("Pisne_ImportChordPro");
    EXPECT_EQ(importAction->text(), "Import z ChordPro");
    EXPECT_EQ(window->action("Pisne_ExportChordPro")->text(), "Export do ChordPro");
    // Finds the menu that holds the import action; the export and new song actions must be in that
    // same menu.
    QMenu* songsMenu = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->actions().contains(importAction))
            songsMenu = menu;
    ASSERT_TRUE(songsMenu);
    EXPECT_TRUE(songsMenu->actions().contains(window->action("Pisne_ExportChordPro")));
    EXPECT_TRUE(songsMenu->actions().contains(window->action("Pisne_Nova_Pisen")));
    // The menu is shown and events are processed so that it is drawn before the screenshot.
    songsMenu->popup(QPoint(0, 0));
    QApplication::processEvents();
    saveScreenshot(songsMenu, "chordpro-songs-menu-czech");
    songsMenu->close();
    window->database().ZalohovanaDB();
}

TEST_F(ChordProMenuTest, PrerusitStopsAnImportOfManyFilesAfterTheCurrentOne) {
    startIn("English");
    const int before = songs().rowCount();
    // Holds the bar's minimum and maximum as they were at the last value change.
    QList<int> range;
    // The window is the connection's context, so the handler is disconnected when the window is
    // destroyed.
    QObject::connect(ui().ProgressBar1, &QProgressBar::valueChanged, window.get(), [&](int v) {
        range = {ui().ProgressBar1->minimum(), ui().ProgressBar1->maximum()};
        // Value 1 means the first of the three files is done; at that point the bar must be
        // visible and the grid disabled, and the stop button is clicked.
        if (v == 1) {
            EXPECT_TRUE(ui().ProgressBar1->isVisible());
            EXPECT_FALSE(ui().AdvStringGrid1->isEnabled());
            ui().Button7->click(); // "Přerušit" while the first file is done
        }
    });
    ModalScript script;
    QString report;
    dialogs.fileNames.enqueue(
        QStringList{fixture("songs.cho"), fixture("german.cho"), fixture("windows1252.cho")}.join(
            '\n'));
    script.expect("ChordProImportWindow", [](QDialog& d) {
        saveScreenshot(&d, "chordpro-import-options-english");
        press(d, "Button1");
    });
    script.expect("ChordProReportWindow", [&](QDialog& d) {
        report = control<QPlainTextEdit>(d, "Memo1")->toPlainText();
        saveScreenshot(&d, "chordpro-report-english");
        press(d, "Button1");
    });
    window->action("Pisne_ImportChordPro")->trigger();
    EXPECT_TRUE(script.done()) << script.seen.join(", ").toStdString();
    // The bar's range was 0 to 3, one step per chosen file.
    EXPECT_EQ(range, (QList<int>{0, 3}));
    // Stopping lets the current file finish: only the two songs of songs.cho are added, and the
    // report says the remaining files were not read.
    EXPECT_EQ(songs().rowCount(), before + 2) << "the songs of the first file only";
    EXPECT_FALSE(report.contains("german.cho")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("Songs imported: 2\nThe import was stopped; the remaining files "
                                "were not read."))
        << report.toStdString();
    EXPECT_TRUE(ui().AdvStringGrid1->isEnabled());
    // The stop button is hidden again when the import ends.
    EXPECT_FALSE(ui().Button7->isVisible());
    window->database().ZalohovanaDB();
}

TEST_F(ChordProMenuTest, ExportWritesTheSelectedSongsOrTheWholeDatabaseAndReplacesNothing) {
    startIn("English");
    // The selected songs, one file each, into a folder that already holds a file of one's name.
    ui().AdvStringGrid1->selectGridRow(1, true);
    ui().AdvStringGrid1->selectGridRow(3, false);
    QTemporaryDir out;
    const QString first = songs().cell(column(SongColumn::Name), 1);
    const QString third = songs().cell(column(SongColumn::Name), 3);
    // A file named after the first song, holding "mine", is put in the target folder before the
    // export.
    ASSERT_TRUE(QDir().mkpath(out.filePath("songs")));
    {
        QFile mine(out.filePath("songs/" + first + ".cho"));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    {
        ModalScript script;
        // With a selection, the window opens on the selected songs (RadioButton1) and
        // RadioButton3, with CheckBox1 off; the test then picks one file per song.
        script.expect("ChordProExportWindow", [](QDialog& d) {
            EXPECT_TRUE(control<QRadioButton>(d, "RadioButton1")->isEnabled());
            EXPECT_TRUE(control<QRadioButton>(d, "RadioButton1")->isChecked());
            EXPECT_TRUE(control<QRadioButton>(d, "RadioButton3")->isChecked());
            EXPECT_FALSE(control<QCheckBox>(d, "CheckBox1")->isChecked());
            EXPECT_EQ(control<QRadioButton>(d, "RadioButton4")->text(),
                      "Each song into a file of its own in a chosen folder");
            saveScreenshot(&d, "chordpro-export-options-english");
            control<QRadioButton>(d, "RadioButton4")->setChecked(true);
            press(d, "Button1");
        });
        // Queued before the trigger: the folder chooser opens only after the options window is
        // accepted.
        dialogs.fileNames.enqueue(out.filePath("songs"));
        window->action("Pisne_ExportChordPro")->trigger();
        EXPECT_TRUE(script.done());
    }
    // The existing file is kept and the exported song goes to "<name> (2).cho"; the list is sorted
    // because entryList is sorted by name.
    QStringList expected{first + ".cho", first + " (2).cho", third + ".cho"};
    expected.sort();
    EXPECT_EQ(QDir(out.filePath("songs")).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(readUtf8(out.filePath("songs/" + first + ".cho")), "mine");
    EXPECT_TRUE(readUtf8(out.filePath("songs/" + first + " (2).cho"))
                    .startsWith("{title: " + first + "}\n"));
    // The status line counts the two exported songs.
    EXPECT_TRUE(window->statusText().contains("Songs exported: 2"))
        << window->statusText().toStdString();

    // An edit not yet stored into its song is exported too; the whole database into one file
    // whose chooser asks before replacing, English names, then the user's own names.
    ui().AdvStringGrid1->selectGridRow(3, true);
    window->action("Ovladani_Editace")->trigger();
    ASSERT_EQ(window->currentPage(), TForm1::Editace);
    ui().Memo1->moveCursor(QTextCursor::End);
    ui().Memo1->insertPlainText("\n[H7]neuloženo");
    ASSERT_FALSE(songs().cell(column(SongColumn::DB), 3).contains("neuloženo"));
    // Exports the whole database twice: first with English note names (keep false), then with the
    // user's own names (keep true).
    for (const bool keep : {false, true}) {
        ModalScript script;
        script.expect("ChordProExportWindow", [keep](QDialog& d) {
            control<QRadioButton>(d, "RadioButton2")->setChecked(true);
            control<QCheckBox>(d, "CheckBox1")->setChecked(keep);
            press(d, "Button1");
        });
        dialogs.fileNames.enqueue(out.filePath("all.cho"));
        window->action("Pisne_ExportChordPro")->trigger();
        EXPECT_TRUE(script.done());
        // The chooser for the single file was asked to confirm before replacing a file.
        EXPECT_TRUE(dialogs.fileRequests.last().overwritePrompt);
        const QString all = readUtf8(out.filePath("all.cho"));
        // One title per song: every row but the header.
        EXPECT_EQ(all.count("{title: "), songs().rowCount() - 1);
        // With English names H7 is written as B7; with the user's names it stays H7, and either
        // way the unstored line is exported.
        EXPECT_TRUE(all.contains(keep ? "[H7]neuloženo\n" : "[B7]neuloženo\n"))
            << "H7 in " << (keep ? "the user's" : "English") << " names";
    }

    // Nothing selected: only the whole database is offered. Cancelled: no file chooser.
    ui().AdvStringGrid1->clearSelection();
    const qsizetype choosers = dialogs.fileRequests.size();
    ModalScript script;
    script.expect("ChordProExportWindow", [](QDialog& d) {
        EXPECT_FALSE(control<QRadioButton>(d, "RadioButton1")->isEnabled());
        EXPECT_TRUE(control<QRadioButton>(d, "RadioButton2")->isChecked());
        press(d, "Button2");
    });
    window->action("Pisne_ExportChordPro")->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(dialogs.fileRequests.size(), choosers);
    screenshot("chordpro-export-english");
    window->database().ZalohovanaDB();
}

} // namespace
