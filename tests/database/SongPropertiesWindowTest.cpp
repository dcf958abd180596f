// The song dialog `TForm4` through the scripted dialog seam: what it shows and gives back, the
// typing limits, Enter and Escape, the checks of "Uložit", browsing with and without the
// remembered folder, the "URL" buttons and the tempo box, in both languages.
#include "database/ui/SongPropertiesWindow.h"

#include "database/SongDatabase.h"
#include "database/SongListColumns.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

// Lets googletest print QString values as readable text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

constexpr char Section[] = "Nastaveni";

class SongPropertiesWindowTest : public ::testing::Test {
protected:
    SongPropertiesWindowTest() {
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        useLanguage("Czech");
    }
    void useLanguage(const char* language) {
        table.reset();
        table = installBuiltInLanguage(language);
    }
    // One song row with the given cells.
    static StringTable song(const std::vector<std::pair<SongColumn, QString>>& cells) {
        // One data row at row 1 with id "1". SongColumn values are turned into indices with
        // column().
        StringTable t(SongColumnCount, 2);
        SongList::writeSongHeader(t);
        t.setCell(0, 1, "1");
        for (const auto& [c, text] : cells)
            t.setCell(column(c), 1, text);
        return t;
    }
    static StringTable validSong() {
        // These cells pass the save checks, as the Enter and refusal tests show.
        return song({{SongColumn::Name, "Song"},
                     {SongColumn::Artist, "Artist"},
                     {SongColumn::List, "Group"},
                     {SongColumn::Tempo, "100"}});
    }
    // The dialog shown (not in a loop of its own) and active, as a person would see it.
    void open(TForm4& dialog) {
        // open() shows the dialog without a loop of its own, so the test keeps control. Waiting
        // for activation makes the key clicks reach the focused widget. The ASSERT only leaves
        // this helper, not the test.
        dialog.open();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
};

TEST_F(SongPropertiesWindowTest, SavingOtherFieldsKeepsEveryStoredValue) {
    const QString longName(64, u'N');
    const QString longNote(70, u'p');
    // Some stored values go past the dialog's own limits: a 64-character name, a 70-character
    // note, tempo 2000 and the unknown look "Gone". The dialog still shows them, and the loop
    // checks that every edited column comes back unchanged.
    const StringTable t = song({{SongColumn::Name, longName},
                                {SongColumn::Artist, "Interpret"},
                                {SongColumn::List, "Group"},
                                {SongColumn::Note, longNote},
                                {SongColumn::MP3, "C:\\Music\\a.mp3"},
                                {SongColumn::Tempo, "2000"},
                                {SongColumn::Capo, ""},
                                {SongColumn::TonalityMP3, "Am"},
                                {SongColumn::Evaluation, "7"},
                                {SongColumn::Column1, "c1"},
                                {SongColumn::Sloupce, "x"},
                                {SongColumn::Vzhled, "Gone"}});
    TForm4 dialog(SettingsFile::path());
    dialog.fill(SongDialogState::forSong(t, 1, {"Default"}), false);
    EXPECT_EQ(dialog.windowTitle(), "Vlastnosti písně");
    EXPECT_EQ(dialog.Edit1->text(), longName);
    EXPECT_EQ(dialog.Edit2->text(), longNote);
    EXPECT_EQ(dialog.SpinEdit1->value(), 2000);
    EXPECT_EQ(dialog.ComboBox4->currentText(), "Am");
    EXPECT_EQ(dialog.ComboBox3->currentText(), "0");
    EXPECT_EQ(dialog.ComboBox7->currentText(), "Gone");
    const SongFields saved = dialog.fields();
    for (int c = 0; c < SongColumnCount; ++c) {
        if (SongFields::isEdited(c)) {
            EXPECT_EQ(saved.cells[size_t(c)], t.cell(c, 1)) << "column " << c;
        }
    }

    // Changing one list stores that list's entry, and only that.
    dialog.ComboBox5->setCurrentIndex(2);
    EXPECT_EQ(dialog.fields()[SongColumn::Evaluation], "2");
    // The capo stays empty even though a list box shows "0", because it was not changed.
    EXPECT_EQ(dialog.fields()[SongColumn::Capo], "");
}

TEST_F(SongPropertiesWindowTest, FiftyCharacterLimitsLimitTypingOnly) {
    TForm4 dialog(SettingsFile::path());
    const QString longName(64, u'N');
    dialog.fill(SongDialogState::forSong(song({{SongColumn::Name, longName}}), 1, {}), false);
    open(dialog);
    // The name starts at 64 characters, so the 60 typed x add nothing. The empty note takes
    // exactly 50. After Backspace the name has 63 characters, which is still over 50, so "yy" is
    // refused.
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit2}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        field->end(false);
        const QString before = field->text();
        QTest::keyClicks(field, QString(60, u'x'));
        EXPECT_EQ(field->text().size(), qMax(50, int(before.size())));
        if (before.size() > 50) {
            EXPECT_EQ(field->text(), before) << "a longer stored value takes no more";
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, "yy");
            EXPECT_EQ(field->text(), before.left(63)) << "and it only gets shorter";
        }
    }
}

