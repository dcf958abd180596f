// The songs menu's "Import z ChordPro" and "Export do ChordPro": files chosen through the dialog
// seam, the imported songs added to the list, the report shown, and the export of the selected
// songs (with an edit not yet stored) or of the whole database.
#include "MainWindowFixture.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString fixture(const QString& name) {
    return sourceDir() + "/tests/exchange/fixtures/" + name;
}

QString readUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ChordProMenuTest : public MainWindowTest {
protected:
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
    }
    const StringTable& songs() const { return window->songTable(); }
};

TEST_F(ChordProMenuTest, ImportAddsTheSongsShowsTheReportAndMarksTheDatabaseUnsaved) {
    startIn("Czech");
    const int before = songs().rowCount();
    window->database().ZalohovanaDB();

    // Nothing chosen: the file dialog was shown and nothing changed.
    window->action("Pisne_ImportChordPro")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_TRUE(dialogs.fileRequests[0].filter.contains("*.cho"));
    EXPECT_EQ(songs().rowCount(), before);
    EXPECT_TRUE(window->database().isSaved());

    dialogs.fileNames.enqueue(fixture("songs.cho"));
    window->action("Pisne_ImportChordPro")->trigger();
    ASSERT_EQ(songs().rowCount(), before + 2);
    EXPECT_EQ(songs().cell(column(SongColumn::Name), before), "První píseň");
    EXPECT_EQ(songs().cell(column(SongColumn::Name), before + 1), "Druhá píseň");
    EXPECT_EQ(songs().cell(column(SongColumn::Id), before + 1), QString::number(before + 1));
    EXPECT_FALSE(window->database().isSaved());
    EXPECT_EQ(window->currentSongRow(), before);
    EXPECT_TRUE(window->AdvStringGrid1->selectedGridRows().contains(before));
    EXPECT_TRUE(window->RxRichEdit1->toPlainText().contains("Refrén"));
    EXPECT_TRUE(dialogs.lastText().contains("songs.cho:\n  Importováno písní: 2: První píseň, "
                                            "Druhá píseň\n  Direktivy uložené jako skrytý text: "
                                            "define, columns, x_custom, capo"))
        << dialogs.lastText().toStdString();
    screenshot("chordpro-imported-czech");
    // Both commands stand in the songs menu with their Czech captions.
    QAction* importAction = window->action("Pisne_ImportChordPro");
    EXPECT_EQ(importAction->text(), "Import z ChordPro");
    EXPECT_EQ(window->action("Pisne_ExportChordPro")->text(), "Export do ChordPro");
    QMenu* songsMenu = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->actions().contains(importAction))
            songsMenu = menu;
    ASSERT_TRUE(songsMenu);
    EXPECT_TRUE(songsMenu->actions().contains(window->action("Pisne_ExportChordPro")));
    EXPECT_TRUE(songsMenu->actions().contains(window->action("Pisne_Nova_Pisen")));
    songsMenu->popup(QPoint(0, 0));
    QApplication::processEvents();
    saveScreenshot(songsMenu, "chordpro-songs-menu-czech");
    songsMenu->close();
    window->database().ZalohovanaDB();
}

TEST_F(ChordProMenuTest, ExportWritesTheSelectedSongsOrTheWholeDatabaseWithAnUnstoredEdit) {
    startIn("English");
    // The selected songs, one file each.
    window->AdvStringGrid1->selectGridRow(1, true);
    window->AdvStringGrid1->selectGridRow(3, false);
    QTemporaryDir out;
    dialogs.answers.enqueue(MsgResult::Yes); // the selected songs
    dialogs.answers.enqueue(MsgResult::No);  // a file per song
    dialogs.fileNames.enqueue(out.filePath("songs"));
    window->action("Pisne_ExportChordPro")->trigger();
    QStringList expected;
    for (int row : {1, 3})
        expected.append(songs().cell(column(SongColumn::Name), row) + ".cho");
    expected.sort();
    EXPECT_EQ(QDir(out.filePath("songs")).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(readUtf8(out.filePath("songs/" + expected[0]))
                    .startsWith("{title: " + expected[0].chopped(4) + "}\n"));
    EXPECT_TRUE(window->statusText().contains("Songs exported: 2"))
        << window->statusText().toStdString();

    // An edit not yet stored into its song is exported too.
    window->AdvStringGrid1->selectGridRow(3, true);
    window->action("Ovladani_Editace")->trigger();
    ASSERT_EQ(window->currentPage(), TForm1::Editace);
    window->Memo1->moveCursor(QTextCursor::End);
    window->Memo1->insertPlainText("\n[H7]neuloženo");
    ASSERT_FALSE(songs().cell(column(SongColumn::DB), 3).contains("neuloženo"));
    dialogs.answers.enqueue(MsgResult::No);  // the whole database
    dialogs.answers.enqueue(MsgResult::Yes); // one file
    dialogs.fileNames.enqueue(out.filePath("all.cho"));
    window->action("Pisne_ExportChordPro")->trigger();
    const QString all = readUtf8(out.filePath("all.cho"));
    EXPECT_EQ(all.count("{title: "), songs().rowCount() - 1);
    EXPECT_TRUE(all.contains("[B7]neuloženo\n")) << "H7 in English names";

    // Cancelled at the first question: no file chooser.
    const qsizetype choosers = dialogs.fileRequests.size();
    dialogs.answers.enqueue(MsgResult::Cancel);
    window->action("Pisne_ExportChordPro")->trigger();
    EXPECT_EQ(dialogs.fileRequests.size(), choosers);
    screenshot("chordpro-export-english");
    window->database().ZalohovanaDB();
}

} // namespace
