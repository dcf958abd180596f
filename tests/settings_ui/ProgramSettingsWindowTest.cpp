// The settings window TForm9, driven offscreen through its named controls.
#include "settings/LanguageTable.h"
#include "settings/ProgramSettings.h"
#include "settings/ui/ProgramSettingsWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/Screenshot.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// Lets GoogleTest print QString values in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

class ProgramSettingsWindowTest : public ::testing::Test {
protected:
    void useLanguage(const char* language) {
        // The new table replaces the one held before.
        table = installBuiltInLanguage(language);
        ASSERT_NE(table, nullptr);
    }
    // Opens the window on `settings` through NastaveniProgramu and runs `inside` in it.
    bool edit(ProgramSettings& settings, const std::function<void(TForm9&)>& inside) {
        // NastaveniProgramu blocks in a modal loop, so this zero-delay timer runs inside it while
        // the references it captures are still alive.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TForm9*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            inside(*form);
            // If `inside` did not close the window, it is rejected so that NastaveniProgramu can
            // return.
            if (form->isVisible())
                form->reject();
        });
        // Returns true only when the window was closed by saving, as the tests below check.
        return NastaveniProgramu(settings, nullptr);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
};

} // namespace

TEST_F(ProgramSettingsWindowTest, ShowsTheValuesAndHandsBackWhatWasEdited) {
    useLanguage("Czech");
    ProgramSettings settings;
    settings.columns[4] = false;
    settings.fullScreenKind = 1;
    settings.displayCalibration = 11;
    settings.externalEditor2 = "/opt/ed";
    const bool saved = edit(settings, [&](TForm9& f) {
        EXPECT_FALSE(f.columnSwitches[4]->isChecked());
        // Column 8's switch is labelled from the Czech table.
        EXPECT_EQ(f.columnSwitches[8]->text(), "Kapo");
        EXPECT_EQ(f.ComboBox3->currentText(), "Rozšířený");
        // displayCalibration 11 shows as "50" and comes back as calibrationPercent 50, with "Podle
        // systému" as item 0.
        EXPECT_EQ(f.ComboBox7->currentText(), "50");
        EXPECT_EQ(f.ComboBox7->itemText(0), "Podle systému");
        EXPECT_EQ(f.ComboBox1->count(), ProgramSettings::IntervalChoices);
        // ComboBox1 has IntervalChoices items, and item 11 reads "60".
        EXPECT_EQ(f.ComboBox1->itemText(11), "60");
        EXPECT_EQ(f.ComboBox2->itemText(19), "20");
        EXPECT_EQ(f.ComboBox4->itemText(10), "20");
        EXPECT_EQ(f.Edit2->text(), "/opt/ed");
        f.CheckBox33->setChecked(false);
        // Index 0 of ComboBox2 becomes a quick panel time of 1000 ms, and unticking CheckBox33
        // clears keepScreenAwake.
        f.ComboBox2->setCurrentIndex(0);
        // BitBtn2 saves and closes, so edit returns true.
        click(f.BitBtn2);
    });
    ASSERT_TRUE(saved);
    EXPECT_FALSE(settings.keepScreenAwake);
    EXPECT_EQ(settings.quickPanelMs(), 1000);
    EXPECT_EQ(settings.calibrationPercent(), 50);
    EXPECT_FALSE(settings.columns[4]);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProgramSettingsWindowTest, StornoAfterRemovingEveryColumnLeavesTheSettings) {
    useLanguage("Czech");
    ProgramSettings settings;
    settings.columns[2] = false;
    const auto before = settings.columns;
    const bool saved = edit(settings, [&](TForm9& f) {
        // Button3 unticks every column switch.
        click(f.Button3);
        for (QCheckBox* box : f.columnSwitches)
            EXPECT_FALSE(box->isChecked());
        // Saving with no column chosen is refused with a message, and the window stays open.
        click(f.BitBtn2);
        EXPECT_TRUE(f.isVisible()); // refused
        EXPECT_EQ(dialogs.lastText(), "Vyberte alespoň jeden sloupec.");
        click(f.Button2);
        for (QCheckBox* box : f.columnSwitches)
            EXPECT_TRUE(box->isChecked());
        // BitBtn1 closes without saving, so the columns keep their values even though Button2
        // ticked them all.
        click(f.BitBtn1);
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(settings.columns, before);
}

TEST_F(ProgramSettingsWindowTest, MarginIsClampedOnSaveAndAnEmptyFieldBecomesZeroThenOne) {
    useLanguage("Czech");
    const struct {
        QString typed;
        int stored;
    } cases[] = {{"75", 50}, {"", 1}, {"0", 1}, {"12", 12}, {"50", 50}, {"1", 1}};
    for (const auto& c : cases) {
        ProgramSettings settings;
        ASSERT_TRUE(edit(settings, [&](TForm9& f) {
            f.PageControl1->setCurrentIndex(1);
            f.Edit3->setText(c.typed);
            QFocusEvent leaving(QEvent::FocusOut);
            // Focus-out is sent by hand because offscreen windows do not move focus; it turns an
            // empty field into "0", and saving then writes 1 back into the field.
            QApplication::sendEvent(f.Edit3, &leaving);
            if (c.typed.isEmpty())
                EXPECT_EQ(f.Edit3->text(), "0");
            click(f.BitBtn2);
            EXPECT_EQ(f.Edit3->text(), QString::number(c.stored));
        })) << c.typed.toStdString();
        EXPECT_EQ(settings.pageMargin, c.stored) << c.typed.toStdString();
    }
}

TEST_F(ProgramSettingsWindowTest, ResetRestoresTheDefaultsButKeepsTheEditorPaths) {
    useLanguage("Czech");
    ProgramSettings settings;
    settings.columns.fill(false);
    settings.columns[0] = true;
    settings.automaticCopy = false;
    settings.pageMargin = 30;
    settings.quickPanelColour = 0x0000FF;
    settings.language = "English";
    settings.externalEditor1 = "/usr/bin/one";
    ASSERT_TRUE(edit(settings, [&](TForm9& f) {
        // Button1 restores the defaults for the columns, automatic copy, margin 10, quick panel
        // colour and language Czech, while both editor paths stay.
        click(f.Button1);
        // Resetting the language is a change the user made: it is announced.
        EXPECT_EQ(dialogs.lastText(), "Nový jazyk se použije při příštím spuštění programu.");
        click(f.BitBtn2);
    }));
    ProgramSettings expected;
    EXPECT_EQ(settings.columns, expected.columns);
    EXPECT_TRUE(settings.automaticCopy);
    EXPECT_EQ(settings.pageMargin, 10);
    EXPECT_EQ(settings.quickPanelColour, expected.quickPanelColour);
    EXPECT_EQ(settings.language, "Czech");
    EXPECT_EQ(settings.externalEditor1, "/usr/bin/one");
}

TEST_F(ProgramSettingsWindowTest, ChangeButtonsChooseAnEditorAndTheLanguageIsAlwaysAListItem) {
    useLanguage("English");
    ProgramSettings settings;
    settings.language = "klingon"; // unknown: the list shows the language in force
    ASSERT_TRUE(edit(settings, [&](TForm9& f) {
        EXPECT_EQ(f.ComboBox8->currentText(), "English");
        dialogs.fileNames.enqueue("/usr/bin/gedit");
        // Button5 sets the second editor from the queued file name; Button4 then finds the queue
        // empty, which counts as cancelled.
        click(f.Button5);
        click(f.Button4); // cancelled: the field stays
        click(f.BitBtn2);
    }));
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    // The editor chooser offers every file.
    EXPECT_EQ(dialogs.fileRequests[0].filter, "*.*|*.*");
    EXPECT_EQ(settings.externalEditor2, "/usr/bin/gedit");
    EXPECT_EQ(settings.externalEditor1, "");
    // The unknown language is saved as the one shown, English.
    EXPECT_EQ(settings.language, "English");
    EXPECT_TRUE(dialogs.shown.isEmpty()); // opening is no change of language
}

TEST_F(ProgramSettingsWindowTest, ColourBoxesUseTheColourChooser) {
    useLanguage("English");
    ProgramSettings settings;
    ASSERT_TRUE(edit(settings, [&](TForm9& f) {
        dialogs.colors.enqueue(QColor(0x11, 0x22, 0x33));
        // ColorBox4 takes the queued colour; with the queue empty, ColorBox5's chooser is
        // cancelled and its default stays.
        click(f.ColorBox4);
        click(f.ColorBox5); // cancelled
        click(f.BitBtn2);
    }));
    // Red 0x11 lands in the lowest byte, so the stored colour reads 0x332211.
    EXPECT_EQ(settings.playlistColour, 0x332211);
    EXPECT_EQ(settings.chordEditorColour, ProgramSettings().chordEditorColour);
    // The chooser's title names the colour being chosen, here taken from the English table.
    EXPECT_EQ(dialogs.chooserTitles.first(), "Colour of selected rows in the playlist");
}

TEST_F(ProgramSettingsWindowTest, EveryPageInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        useLanguage(language);
        ProgramSettings settings;
        // Built directly, not through NastaveniProgramu, so the window stays open while each page
        // is checked.
        TForm9 form(settings);
        form.show();
        for (int page = 0; page < form.PageControl1->count(); ++page) {
            form.PageControl1->setCurrentIndex(page);
            // Processing events lets the new page lay out before its controls are measured.
            QApplication::processEvents();
            // Every control of the page fits into the window.
            for (QWidget* w : form.PageControl1->currentWidget()->findChildren<QWidget*>())
                if (w->isVisible())
                    EXPECT_TRUE(form.rect().contains(QRect(w->mapTo(&form, QPoint()), w->size())))
                        << language << " page " << page << " " << w->objectName().toStdString();
            // Saves a picture of each page, named by language and page number.
            saveScreenshot(&form, QStringLiteral("%1-TForm9-page%2").arg(language).arg(page));
        }
    }
}
