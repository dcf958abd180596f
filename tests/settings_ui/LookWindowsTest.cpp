// The look windows, driven offscreen through their named controls.
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookCatalog.h"
#include "settings/LookFile.h"
#include "settings/LookOwner.h"
#include "settings/ProtectedIni.h"
#include "settings/RecordingLookOwner.h"
#include "settings/SettingsFile.h"
#include "settings/ui/AlignmentWindow.h"
#include "settings/ui/ContentsSettingsWindow.h"
#include "settings/ui/DisplaySettingsWindow.h"
#include "settings/ui/HeaderFooterWindow.h"
#include "settings/ui/ProgramColorsWindow.h"
#include "settings/ui/RemoveLooksWindow.h"
#include "settings/ui/VariablesWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// Lets GoogleTest print QString values in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

using Owner = RecordingLookOwner;

class LookWindowsTest : public ::testing::Test {
protected:
    // Builds a program folder with LYRAVOX, a fresh settings file, the Czech language table and
    // the look Test.zp taken from resource ZP1, then loads that look into the owner; NactiVzhled
    // returns an empty string when loading succeeds.
    LookWindowsTest() {
        QDir().mkpath(folder.path("LYRAVOX"));
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        table = installBuiltInLanguage("Czech");
        EXPECT_TRUE(SaveResourceAsFile("ZP1", LookFile::path("Test.zp")));
        EXPECT_EQ(NactiVzhled(owner.current, "Test.zp"), QString());
    }

