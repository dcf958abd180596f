// The chords window TForm17, offscreen: loading, editing, saving with the twin question,
// correcting, deleting, playing, the preview lookups and the string layout of each instrument.
#include "chords/ui/ChordsWindow.h"

#include "chords/ChordPlayer.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Replaces real sound output: each played note string is stored with its channel and volume joined
// by "|". A test can then compare one whole string, such as "...|0|95".
class RecordingPlayer : public ChordPlayer {
public:
    void playNoteString(const QString& notes, int channel, int volume) override {
        played << QStringLiteral("%1|%2|%3").arg(notes).arg(channel).arg(volume);
    }
    // Counts stop requests; the play test only needs at least one of them.
    void stop() override { ++stops; }
    QStringList played;
    int stops = 0;
};

class ChordsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // KontrolaNastaveni must succeed on the settings file before any language table is chosen
        // from it.
        ASSERT_TRUE(KontrolaNastaveni(settings));
        loadLanguage("Czech");
    }
    void loadLanguage(const QString& language) {
        // The old table is released before the language is written and ZvolJazyk runs again, so
        // two tables never exist at once.
        table.reset();
        WriteStringC(settings, "Nastaveni", "Jazyk", language);
        table = ZvolJazyk(settings);
        ASSERT_NE(table, nullptr);
    }
    std::unique_ptr<TForm17> open(int instrument = 0) {
        // The window reads the stored instrument index when it is built, so the index is written
        // first. An out-of-range index such as 7 opens the guitar.
        WriteIntegerC(settings, "Nastaveni", "DatabazeAkordu", instrument);
        auto window = std::make_unique<TForm17>(settings);
        window->setChordPlayer(&player);
        return window;
    }
    // Ticks the boxes of a fingering the way a user does.
    static void enter(TForm17& w, const QString& name, const QString& value, int fret) {
        // keyClicks appends to the field, so it is cleared first.
        w.Edit1->clear();
        QTest::keyClicks(w.Edit1, name);
        for (int s = 0; s < 6; ++s) {
            const QChar c = value[s];
            // A click toggles the box, so a box is clicked only when it is not yet ticked.
            // Clicking, rather than setting the state, runs the window's handlers as a user's
            // click would.
            if (c >= '0' && c <= '5' && !w.boxes[s][c.digitValue()]->isChecked())
                w.boxes[s][c.digitValue()]->click();
            // The digit 6 means the string is not played, so every ticked box of that string is
            // clicked off.
            if (c == '6')
                for (QCheckBox* box : w.boxes[s])
                    if (box->isChecked())
                        box->click();
        }
        // Qt emits activated only for user choices, not for setCurrentIndex, so it is emitted by
        // hand. Base fret n sits at index n-1.
        w.ComboBox1->setCurrentIndex(fret - 1);
        emit w.ComboBox1->activated(fret - 1);
    }
    static QString selectedName(TForm17& w) {
        // Grid rows and bank rows share numbering, with row 0 as the header, so the current grid
        // row indexes the bank directly.
        return w.bank().name(w.AdvStringGrid1->currentGridRow());
    }
    static bool reddishName(const QImage& image) {
        // Scans the band above the big diagram's grid where the chord name is drawn; a strongly
        // red pixel there means the name was drawn as missing.
        for (int y = 5; y < 32; ++y)
            for (int x = 40; x < 160; ++x) {
                const QColor c(image.pixel(x, y));
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    return true;
            }
        return false;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    RecordingPlayer player;
    QString settings = SettingsFile::path();
    std::unique_ptr<LanguageTable> table;
};

} // namespace

