// The XML import window and the export-import-sort window, offscreen, every dialog answered
// through the dialog seam.
#include "database/GridFile.h"
#include "database/SongDatabase.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/ui/ExportImportWindow.h"
#include "exchange/ui/XmlImportWindow.h"
#include "platform/StringTableModel.h"
#include "platform/XmlWriter.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds one row of SongColumnCount cells. Cell 0 is the id, and the name also feeds the artist, a
// one-line chord text and a play-list id, so rows differ in every filled column.
QStringList song(const QString& id, const QString& name) {
    QStringList row(SongColumnCount);
    row[0] = id;
    row[column(SongColumn::Name)] = name;
    row[column(SongColumn::Artist)] = "Interpret " + name;
    row[column(SongColumn::DB)] = "[C]" + name + "\r\n";
    row[column(SongColumn::IDPlayList)] = "pl-" + name;
    return row;
}

// Stands in for the program on both window interfaces and records what the windows do: rows
// appended, how often database files changed and widths were reset, and the last table that
// replaced the song list.
class Host : public XmlImportHost, public ExportImportHost {
public:
    QList<QStringList> appended;
    int filesChanged = 0;
    // Row 0 of these tables is the header, whose cell 0 carries a version id such as "Id6.31".
    // Five songs therefore show as six grid rows below.
    StringTable songs =
        XmlSongDatabase::tableOf({song("1", "Alfa"), song("2", "Beta"), song("3", "Gama"),
                                  song("4", "Delta"), song("5", "Epsilon")});
    StringTable replaced;

    void appendImportedSongs(const QList<QStringList>& rows) override { appended += rows; }
    void databaseFilesChanged() override { ++filesChanged; }
    StringTable songListForExchange() override { return songs; }
    void replaceSongList(const StringTable& table) override { replaced = table; }
    QColor selectionColour() const override { return colour; }
    void resetSongListColumnWidths() override { ++widthResets; }

    QColor colour{0x12, 0x34, 0x56};
    int widthResets = 0;
};

class ExchangeWindows : public ::testing::TestWithParam<QString> {
protected:
    // Each test gets a fresh temporary program folder with DATABASE, XML and TEMP and a new
    // settings file. The built-in language is chosen by the test parameter.
    void SetUp() override {
        language = installBuiltInLanguage(GetParam());
        QDir().mkpath(folder.path("DATABASE"));
        QDir().mkpath(folder.path("XML"));
        QDir().mkpath(folder.path("TEMP"));
        settings = folder.path("SETTINGS", "Settings.ini");
        ASSERT_TRUE(VytvorNovyINIFile(settings));
    }
    // Exports all five songs, rows 1 to 5 after the header, into the XML folder. It returns the
    // path so a test can queue it as the answer to a file dialog.
    QString exportFile(const QString& name) {
        const QString path = folder.path("XML", name);
        QList<int> rows{1, 2, 3, 4, 5};
        EXPECT_TRUE(XmlSongExport::document(host.songs, rows, {}).save(path));
        return path;
    }
    std::unique_ptr<LanguageTable> language;
    TempProgramFolder folder;
    // Answers file, message and input dialogs from its queues in order and records what was asked
    // and shown. Each test must queue exactly the answers its clicks will ask for, in that order.
    ScriptedDialogs dialogs;
    QString settings;
    Host host;
};