    // The stored value of a key in the look file.
    QString stored(const QString& key) {
        // Reads the look file from disk on each call, section Zpevnik, so a test sees what the
        // window actually saved.
        const auto text = DeCryptFile(Cipher::settingsPassword(), LookFile::path("Test.zp"));
        return IniDocument::parse(*text).readString("Zpevnik", key, "<none>");
    }
    // Uses EXPECT rather than ASSERT because a GoogleTest ASSERT can only return from a void
    // function; a missing control fails the test and yields null.
    template <class T> T* find(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Clicks near the left edge, where a check box has its indicator.
    void click(QWidget& w, const char* name) {
        auto* button = find<QAbstractButton>(w, name);
        // The point lies inside any button as well, so the same helper presses push buttons and
        // the swatches.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Saves a picture of the window when LYRAVOX_SCREENSHOTS names a folder.
    static void screenshot(QWidget& w, const QString& name) {
        const QString dir = qEnvironmentVariable("LYRAVOX_SCREENSHOTS");
        // Without the variable, or with it empty, nothing is saved.
        if (!dir.isEmpty()) {
            EXPECT_TRUE(w.grab().save(dir + u'/' + name + QStringLiteral(".png")));
        }
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // Holds the Czech table for the test's whole life, so NM texts and the windows stay Czech.
    std::unique_ptr<LanguageTable> table;
    Owner owner;
};

} // namespace

TEST_F(LookWindowsTest, DisplaySettingsCoupleSwitchesResetAndSave) {
    TForm5 form;
    // Check10 on and Check14 off give a known start for the coupled switches.
    owner.current.setFlag("Check10", true);
    owner.current.setFlag("Check14", false);
    form.load(owner);
    form.show();
    screenshot(form, "TForm5");

    click(form, "CheckBox10"); // chords off
    // Turning CheckBox10 off forces CheckBox2 on and CheckBox11 off, and disables both.
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_FALSE(form.CheckBox2->isEnabled());
    EXPECT_FALSE(form.CheckBox11->isChecked());
    EXPECT_FALSE(form.CheckBox11->isEnabled());
    click(form, "CheckBox10"); // on again
    EXPECT_FALSE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.CheckBox2->isEnabled());
    // Turning CheckBox24 off unticks and disables CheckBox25 in the same way.
    click(form, "CheckBox24");
    EXPECT_FALSE(form.CheckBox25->isChecked());
    EXPECT_FALSE(form.CheckBox25->isEnabled());

    // ButtonPuvodni puts the look's defaults back into the controls, undoing the changes above.
    click(form, "ButtonPuvodni");
    EXPECT_TRUE(form.CheckBox14->isChecked());
    EXPECT_TRUE(form.CheckBox25->isChecked());
    EXPECT_EQ(form.ComboBox4->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox5->currentText(), "10");
    EXPECT_EQ(form.Edit3->text(), QString::fromUtf8("Kapondastr na $cislokap. pražci."));
    EXPECT_TRUE(form.Edit5->text().isEmpty());

    form.Edit1->clear();
    // A single space in Edit1 is saved as the word "Mezera" under Znak; Return accepts the dialog,
    // which renders once and writes the look file.
    QTest::keyClicks(form.Edit1, " ");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(owner.renders, 1);
    EXPECT_EQ(stored("Znak"), "Mezera");
    EXPECT_EQ(stored("Check14"), "1");
    EXPECT_EQ(stored("ZpusobVlozeniObr"), "0");
}

TEST_F(LookWindowsTest, CancelLeavesTheLookAsItWas) {
    const Look before = owner.current;
    TForm5 form;
    form.load(owner);
    form.show();
    click(form, "CheckBox3");
    QTest::keyClicks(form.Edit5, "Ref");
    // Escape rejects the window, so the look stays equal to the copy and nothing renders, despite
    // the ticked box and the typed text.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(owner.current, before);
    EXPECT_EQ(owner.renders, 0);
}

TEST_F(LookWindowsTest, AlignmentDisablesTheArtistOnTheNameLine) {
    for (bool sameLine : {true, false}) {
        owner.current.setFlag("Check26", sameLine);
        TForm6 form;
        form.load(owner);
        form.show();
        // ComboBox[1] is enabled only while Check26 is off.
        EXPECT_EQ(form.ComboBox[1]->isEnabled(), !sameLine);
        if (sameLine)
            screenshot(form, "TForm6");
        form.ComboBox[4]->setCurrentIndex(2);
        click(form, "ButtonUlozit");
        // ComboBox[4] is saved under Centrovani5, a key number one above the index.
        EXPECT_EQ(stored("Centrovani5"), "2");
        form.load(owner);
        click(form, "ButtonPuvodni");
        // ButtonPuvodni returns ComboBox[4] to index 0.
        EXPECT_EQ(form.ComboBox[4]->currentIndex(), 0);
    }
}

TEST_F(LookWindowsTest, HeaderFooterClearsAllAndSavesFontsAtOnce) {
    TForm12 form;
    form.load(owner);
    form.show();
    screenshot(form, "TForm12");
    dialogs.fonts.enqueue(QFont("Georgia", 14));
    // The font button takes the next queued font, saves Font12 at once and renders; with the queue
    // empty, the second font dialog counts as cancelled.
    click(form, "ButtonFontZahlavi");
    EXPECT_TRUE(stored("Font12").startsWith("Georgia,"));
    EXPECT_EQ(owner.renders, 1);
    click(form, "ButtonFontZapati"); // cancelled: nothing saved
    EXPECT_EQ(owner.renders, 1);

    QTest::keyClicks(form.Edit[5], "Strana");
    // ButtonVymazat resets all six combo boxes, all six edits and both check boxes.
    click(form, "ButtonVymazat");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form.ComboBox[i]->currentIndex(), 0);
        EXPECT_TRUE(form.Edit[i]->text().isEmpty());
    }
    EXPECT_FALSE(form.CheckBox1->isChecked() || form.CheckBox2->isChecked());
    click(form, "ButtonUlozit");
    // The cleared values are stored as "0".
    EXPECT_EQ(stored("zahlavizapati4"), "0");
    EXPECT_EQ(stored("Tiskzahlavi2"), "0");
}

TEST_F(LookWindowsTest, HeaderFooterCommandCancelRestoresTheSavedFont) {
    const QString original = stored("Font12");
    const Look before = owner.current;
    dialogs.fonts.enqueue(QFont("Georgia", 14));
    QString savedMeanwhile;
    // OtevritZahlaviZapati runs its window modally and returns only when it closes, so the test
    // acts from a zero-delay timer that fires inside the modal event loop.
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        form->findChild<QPushButton*>("ButtonFontZahlavi")->click();
        // The new font is already in the file at this point.
        savedMeanwhile = stored("Font12");
        form->findChild<QLineEdit*>("Edit4")->setText("Strana");
        form->findChild<QPushButton*>("ButtonStorno")->click();
    });
    OtevritZahlaviZapati(owner, nullptr);
    EXPECT_TRUE(savedMeanwhile.startsWith("Georgia,")) << savedMeanwhile.toStdString();
    // Storno puts the font saved meanwhile back to its original value and leaves both the look and
    // the header text unchanged.
    EXPECT_EQ(stored("Font12"), original);
    EXPECT_EQ(owner.current, before);
    EXPECT_NE(stored("zahlavizapatitext4"), "Strana");
}