TEST_F(ChordsWindow, OpensTheStoredInstrumentAndShowsItsFirstChord) {
    auto w = open(0);
    // There are four instruments, and each entry is the instrument's text, two spaces, then its
    // tuning.
    EXPECT_EQ(w->ComboBox2->count(), 4);
    EXPECT_EQ(w->ComboBox2->itemText(0), NM(100001643) + "  E,A,D,G,B(H),E");
    EXPECT_EQ(w->ComboBox2->itemText(3), NM(100001646) + "  D,G,B(H),D");
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    // Row 1 is the first chord, and its name and the first six characters of its value fill the
    // editor. The value's seventh character, if any, is the hide mark.
    EXPECT_EQ(w->AdvStringGrid1->currentGridRow(), 1);
    EXPECT_EQ(w->Edit1->text(), w->bank().name(1));
    EXPECT_EQ(w->GetA(), w->bank().value(1).left(6));
    // Columns 0 and 2 of the grid are hidden. In the delivered layout these hold the group and the
    // fingering.
    EXPECT_TRUE(w->AdvStringGrid1->isColumnHidden(0));
    EXPECT_TRUE(w->AdvStringGrid1->isColumnHidden(2));
    EXPECT_FALSE(w->isUnsaved());
    // Opening the window already writes the guitar bank file into the program folder.
    EXPECT_TRUE(QFile::exists(folder.path("SETTINGS", "ChordsBank.db")));
    // Any other stored index counts as the guitar.
    auto other = open(7);
    // The stored index 7 is out of range, so the guitar and its 981 chords are used.
    EXPECT_EQ(other->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(other->bank().chordCount(), 981);
}

TEST_F(ChordsWindow, AFourStringInstrumentHidesTwoStringsAndNewChordsBeginWith66) {
    auto w = open(1);
    w->show();
    EXPECT_EQ(w->bank().chordCount(), 89);
    // Only value positions 2 to 5 are strings on this instrument, so the boxes of position 0 and
    // the header of position 1 are hidden.
    EXPECT_FALSE(w->boxes[0][0]->isVisible());
    EXPECT_FALSE(w->stringHeaders[1]->isVisible());
    EXPECT_TRUE(w->boxes[2][0]->isVisible());
    // The nut line is 13 spaces and then 10 underscores, drawn only under the four visible
    // strings.
    EXPECT_EQ(w->nutLine->text(), QString(13, ' ') + QString(10, '_'));
    EXPECT_EQ(w->stringHeaders[2]->text(), "G2");
    w->ButtonNew->click();
    // The leading "66" leaves positions 0 and 1 silent, and the last four digits tick the visible
    // strings.
    enter(*w, "Qx", "662100", 1);
    EXPECT_TRUE(w->isUnsaved());
    w->ButtonSave->click();
    const int row = w->bank().findName("Qx");
    ASSERT_GT(row, 0);
    // The saved row keeps the full six-character value, including the "66" of the missing strings.
    EXPECT_EQ(w->bank().value(row), "662100");
    EXPECT_FALSE(w->isUnsaved());
}

TEST_F(ChordsWindow, SavingATwinAsksAndNoSelectsTheLastTwinWhileYesAddsTheRow) {
    auto w = open(0);
    w->show();
    w->ButtonNew->click();
    // 113331 at fret 1 is already held by "A#" and "B", so saving "Bb" raises the twin question.
    enter(*w, "Bb", "113331", 1);
    // The answer is queued before the click because the question is asked during the click.
    dialogs.answers.enqueue(MsgResult::No);
    w->ButtonSave->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, NM(100000693));
    EXPECT_EQ(dialogs.shown[0].text, NM(100000694));
    EXPECT_EQ(dialogs.shown[0].request.defaultResult, MsgResult::Yes);
    // "No" adds nothing: it selects the last twin, "B", loads it into the editor and leaves
    // nothing unsaved.
    EXPECT_EQ(selectedName(*w), "B");
    EXPECT_EQ(w->Edit1->text(), "B");
    EXPECT_EQ(w->bank().findName("Bb"), -1);
    EXPECT_FALSE(w->isUnsaved());

    // After "No" the editor holds "B", so the chord is entered again before answering "Yes".
    enter(*w, "Bb", "113331", 1);
    dialogs.answers.enqueue(MsgResult::Yes);
    w->ButtonSave->click();
    EXPECT_EQ(selectedName(*w), "Bb");
    // "Yes" adds the row (981 becomes 982) and selects it. A fresh bank read from the file finds
    // it, which shows that the file was written.
    EXPECT_EQ(w->bank().chordCount(), 982);
    ChordBank reread;
    ASSERT_TRUE(reread.load(ChordInstrument::byIndex(0)));
    EXPECT_GT(reread.findExact("Bb", "113331", 1), 0);
}