TEST_P(ExchangeWindows, ImportWindowReadsAppendsAndSaves) {
    TForm35 window(settings, host);
    window.show();
    // Before any import, Button7 is disabled and the song element name in Edit5 is "song".
    EXPECT_FALSE(window.Button7->isEnabled());
    EXPECT_EQ(window.Edit5->text(), "song");
    EXPECT_TRUE(window.CheckBox1->isChecked());
    window.CheckBox1->setChecked(false);

    // The queued path answers the file dialog that Button6 opens, which must start in the XML
    // folder. waitForImport returns once that import has ended, so the grid can be checked right
    // after.
    dialogs.fileNames.enqueue(exportFile("five.xml"));
    QTest::mouseClick(window.Button6, Qt::LeftButton);
    window.waitForImport();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].directory, folder.path("XML"));
    EXPECT_EQ(window.AdvStringGrid1->stringModel()->gridRowCount(), 6);
    // The first message must be NM(100001564). The second starts with NM(100001210) and ": 5. ",
    // where 5 matches the five songs read.
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, NM(100001564));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(NM(100001210) + ": 5. "));
    EXPECT_TRUE(window.Button6->isEnabled());
    saveScreenshot(&window, "TForm35-" + GetParam());

    // Two of five rows appended, top to bottom.
    window.AdvStringGrid1->selectGridRow(4, true);
    // After the second call, with false, row 4 is still selected, since two rows come out. Rows
    // are appended in grid order, so Beta (row 2) comes before Delta (row 4).
    window.AdvStringGrid1->selectGridRow(2, false);
    // Button3 asks before appending; the queued Yes lets it go on, and NM(100001574) is shown
    // afterwards.
    dialogs.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(window.Button3, Qt::LeftButton);
    ASSERT_EQ(host.appended.size(), 2);
    EXPECT_EQ(host.appended[0][column(SongColumn::Name)], "Beta");
    EXPECT_EQ(host.appended[1][column(SongColumn::Name)], "Delta");
    EXPECT_EQ(dialogs.lastText(), NM(100001574));

    // Saving under an existing name is refused and leaves the file alone.
    QFile existing(folder.path("DATABASE", "old.db2"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    // Edit6 takes the name without its extension, and ".db2" is added inside DATABASE. "old" meets
    // the existing file and Button4 stops with NM(100001124).
    window.Edit6->setText("old");
    QTest::mouseClick(window.Button4, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001124));
    // A new name is saved as nova.db2, NM(100001455) is shown, and the host hears of it through
    // exactly one databaseFilesChanged call.
    window.Edit6->setText("nova");
    QTest::mouseClick(window.Button4, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001455));
    EXPECT_TRUE(QFile::exists(folder.path("DATABASE", "nova.db2")));
    EXPECT_EQ(host.filesChanged, 1);

    // Empty element names are refused before anything is chosen.
    QTest::mouseClick(window.Button5, Qt::LeftButton);
    EXPECT_EQ(window.Edit1->text(), "songtext");
    window.Edit2->clear();
    QTest::mouseClick(window.Button6, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001453));
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
}

TEST_P(ExchangeWindows, ImportWindowRefusesBadFilesAndAddresses) {
    TForm35 window(settings, host);
    window.show();
    const QString bad = folder.path("XML", "bad.xml");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The title element is never closed, so the document is not well-formed. The grid keeps only
    // its header row, a message is shown, Button6 is usable again and Button7 stays disabled.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><RozaRaziVu><song><title>x</song>");
    file.close();
    dialogs.fileNames.enqueue(bad);
    QTest::mouseClick(window.Button6, Qt::LeftButton);
    window.waitForImport();
    EXPECT_EQ(window.AdvStringGrid1->stringModel()->gridRowCount(), 1);
    EXPECT_FALSE(dialogs.lastText().isEmpty());
    EXPECT_TRUE(window.Button6->isEnabled());
    EXPECT_FALSE(window.Button7->isEnabled());

    // A file-scheme address in Edit7 is refused by Button2 with NM(100090002), and no import is
    // left running.
    window.Edit7->setText("file:///etc/passwd");
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100090002));
    EXPECT_FALSE(window.isImporting());
}

TEST_P(ExchangeWindows, ImportWindowKeepsItsFieldsOnlyThroughOk) {
    TForm35 window(settings, host);
    // The edit and the click are queued on a zero timer so that they run after OtevritImportXML
    // has opened the window.
    QTimer::singleShot(0, &window, [&] {
        window.Edit5->setText("lied");
        window.Button1->click();
    });
    // Closing through Button1 drops the edit, so Edit5 is back to "song". Closing through Button8
    // keeps "lied" and writes it under the XMLSong key of section Nastaveni.
    window.OtevritImportXML();
    EXPECT_EQ(window.Edit5->text(), "song");
    QTimer::singleShot(0, &window, [&] {
        window.Edit5->setText("lied");
        window.Button8->click();
    });
    window.OtevritImportXML();
    EXPECT_EQ(window.Edit5->text(), "lied");
    EXPECT_EQ(ReadStringC(settings, "Nastaveni", "XMLSong", ""), "lied");
}