TEST_F(LookWindowsTest, VariablesRebuildTheMenuBeforeSaving) {
    TForm38 form;
    form.load(owner);
    form.show();
    screenshot(form, "TForm38");
    // Edit[14] takes up to 100 characters and is saved as Promenna15.
    EXPECT_EQ(form.Edit[14]->maxLength(), 100);
    QTest::keyClicks(form.Edit[14], "Zalm 1");
    click(form, "ButtonUlozit");
    // Saving tells the owner once that the variables changed and renders once.
    EXPECT_EQ(owner.variableMenus, 1);
    EXPECT_EQ(owner.renders, 1);
    EXPECT_EQ(stored("Promenna15"), "Zalm 1");
}

TEST_F(LookWindowsTest, ContentsResetAndFonts) {
    TForm42 form;
    form.load(owner);
    form.show();
    screenshot(form, "TForm42");
    click(form, "ButtonPuvodni");
    // The reset takes Edit1's text from the language table by number.
    EXPECT_EQ(form.Edit1->text(), NM(100001181));
    EXPECT_EQ(form.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(form.SpinEdit2->value(), 300);
    EXPECT_TRUE(form.CheckBox17->isChecked() && form.CheckBox18->isChecked());
    dialogs.fonts.enqueue(QFont("Georgia", 18));
    // Button1 picks a font and saves Font16 at once, before ButtonUlozit stores ComboBox1's index
    // 1 as Trideni.
    click(form, "Button1");
    EXPECT_TRUE(stored("Font16").startsWith("Georgia,"));
    click(form, "ButtonUlozit");
    EXPECT_EQ(stored("Trideni"), "1");
}

TEST_F(LookWindowsTest, RemoveLooksRefusesTheCurrentOne) {
    ASSERT_TRUE(SaveResourceAsFile("ZP2", LookFile::path("Old.zp")));
    TForm27 form;
    form.refresh("Test.zp");
    form.show();
    screenshot(form, "TForm27");
    // Test.zp and Old.zp are the two looks, with Old.zp listed first.
    ASSERT_EQ(form.FileListBox1->count(), 2);
    form.FileListBox1->setCurrentRow(1); // Test.zp
    // Test.zp is the look in use, so its removal is refused with a message and no question.
    click(form, "ButtonOdstranit");
    EXPECT_EQ(dialogs.lastText(), NM(100001405));
    form.FileListBox1->setCurrentRow(0); // Old.zp
    dialogs.answers.enqueue(MsgResult::Yes);
    // After Yes, Old.zp is deleted from the folder and from the list.
    click(form, "ButtonOdstranit");
    EXPECT_EQ(form.FileListBox1->count(), 1);
    EXPECT_EQ(LookCatalog::lookFiles(), QStringList({"Test.zp"}));
}

TEST_F(LookWindowsTest, ProgramColoursFollowTheSwatchesAndTheSwitch) {
    ProgramColors colors;
    // Called with false, ProgramNastaveniBarev shows a message and returns false instead of
    // opening the window.
    EXPECT_FALSE(ProgramNastaveniBarev(colors, false, nullptr));
    EXPECT_EQ(dialogs.lastText(), NM(100001513));

    // The window edits colors directly, so its fields change as each swatch is clicked.
    TForm41 form(colors);
    form.show();
    click(form, "Shape5");
    EXPECT_EQ(colors.window, 0xFFD9B3);
    // The grid stays white until CheckBox1 makes it follow the window colour.
    EXPECT_EQ(colors.grid, Colors::White);
    click(form, "CheckBox1");
    EXPECT_EQ(colors.grid, 0xFFD9B3);
    click(form, "Shape1");
    // Shape1 chooses the system button face colour.
    EXPECT_EQ(colors.windowColor(), toQColor(Colors::BtnFace));
    click(form, "Shape8");
    screenshot(form, "TForm41");
    click(form, "ButtonOK");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.lastText(), NM(100001693));
    // A save and load round trip keeps both colours and the follow switch.
    colors.save(SettingsFile::path());
    const ProgramColors back = ProgramColors::load(SettingsFile::path());
    EXPECT_EQ(back.window, colors.window);
    EXPECT_EQ(back.grid, colors.grid);
    EXPECT_TRUE(back.gridFollows);
}