TEST_F(ChordsWindow, ResavingAnExactRowChangesOnlyItsHideMarkAndColour) {
    auto w = open(0);
    w->show();
    const int row = w->bank().findName("C");
    w->AdvStringGrid1->selectGridRow(row);
    ASSERT_EQ(w->Edit1->text(), "C");
    // Clicking this box makes the saved value end with "-", the hide mark seen in the next lines.
    w->CheckBox37->click();
    w->ButtonSave->click();
    // The name, fingering and base fret match an existing row, so no twin question is asked and no
    // row is added.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const int saved = w->bank().findName("C");
    EXPECT_EQ(w->bank().value(saved), "332010-");
    EXPECT_EQ(w->bank().chordCount(), 981);
    // A row with the hide mark gets a light red background in the name column, and the colour goes
    // away when the mark is removed.
    EXPECT_EQ(w->bank().model().cellStyle(1, saved).background, QColor(255, 185, 185));
    w->CheckBox37->click();
    w->ButtonSave->click();
    EXPECT_EQ(w->bank().value(w->bank().findName("C")), "332010");
    EXPECT_NE(w->bank().model().cellStyle(1, w->bank().findName("C")).background,
              QColor(255, 185, 185));
}

TEST_F(ChordsWindow, BadNamesAndRenamedCorrectionsAreRefusedWithTheirTexts) {
    auto w = open(0);
    w->show();
    const struct {
        QString name;
        int button; // 0 save, 1 correct
        int text;
    } cases[] = {{"", 0, 100000695}, {"C]", 0, 100006103}, {"Renamed", 1, 100001647}};
    for (const auto& c : cases) {
        dialogs.shown.clear();
        w->Edit1->setText(c.name);
        (c.button ? w->ButtonCorrect : w->ButtonSave)->click();
        ASSERT_EQ(dialogs.shown.size(), 1) << c.text;
        EXPECT_EQ(dialogs.lastText(), NM(c.text));
        // No refused case changes the number of chords.
        EXPECT_EQ(w->bank().chordCount(), 981);
    }
    // A correction under the same name rewrites the selected row.
    w->AdvStringGrid1->selectGridRow(w->bank().findName("D"));
    // Ticking fret 0 of position 0 turns the "D" fingering 600232 into 000232. The correction
    // keeps the name, so it rewrites that row.
    w->boxes[0][0]->click(); // the low string now sounds open
    w->ButtonCorrect->click();
    EXPECT_EQ(w->bank().value(w->bank().findName("D")), "000232");
}

TEST_F(ChordsWindow, DeletingAsksWithTheNameKeepsAValidRowAndSparesTheLastChord) {
    auto w = open(0);
    w->show();
    const int last = w->bank().chordCount();
    const QString lastName = w->bank().name(last);
    // The last row is deleted so that the following lines can check that the selection moves back
    // onto a valid row.
    w->AdvStringGrid1->selectGridRow(last);
    dialogs.answers.enqueue(MsgResult::Yes);
    w->ButtonDelete->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The question is the expected text, a space, the chord name, then " ?".
    EXPECT_EQ(dialogs.shown[0].text, NM(100000697) + " " + lastName + " ?");
    EXPECT_EQ(w->bank().chordCount(), last - 1);
    // After the last row is deleted, the selection moves to the new last row and its name fills
    // the editor.
    EXPECT_EQ(w->AdvStringGrid1->currentGridRow(), last - 1);
    EXPECT_EQ(w->Edit1->text(), w->bank().name(last - 1));
    // Down to one chord, which cannot be deleted.
    while (w->bank().chordCount() > 1) {
        // Rows are removed straight from the bank, so no question is asked until only one chord is
        // left.
        w->bank().removeRow(1);
    }
    dialogs.shown.clear();
    // With one chord left, deleting asks nothing and only shows a message, and the chord stays.
    w->ButtonDelete->click();
    EXPECT_EQ(dialogs.lastText(), NM(100000698));
    EXPECT_EQ(w->bank().chordCount(), 1);
}