TEST_F(SongPropertiesWindowTest, EnterSavesFromEveryFieldAndEscapeCloses) {
    TForm4 dialog(SettingsFile::path());
    for (const char* name : {"Edit1", "ComboBox1", "ComboBox2", "Edit3", "SpinEdit1", "ComboBox3",
                             "ComboBox5", "CheckBox1", "BitBtn1", "Button3"}) {
        SCOPED_TRACE(name);
        // The dialog is filled and opened again on every pass, because Return closes it. Return on
        // the buttons BitBtn1 and Button3 saves too.
        dialog.fill(SongDialogState::forSong(validSong(), 1, {}), false);
        open(dialog);
        auto* field = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialogs.fileRequests.isEmpty()) << "Enter never browses";
    }
    dialog.fill(SongDialogState::forSong(validSong(), 1, {}), false);
    open(dialog);
    QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Escape rejects the dialog without showing any message.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SongPropertiesWindowTest, RefusalsKeepTheDialogOpenAndTheQuestionDecides) {
    TForm4 dialog(SettingsFile::path());
    dialog.fill(SongDialogState::forNewSong(validSong(), {}), false);
    EXPECT_EQ(dialog.windowTitle(), "Nová píseň");
    open(dialog);
    QTest::keyClicks(dialog.Edit1, "New");
    dialog.ComboBox1->setEditText("Artist");
    dialog.ComboBox2->setEditText("Bad group");
    // First the file that does not exist is refused. With the MP3 field cleared, the bad group is
    // refused with a different text. Each refusal leaves the dialog open.
    dialog.Edit3->setText("missing.mp3");
    dialog.Button1->click();
    EXPECT_EQ(dialogs.lastText(), NM(100000263));
    dialog.Edit3->clear();
    dialog.Button1->click();
    EXPECT_EQ(dialogs.lastText(), NM(100000259));
    EXPECT_TRUE(dialog.isVisible());
    dialog.ComboBox2->setEditText("Group");
    dialog.Button1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.fields()[SongColumn::List], "Group");

    // Renaming a song of an unsaved database asks; No keeps the dialog open.
    dialog.fill(SongDialogState::forSong(validSong(), 1, {}), true);
    open(dialog);
    dialog.Edit1->setText("Renamed");
    dialogs.answers.enqueue(MsgResult::No);
    dialog.Button1->click();
    ASSERT_TRUE(dialogs.shown.last().isQuestion);
    EXPECT_EQ(dialogs.shown.last().caption, NM(100001139));
    EXPECT_EQ(dialogs.shown.last().text, NM(100001688));
    EXPECT_EQ(dialogs.shown.last().type, MsgType::Warning);
    EXPECT_TRUE(dialog.isVisible());
    dialogs.answers.enqueue(MsgResult::Yes);
    dialog.Button1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SongPropertiesWindowTest, BrowsingStoresRelativePathsAndRemembersTheFolder) {
    const QString mp3 = folder.path("MP3");
    QDir().mkpath(mp3 + "/Live");
    QDir().mkpath(folder.path("FILE"));
    QDir().mkpath(folder.path("elsewhere"));
    TForm4 dialog(SettingsFile::path());
    dialog.fill(SongDialogState::forNewSong(StringTable(), {}), false);
    EXPECT_FALSE(dialog.CheckBox1->isChecked()) << "off by default";

    // Browsing starts in the MP3 folder. A picked file inside it is stored relative to that
    // folder, and the picked file's folder is saved even though the box is unchecked.
    dialogs.fileNames.enqueue(mp3 + "/Live/a.mp3");
    dialog.BitBtn1->click();
    EXPECT_EQ(dialogs.fileRequests.last().directory, mp3);
    EXPECT_EQ(dialogs.fileRequests.last().caption, NM(100026005));
    EXPECT_EQ(dialog.Edit3->text(), "Live/a.mp3");
    EXPECT_EQ(ReadStringC(SettingsFile::path(), Section, "PamatujCestuKMP3", ""), mp3 + "/Live");

    // Remembering: the setting follows the box, the next browse starts where the last ended.
    dialog.CheckBox1->setChecked(true);
    // Checking the box writes its setting at once.
    EXPECT_TRUE(ReadBoolC(SettingsFile::path(), Section, "PamatujCestuKMP3Check", false));
    // No file name is queued, so this browse comes back cancelled.
    dialog.BitBtn1->click(); // cancelled: the field stays
    EXPECT_EQ(dialogs.fileRequests.last().directory, mp3 + "/Live");
    EXPECT_EQ(dialog.Edit3->text(), "Live/a.mp3");
    dialog.fill(SongDialogState::forNewSong(StringTable(), {}), false);
    EXPECT_TRUE(dialog.CheckBox1->isChecked());
    EXPECT_FALSE(dialog.CheckBox2->isChecked());

    dialogs.fileNames.enqueue(folder.path("elsewhere", "sheet.pdf"));
    dialog.BitBtn2->click();
    // The second browse starts in the FILE folder. A file outside it keeps its full path, while
    // one inside becomes just its name.
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("FILE"));
    EXPECT_EQ(dialog.Edit4->text(), folder.path("elsewhere", "sheet.pdf"));
    dialogs.fileNames.enqueue(folder.path("FILE", "sheet.pdf"));
    dialog.BitBtn2->click();
    EXPECT_EQ(dialog.Edit4->text(), "sheet.pdf");
}