TEST_P(ExchangeWindows, ExportImportSortMovesSavesAndOpens) {
    TForm7 window(host);
    // activate fills AdvStringGrid2 with the host's song list. Right after loading, leftChanged is
    // false.
    window.activate();
    window.show();
    EXPECT_EQ(window.AdvStringGrid2->stringModel()->gridRowCount(), 6);
    EXPECT_FALSE(window.leftChanged());
    // Rows 1 and 3, Alfa and Gama, move to the right table. The left keeps a header and three
    // songs; the right holds a header and the two moved songs, with Gama in row 2.
    window.AdvStringGrid2->selectGridRow(1, true);
    window.AdvStringGrid2->selectGridRow(3, false);
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton); // move right
    EXPECT_EQ(window.AdvStringGrid2->stringModel()->gridRowCount(), 4);
    ASSERT_EQ(window.AdvStringGrid3->stringModel()->gridRowCount(), 3);
    EXPECT_EQ(window.AdvStringGrid3->stringModel()->cell(column(SongColumn::Name), 2), "Gama");
    EXPECT_TRUE(window.leftChanged());
    EXPECT_TRUE(window.rightChanged());
    saveScreenshot(&window, "TForm7-" + GetParam());

    // Saving the right table asks for a name; an invalid one is refused.
    dialogs.inputs.enqueue(QString("a/b"));
    QTest::mouseClick(window.SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001123));
    EXPECT_TRUE(window.rightFile().isEmpty());
    dialogs.inputs.enqueue(QString("prava"));
    QTest::mouseClick(window.SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001131) + ": prava.db2");
    EXPECT_FALSE(window.rightChanged());
    EXPECT_TRUE(window.Label2->text().endsWith("prava.db2"));

    // Opening: the file must lie in DATABASE; a damaged one leaves the table as it was.
    QDir().mkpath(folder.path("OTHER"));
    QFile::copy(folder.path("DATABASE", "prava.db2"), folder.path("OTHER", "x.db2"));
    dialogs.fileNames.enqueue(folder.path("OTHER", "x.db2"));
    QTest::mouseClick(window.SpeedButton10, Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), NM(100001144) + " DATABASE.");
    QFile damaged(folder.path("DATABASE", "damaged.db2"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("TPF0 damaged");
    damaged.close();
    dialogs.fileNames.enqueue(folder.path("DATABASE", "damaged.db2"));
    QTest::mouseClick(window.SpeedButton10, Qt::LeftButton);
    EXPECT_EQ(window.AdvStringGrid3->stringModel()->gridRowCount(), 3);
    EXPECT_EQ(window.rightFile(), "prava.db2");
    // Reopened, the file shows "2" in cell 0 of row 2. Gama had id 3 but sat in row 2 when saved,
    // so saving renumbered it.
    dialogs.fileNames.enqueue(folder.path("DATABASE", "prava.db2"));
    QTest::mouseClick(window.SpeedButton10, Qt::LeftButton);
    EXPECT_EQ(window.AdvStringGrid3->stringModel()->gridRowCount(), 3);
    EXPECT_EQ(window.AdvStringGrid3->stringModel()->cell(0, 2), "2"); // numbered at saving

    // Closing asks to write the changed left table into the song list.
    dialogs.answers.enqueue(MsgResult::Yes); // write the changes?
    dialogs.answers.enqueue(MsgResult::Yes); // replace the song list?
    window.close();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_EQ(host.replaced.rowCount(), 4);
    EXPECT_EQ(host.replaced.cell(column(SongColumn::Name), 2), "Delta");
    EXPECT_EQ(host.replaced.cell(0, 2), "2");

    // The next opening forgets the right file's name, and the label says so.
    window.activate();
    EXPECT_TRUE(window.rightFile().isEmpty());
    EXPECT_EQ(window.Label2->text(), NM(100000336) + ":");
}

TEST_P(ExchangeWindows, MovingEverythingLeavesTheHeaderAndClosingSaysSo) {
    TForm7 window(host);
    window.activate();
    window.show();
    // selectAll also covers the header row, yet one row remains after the move, because the header
    // is never moved.
    window.AdvStringGrid2->selectAll();
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(window.AdvStringGrid2->stringModel()->gridRowCount(), 1);
    // Only one answer is queued, for the unsaved right table. The messages include NM(100001147),
    // the dialog ends Rejected and the song list is not replaced.
    dialogs.answers.enqueue(MsgResult::No); // the right table is not saved
    window.close();
    EXPECT_TRUE(dialogs.texts().contains(NM(100001147)));
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(host.replaced.rowCount(), 0);
}

// A table sorted by a header click is changed: closing asks before its new order is dropped,
// and "Yes" writes the sorted songs into the song list.
TEST_P(ExchangeWindows, SortingByAHeaderClickIsKeptAtClosing) {
    TForm7 window(host);
    window.activate();
    window.show();
    QHeaderView* header = window.AdvStringGrid2->horizontalHeader();
    const int name = column(SongColumn::Name);
    // After two clicks on the Name section, the left rows 1 to 5 read Gama, Epsilon, Delta, Beta,
    // Alfa.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(name) + 5, header->height() / 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(name) + 5, header->height() / 2));
    ASSERT_EQ(window.AdvStringGrid2->stringModel()->cell(name, 1), "Gama"); // descending
    EXPECT_TRUE(window.leftChanged());
    EXPECT_FALSE(window.rightChanged()); // its table holds no songs to sort
    dialogs.answers.enqueue(MsgResult::Yes); // write the changes?
    dialogs.answers.enqueue(MsgResult::Yes); // replace the song list?
    window.close();
    // Closing shows NM(100001146). After the two Yes answers, the song list gets the six rows in
    // sorted order.
    EXPECT_TRUE(dialogs.texts().contains(NM(100001146)));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_EQ(host.replaced.rowCount(), 6);
    EXPECT_EQ(host.replaced.cell(name, 1), "Gama");
    EXPECT_EQ(host.replaced.cell(name, 5), "Alfa");
    // Gama had id 3; now in row 1, it is renumbered to 1.
    EXPECT_EQ(host.replaced.cell(0, 1), "1"); // renumbered in the new order
}

TEST_P(ExchangeWindows, ExportImportSortTakesTheProgramColoursAndUpgradesOldFiles) {
    TForm7 window(host);
    window.activate();
    window.show();
    // Both grids take the host's selection colour for Active and Inactive highlights, with black
    // highlighted text.
    for (const StringGrid* grid : {window.AdvStringGrid2, window.AdvStringGrid3})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(grid->palette().color(group, QPalette::Highlight), host.colour);
            EXPECT_EQ(grid->palette().color(group, QPalette::HighlightedText), QColor(Qt::black));
        }

    // A file of the current version opens as it is; one of an older version is upgraded, and
    // the song list's widths go back to their defaults as after every upgrade.
    StringTable current = host.songs;
    // Cell (0,0) carries the file version. "Id6.31" opens without change and without a width
    // reset.
    current.setCell(0, 0, "Id6.31");
    QString error;
    ASSERT_TRUE(GridFile::save(folder.path("DATABASE", "current.db2"), current, &error));
    dialogs.fileNames.enqueue(folder.path("DATABASE", "current.db2"));
    QTest::mouseClick(window.SpeedButton10, Qt::LeftButton);
    EXPECT_EQ(window.rightFile(), "current.db2");
    EXPECT_EQ(host.widthResets, 0);

    // An older layout of 18 columns. Row r, column c holds "r<r>c<c>", and column 0 holds the row
    // number. After opening, the name comes from column 1, the new IDPlayList column is filled and
    // widthResets rises to 1.
    StringTable old(18, 3);
    for (int row = 1; row < 3; ++row)
        for (int c = 0; c < 18; ++c)
            old.setCell(c, row, c == 0 ? QString::number(row) : QString("r%1c%2").arg(row).arg(c));
    old.setCell(0, 0, "Id6.05");
    ASSERT_TRUE(GridFile::save(folder.path("DATABASE", "old.db2"), old, &error));
    // The colour changes before the old file opens, and the grid afterwards shows the new colour.
    // The grid therefore takes the host's colour again on opening a file.
    host.colour = QColor(0xFF, 0xE0, 0xA0);
    dialogs.fileNames.enqueue(folder.path("DATABASE", "old.db2"));
    QTest::mouseClick(window.SpeedButton10, Qt::LeftButton);
    ASSERT_EQ(window.rightFile(), "old.db2");
    EXPECT_EQ(host.widthResets, 1);
    const StringTableModel* right = window.AdvStringGrid3->stringModel();
    EXPECT_EQ(right->gridRowCount(), 3);
    EXPECT_EQ(right->cell(column(SongColumn::Name), 1), "r1c1");
    EXPECT_FALSE(right->cell(column(SongColumn::IDPlayList), 1).isEmpty()); // new column 18
    EXPECT_EQ(window.AdvStringGrid3->palette().color(QPalette::Active, QPalette::Highlight),
              host.colour);
    // After the upgrade the Name column of the right grid is 80 wide.
    EXPECT_EQ(window.AdvStringGrid3->columnWidth(column(SongColumn::Name)), 80);
    window.AdvStringGrid3->selectGridRow(1, true);
    saveScreenshot(&window, "TForm7-colours-" + GetParam());
    window.close();
}

// Every test runs once for each built-in language given here, and the screenshot names carry the
// parameter.
INSTANTIATE_TEST_SUITE_P(Languages, ExchangeWindows, ::testing::Values("CZECH", "ENGLISH"));

} // namespace