TEST_F(ChordsWindow, PlayingSendsTheExactNoteStringAndRefusesASilentChord) {
    auto w = open(0);
    w->AdvStringGrid1->selectGridRow(w->bank().findName("C"));
    w->ButtonPlay->click();
    ASSERT_EQ(player.played.size(), 1);
    // The whole note string for "C" is sent on channel 0 at volume 95.
    EXPECT_EQ(player.played[0],
              "I24,35;G3,C4,E4,G4,C5,E5,100;I24,5;G3;130,C4;130,E4;130,G4;130,C5;130,E5;130|0|95");
    EXPECT_GT(player.stops, 0);
    // After "New" no string sounds, so playing is refused with a message and nothing more reaches
    // the player.
    w->ButtonNew->click();
    w->ButtonPlay->click();
    EXPECT_EQ(player.played.size(), 1);
    EXPECT_EQ(dialogs.lastText(), NM(100000701));
    auto mandolin = open(2);
    mandolin->AdvStringGrid1->selectGridRow(mandolin->bank().findName("A"));
    mandolin->ButtonSmallPlay->click();
    // The mandolin's note string begins with "I25,35;", where the guitar's begins with "I24,35;".
    EXPECT_TRUE(player.played.last().startsWith("I25,35;"));
}

TEST_F(ChordsWindow, TheUnsavedQuestionGuardsRowChangesAndClosing) {
    auto w = open(0);
    w->show();
    w->AdvStringGrid1->selectGridRow(w->bank().findName("C"));
    enter(*w, "Cnew", "332013", 1);
    // "No" drops the edits: the row change goes ahead to "D", and "Cnew" is never added.
    dialogs.answers.enqueue(MsgResult::No);
    w->AdvStringGrid1->selectGridRow(w->bank().findName("D"));
    // Pending events are run before the question is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, NM(100001546));
    EXPECT_EQ(w->Edit1->text(), "D");
    EXPECT_EQ(w->bank().findName("Cnew"), -1);

    // "Yes" saves first, then shows the chosen row.
    enter(*w, "Dnew", "600233", 1);
    dialogs.answers.enqueue(MsgResult::Yes);
    // "Yes" saves "Dnew" first and then shows the chosen row, "Ami", in both the grid and the
    // editor.
    w->AdvStringGrid1->selectGridRow(w->bank().findName("Ami"));
    QCoreApplication::processEvents();
    EXPECT_GT(w->bank().findName("Dnew"), 0);
    EXPECT_EQ(w->Edit1->text(), "Ami");
    EXPECT_EQ(selectedName(*w), "Ami");

    enter(*w, "Enew", "022100", 1);
    dialogs.answers.enqueue(MsgResult::Yes);
    // Closing with unsaved edits asks the same question. "Yes" saves "Enew" and then hides the
    // window.
    w->ButtonClose->click();
    EXPECT_GT(w->bank().findName("Enew"), 0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ChordsWindow, AFailedWriteKeepsTheChordUnsaved) {
    auto w = open(0);
    w->show();
    const QString path = folder.path("SETTINGS", "ChordsBank.db");
    // The bank file is replaced by a directory so that the save cannot write.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    w->ButtonNew->click();
    enter(*w, "Zz", "332010", 3);
    w->ButtonSave->click();
    EXPECT_EQ(dialogs.lastText(), NM(100001600) + " " + path);
    // A failed write reports the path and leaves the chord unsaved, with its name still in the
    // editor.
    EXPECT_TRUE(w->isUnsaved());
    EXPECT_EQ(w->Edit1->text(), "Zz");
}

TEST_F(ChordsWindow, ActivationShowsTheRequestedChordOrItsNameWithAQuestionMark) {
    auto w = open(0);
    // With the second argument true the big diagram is shown. Further down, false shows only the
    // small image.
    w->setPreviewMode(true, true);
    // UpravaAkordView turns "Am" into "Ami", which is a chord in the bank, so its fingering 002210
    // is shown and its name is not red.
    w->setRequestedChord(UpravaAkordView("Am"));
    w->show();
    EXPECT_EQ(w->Edit1->text(), "Ami");
    EXPECT_EQ(w->GetA(), "002210");
    EXPECT_FALSE(reddishName(w->bigDiagram()));
    saveScreenshot(w.get(), "chords_preview_big");
    w->hide();

    // "am" is left unchanged, and no chord is named "am" even ignoring case. The editor therefore
    // shows the all-silent 666666 and the name is drawn red.
    w->setRequestedChord(UpravaAkordView("am"));
    w->show();
    EXPECT_EQ(w->GetA(), "666666") << "lookups compare the name only, ignoring case";
    EXPECT_TRUE(reddishName(w->bigDiagram())) << "am? would be shown only without Ami";
    w->hide();

    // "1" is only a base fret in the bank, so it is not found either.
    w->setRequestedChord("1"); // a base fret, not a name
    w->show();
    EXPECT_EQ(w->GetA(), "666666");
    EXPECT_TRUE(reddishName(w->bigDiagram()));
    w->hide();
    w->setPreviewMode(true, false);
    // "D/F#" is found as a whole name and shown only in the small image.
    w->setRequestedChord("D/F#");
    w->show();
    EXPECT_EQ(w->GetA(), "200232");
    EXPECT_TRUE(w->ImageSmall->isVisible());
    EXPECT_FALSE(w->ImageBig->isVisible());
    saveScreenshot(w.get(), "chords_preview_small");
}

TEST_F(ChordsWindow, TheKeyBoxHNamingRelabelsTheBString) {
    auto w = open(0);
    bool namesH = true;
    // The callback is asked again on each row selection, so changing namesH affects only the rows
    // selected afterwards.
    w->setKeyBoxNamesH([&] { return namesH; });
    w->AdvStringGrid1->selectGridRow(w->bank().findName("C"));
    // With "H" naming the open B string reads "H3"; other strings, such as A2, keep their names.
    EXPECT_EQ(w->stringHeaders[4]->text(), "H3");
    EXPECT_EQ(w->stringHeaders[1]->text(), "A2");
    namesH = false;
    w->AdvStringGrid1->selectGridRow(w->bank().findName("D"));
    EXPECT_EQ(w->stringHeaders[4]->text(), "B3");
}

TEST_F(ChordsWindow, SearchSelectsTheFirstWholeNameIgnoringCase) {
    auto w = open(0);
    // Each typed character runs the search again, and "hmi" selects "Hmi" because case is ignored.
    QTest::keyClicks(w->Edit2, "hmi");
    EXPECT_EQ(selectedName(*w), "Hmi");
    EXPECT_EQ(w->GetA(), "224432");
    // "hmi7" selects "Hmi7". The final "x" gives no whole-name match, so the selection stays where
    // it was.
    QTest::keyClicks(w->Edit2, "7x"); // "hmi7x": no chord, the selection stays
    EXPECT_EQ(selectedName(*w), "Hmi7");
}

TEST_F(ChordsWindow, InstrumentChangeStoresTheChoiceAndLoadsThatBank) {
    auto w = open(0);
    // The search field holds text before the switch so that the test can check it is cleared.
    w->Edit2->setText("C");
    w->ComboBox2->setCurrentIndex(3);
    emit w->ComboBox2->activated(3);
    // The chosen index is written to the settings at once, and the banjo bank of 103 chords is
    // loaded and written to its own file.
    EXPECT_EQ(ReadIntegerC(settings, "Nastaveni", "DatabazeAkordu", 0), 3);
    EXPECT_EQ(w->bank().chordCount(), 103);
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_TRUE(QFile::exists(folder.path("SETTINGS", "ChordsBankBan.db")));
}

TEST_F(ChordsWindow, ScreenshotsOfEveryInstrumentInBothLanguages) {
    // The chord to show for each instrument index, from 0 to 3.
    const char* shown[4] = {"D/F#", "A", "G", "C"};
    for (const QString language : {"Czech", "English"}) {
        loadLanguage(language);
        for (int i = 0; i < 4; ++i) {
            auto w = open(i);
            w->show();
            w->AdvStringGrid1->selectGridRow(w->bank().findName(shown[i]));
            EXPECT_EQ(w->Edit1->text(), shown[i]);
            saveScreenshot(
                w.get(),
                QString("chords_%1_%2").arg(ChordInstrument::byIndex(i).key, language.toLower()));
        }
    }
}