TEST_F(SongPropertiesWindowTest, UrlButtonsAndTheTempoBox) {
    TForm4 dialog(SettingsFile::path());
    dialog.fill(SongDialogState::forNewSong(StringTable(), {}), false);
    open(dialog);
    const std::pair<QPushButton*, QLineEdit*> urls[] = {{dialog.Button3, dialog.Edit2},
                                                        {dialog.Button4, dialog.Edit5},
                                                        {dialog.Button5, dialog.Edit6},
                                                        {dialog.Button6, dialog.Edit7}};
    for (const auto& [button, field] : urls) {
        field->setText("example.com/x");
        field->setCursorPosition(0);
        button->click();
        EXPECT_EQ(field->text(), "http://example.com/x");
        EXPECT_EQ(field->cursorPosition(), field->text().size());
        EXPECT_TRUE(field->hasFocus());
    }

    // A new song starts with tempo 100, in a range of 10 to 1000.
    EXPECT_EQ(dialog.SpinEdit1->value(), 100);
    EXPECT_EQ(dialog.SpinEdit1->minimum(), 10);
    EXPECT_EQ(dialog.SpinEdit1->maximum(), 1000);
    dialog.SpinEdit1->setValue(250);
    dialog.SpinEdit1->setFocus();
    dialog.SpinEdit1->selectAll();
    // Deleting the whole text and pressing Tab leaves the box empty on exit, and it falls back to
    // 100.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(dialog.SpinEdit1->hasFocus());
    EXPECT_EQ(dialog.SpinEdit1->value(), 100) << "an empty box becomes 100 on leaving it";
    EXPECT_EQ(dialog.SpinEdit1->text(), "100");
}

TEST_F(SongPropertiesWindowTest, ShowsItsTextsInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        TForm4 dialog(SettingsFile::path());
        // Two group names are passed in. The texts are compared with the installed table rather
        // than literal strings, so the same checks hold in both languages.
        dialog.fill(SongDialogState::forSong(validSong(), 1, {"Default", "Jazz"}), false);
        EXPECT_EQ(dialog.windowTitle(), NM(100001255));
        EXPECT_EQ(dialog.Button1->text(), NM(100000232));
        EXPECT_EQ(dialog.BitBtn1->text(), NM(100026001));
        EXPECT_EQ(dialog.ComboBox5->itemText(3), NM(100000266) + " 3");
        EXPECT_EQ(dialog.ComboBox6->itemText(0), NM(100001625));
        QStringList labels;
        for (int i = 1; i <= 15; ++i)
            labels << dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text();
        EXPECT_EQ(labels.first(), NM(100000194) + ":");
        EXPECT_EQ(labels[10], NM(100001614) + " 1:");
        EXPECT_EQ(labels.last(), NM(100000184) + ":");
        dialog.show();
        // One screenshot is saved per language, named "TForm4-czech" or "TForm4-english".
        saveScreenshot(&dialog, QStringLiteral("TForm4-%1").arg(QString(language).toLower()));
    }
}

} // namespace
