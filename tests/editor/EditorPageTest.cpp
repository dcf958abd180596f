// The editing page driven as a user drives it: toolbar, keys, menus and the windows it opens,
// with the dialogs answered through the scripted seam.
#include "editor/ui/EditorPage.h"

#include "editor/EditorHost.h"
#include "editor/ui/LineLengthWindow.h"
#include "editor/ui/TagListWindow.h"
#include "editor/ui/TimeRhythmWindow.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookKeys.h"
#include "songtext/SongTextOperations.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Stands in for the editor's host. It counts stores and transpositions so the tests can check that
// keys reach it, and it supplies a Look the tests can edit and a three-name chord list.
class FakeHost final : public EditorHost {
public:
    void UlozeniMemoDoDatabaze() override { ++stores; }
    const ChordNameSource* chordNameSource() const override { return &names; }
    const Look& editorLook() const override { return look; }
    TranspositionSettings editorTranspositionSettings() const override { return {}; }
    void editorTransposed() override { ++transposed; }

    int stores = 0;
    int transposed = 0;
    Look look;
    ChordNameList names{{"C", "G", "Ami"}};
};

// Runs `act` on the next modal window that comes up (then the window's own loop goes on).
void onNextModal(std::function<void(QWidget*)> act) {
    // A modal window runs its own event loop, so the click that opens it does not return until the
    // window closes. Polling every 5 ms from inside that loop finds the window. The timer stops
    // and schedules its own deletion before acting, so act runs only once.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

class EditorPageTest : public ::testing::Test {
protected:
    void SetUp() override { useLanguage("Czech"); }

    void useLanguage(const char* language) {
        // The old table is dropped before the new language is installed. The page is then created
        // anew, so each switch builds a fresh page under the installed language.
        table.reset();
        table = installBuiltInLanguage(language);
        ASSERT_TRUE(table);
        page = std::make_unique<EditorPage>(host);
        page->resize(900, 400);
        page->show();
        page->activateWindow();
        // The key and focus checks below need the page window active with Memo1 focused.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        page->Memo1->setFocus();
    }

    // The anchor is at selStart and the caret at selEnd, so the caret can be placed before the
    // anchor as well.
    void setText(const QString& text, int selStart, int selEnd) {
        page->Memo1->setPlainText(text);
        QTextCursor cursor = page->Memo1->textCursor();
        cursor.setPosition(selStart);
        cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
        page->Memo1->setTextCursor(cursor);
    }
    QString text() const { return page->Memo1->toPlainText(); }
    int caret() const { return page->Memo1->textCursor().position(); }
    QString selected() const { return page->Memo1->textCursor().selectedText(); }
    void click(const char* tool) {
        QToolButton* button = page->tool(QString::fromLatin1(tool));
        ASSERT_TRUE(button) << tool;
        // A click on a disabled button would do nothing without any sign, so the enabled state is
        // asserted first.
        ASSERT_TRUE(button->isEnabled()) << tool;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    TempProgramFolder folder;
    // Answers message boxes and file dialogs from queues and records what was shown and asked;
    // several tests read shown, fileRequests and lastText.
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
    FakeHost host;
    // Declared last, so it is destroyed first, before the host it was given and the language
    // table.
    std::unique_ptr<EditorPage> page;
};

} // namespace

TEST_F(EditorPageTest, ToolbarInsertsWrapTheSelectionAsOneUndoStep) {
    const struct {
        const char* tool;
        QString after;
        int caret;
    } cases[] = {
        {"SpeedButtonAkord", "a [Ami] b", 6},
        {"SpeedButtonNavesti", "a <Label:Ami> b", 12},
        {"SpeedButtonTon", "a <$Ami$> b", 7},
        {"SpeedButtonBarva3", "a <Color3:Ami> b", 13},
        {"SpeedButtonRepetice", "a |: Ami :| b", 8},
        {"SpeedButtonNovaStrana", "a ---NewPage---Ami b", 18},
        {"SpeedButtonObrazkyAkordu", "a ---PictureChord--- b", 20},
    };
    // Each case selects "Ami" (2..5) in "a Ami b" and clicks one tool. It checks the text, the
    // caret and that focus returned to Memo1, then undoes with the toolbar's undo button.
    // PictureChord's caret 20 is 2 + 18, after its tag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        setText("a Ami b", 2, 5);
        click(c.tool);
        EXPECT_EQ(text(), c.after);
        EXPECT_EQ(caret(), c.caret);
        EXPECT_TRUE(page->Memo1->hasFocus());
        click("SpeedButtonKrokZpet");
        EXPECT_EQ(text(), "a Ami b");
        EXPECT_TRUE(selected().isEmpty());
    }
    EXPECT_TRUE(page->tool("SpeedButton10")->isEnabled());
    EXPECT_TRUE(page->tool("SpeedButton47")->isEnabled());
}

TEST_F(EditorPageTest, EditorKeys) {
    setText("x G y", 2, 3);
    // F3 wraps the selection in chord brackets and F2 in a label. Ctrl+A selects all, and Ctrl+S
    // reaches the host's store exactly once.
    QTest::keyClick(page->Memo1, Qt::Key_F3);
    EXPECT_EQ(text(), "x [G] y");
    EXPECT_EQ(caret(), 4);
    setText("x G y", 2, 3);
    QTest::keyClick(page->Memo1, Qt::Key_F2);
    EXPECT_EQ(text(), "x <Label:G> y");
    QTest::keyClick(page->Memo1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), text());
    QTest::keyClick(page->Memo1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(host.stores, 1);

    setText("[C]la", 0, 0);
    // Ctrl+F6 raises C to Db and reports to the host, and Ctrl+F5 lowers it back. Ctrl+Z then
    // undoes only the lowering.
    QTest::keyClick(page->Memo1, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(text(), "[Db]la");
    EXPECT_EQ(host.transposed, 1);
    QTest::keyClick(page->Memo1, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(text(), "[C]la");
    QTest::keyClick(page->Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "[Db]la"); // each transposition is one undo step
}

TEST_F(EditorPageTest, PlaceholdersWarnWhenAlreadyThere) {
    setText("a ", 2, 2);
    // The first click finds no <Capo> and shows nothing. The second finds one and shows the
    // notice, yet it still inserts, so the text ends with two tags; the same holds for the MP3 key
    // button.
    click("SpeedButtonKapodastr");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    click("SpeedButtonKapodastr");
    EXPECT_EQ(dialogs.lastText(), NM(100001307));
    EXPECT_EQ(text(), "a <Capo><Capo>");
    click("SpeedButtonToninaMP3");
    click("SpeedButtonToninaMP3");
    EXPECT_EQ(dialogs.lastText(), NM(100001308));
    EXPECT_EQ(text(), "a <Capo><Capo><OriginalMP3Key><OriginalMP3Key>");
}

TEST_F(EditorPageTest, LineWindowInsertsTheChosenLength) {
    const struct {
        QString typed;
        int length;
    } cases[] = {{"5", 5}, {"", 30}, {"200", 200}};
    for (const auto& c : cases) {
        setText("ab", 0, 1);
        // The handler is set up before the click because the click only returns once the modal
        // window has closed. The typed length replaces the selected "a", and an empty entry gives
        // 30.
        onNextModal([&](QWidget* modal) {
            auto* window = qobject_cast<TForm10*>(modal);
            ASSERT_TRUE(window);
            EXPECT_EQ(window->focusWidget(), window->Edit1);
            window->Edit1->setText(c.typed);
            QTest::keyClick(window->Edit1, Qt::Key_Return);
        });
        click("SpeedButtonLinka");
        EXPECT_EQ(text(), QString(c.length, u'_') + "b");
        EXPECT_EQ(caret(), c.length);
    }
    // Escape cancels the window, so the text keeps the 200-character line from the last case.
    onNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    click("SpeedButtonLinka");
    EXPECT_EQ(text(), QString(200, u'_') + "b");
}

TEST_F(EditorPageTest, TimeAndRhythmAtTheCaret) {
    setText("one two", 0, 3);
    onNextModal([](QWidget* modal) {
        auto* window = qobject_cast<TForm28*>(modal);
        ASSERT_TRUE(window);
        // Only the numerator is set, so the time part is dropped. RadioButton[2] is the choice
        // that gives the Note1 form seen in the inserted text.
        window->ComboBox1->setCurrentText("3");
        window->ComboBox3->setCurrentIndex(window->ComboBox3->findText("Polka"));
        window->RadioButton[2]->setChecked(true);
        window->Button1->click();
    });
    click("SpeedButtonTakt");
    // Only the numerator: the rhythm alone; the selection was collapsed, nothing replaced.
    const QString inserted = "<Note1:" + NM(100001343) + ": Polka>";
    EXPECT_EQ(text(), "one" + inserted + " two");
    // The caret lands right after the inserted text.
    EXPECT_EQ(caret(), 3 + inserted.size());
}

TEST_F(EditorPageTest, ColourLegendByAnswer) {
    const struct {
        MsgResult answer;
        QString added;
    } cases[] = {
        {MsgResult::Yes, "\n<Color1:---ColorName1---> <Color2:---ColorName2---> "
                         "<Color3:---ColorName3---> <Color4:---ColorName4--->"},
        {MsgResult::Retry, "\n<Color1:---ColorName1--->\n<Color2:---ColorName2--->\n"
                           "<Color3:---ColorName3--->\n<Color4:---ColorName4--->"},
        {MsgResult::Cancel, ""},
    };
    for (const auto& c : cases) {
        setText("verse", 1, 2);
        // The queued answer picks the legend's layout: Yes puts it on one line, Retry gives one
        // line per colour, and Cancel adds nothing. In every case the selection start stays at 1.
        dialogs.answers.enqueue(c.answer);
        click("SpeedButtonLegenda");
        EXPECT_EQ(text(), "verse" + c.added);
        EXPECT_EQ(page->Memo1->textCursor().selectionStart(), 1);
        EXPECT_EQ(dialogs.shown.last().caption, NM(100001354));
        // The question must offer Retry, since Retry is the answer that gives the line-per-colour
        // form.
        EXPECT_TRUE(dialogs.shown.last().request.buttons.testFlag(MsgButton::Retry));
    }
}

TEST_F(EditorPageTest, ChordRemovalAndBracketingWorkOnTheSelection) {
    setText("[C]a [G]b [Ami]c", 4, 16);
    // No keeps the chords. Yes then removes only the marks inside the selection 4..16, so [C]
    // before it stays, and one toolbar undo restores both.
    dialogs.answers.enqueue(MsgResult::No);
    click("SpeedButtonOdstranitAkordy");
    EXPECT_EQ(text(), "[C]a [G]b [Ami]c");
    dialogs.answers.enqueue(MsgResult::Yes);
    click("SpeedButtonOdstranitAkordy");
    EXPECT_EQ(text(), "[C]a b c");
    click("SpeedButtonKrokZpet");
    EXPECT_EQ(text(), "[C]a [G]b [Ami]c");

    // Bracketing needs the chord bank. With the bank available, a Yes brackets the known chord
    // names in the selection. Without it, the tool is disabled.
    page->setChordBankAvailable(true);
    setText("la G la Ami", 0, 11);
    dialogs.answers.enqueue(MsgResult::Yes);
    click("SpeedButtonZavorky");
    EXPECT_EQ(text(), "la [G] la [Ami]");
    page->setChordBankAvailable(false);
    EXPECT_FALSE(page->tool("SpeedButtonZavorky")->isEnabled());
}

TEST_F(EditorPageTest, LoadingATextFile) {
    QDir().mkpath(folder.path("TXT"));
    const QString path = folder.path("TXT", "song.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte-order mark and uses CRLF line ends; the loaded text must
    // have neither.
    file.write("\xEF\xBB\xBF\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\r\n[C]x");
    file.close();

    // A non-empty editor asks first; No leaves it as it was and opens no file dialog.
    setText("old", 0, 0);
    dialogs.answers.enqueue(MsgResult::No);
    click("SpeedButtonNacistTXT");
    EXPECT_EQ(text(), "old");
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());

    dialogs.answers.enqueue(MsgResult::Yes);
    dialogs.fileNames.enqueue(path);
    click("SpeedButtonNacistTXT");
    EXPECT_EQ(text(), QString::fromUtf8("žluťoučký\n[C]x"));
    // The file dialog must be asked with this filter.
    EXPECT_EQ(dialogs.fileRequests.last().filter, "TXT|*.txt");
    // Loading replaces the text as one undoable step, so a single undo brings back "old".
    page->Memo1->undo();
    EXPECT_EQ(text(), "old");
}

TEST_F(EditorPageTest, VariablesMenuAndQuickWords) {
    // Variable 12 gets a 40-character text so the test can see that the menu entry shows only the
    // first 30.
    host.look.setText(LookKeys::variable(12), QString(40, u'v'));
    host.look.setText("AutoSlovo1", "Refrén dlouhý");
    host.look.setText("AutoSlovo2", "");
    page->NastavPopiskyPromenne(host.look);
    page->showQuickWords(host.look);
    const QList<QAction*> items = page->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 15);
    // Items 0 and 11 are variables 1 and 12. An unset variable shows its label with nothing after
    // the dash.
    EXPECT_EQ(items[11]->text(), NM(100001591) + " 12 - " + QString(30, u'v'));
    EXPECT_EQ(items[0]->text(), NM(100001591) + " 1 - ");
    // A quick word's button shows its first 9 characters and the tooltip the whole word. An empty
    // word shows a fixed caption instead.
    EXPECT_EQ(page->SpeedButtonSlovo[0]->text(), QString::fromUtf8("Refrén dl"));
    EXPECT_EQ(page->SpeedButtonSlovo[0]->toolTip(), NM(100001484) + ": " + "Refrén dlouhý");
    EXPECT_EQ(page->SpeedButtonSlovo[1]->text(), NM(100001483));

    setText("ab", 1, 1);
    // The menu item inserts $VAR12 at caret 1, and the word button then inserts at the caret where
    // that left off.
    items[11]->trigger();
    EXPECT_EQ(text(), "a$VAR12b");
    page->SpeedButtonSlovo[0]->click();
    EXPECT_EQ(text(), QString::fromUtf8("a$VAR12Refrén dlouhýb"));
    page->SpeedButtonSlovo[1]->click(); // an empty word writes nothing
    EXPECT_EQ(text(), QString::fromUtf8("a$VAR12Refrén dlouhýb"));
}

TEST_F(EditorPageTest, SearchHitsSelectTheirChords) {
    setText("[C]Hello [G]wor[Ami]ld", 0, 0);
    // With true, the hit is selected together with the chord mark inside it. With false, nothing
    // is selected and the caret stays at 0.
    page->showSearchHit("world", true);
    EXPECT_EQ(selected(), "wor[Ami]ld");
    page->showSearchHit("world", false);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(caret(), 0);
}

TEST_F(EditorPageTest, LeavingTheEditorIsAnExitButADialogIsNot) {
    QLineEdit other(page.get());
    other.show();
    int exits = 0;
    QObject::connect(page.get(), &EditorPage::exited, [&] { ++exits; });
    page->activateWindow();
    page->Memo1->setFocus();
    // The line window opened from the toolbar takes focus while it is modal. It must not count as
    // leaving the editor, so exits stays 0 once the page is active again.
    onNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    click("SpeedButtonLinka");
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    ASSERT_TRUE(page->Memo1->hasFocus());
    EXPECT_EQ(exits, 0);
    // Only moving focus to another widget of the page is reported as an exit.
    other.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1);
}

TEST_F(EditorPageTest, WindowsInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        // Each language rebuilds the page, and each window's screenshot is saved under the
        // language's name as a prefix.
        useLanguage(language);
        const QString prefix = QString::fromLatin1(language).toLower();
        page->Memo1->setPlainText("<Label:1.>\n[C]Hello [G]world\n<Note1:slowly>");
        page->showQuickWords(host.look);
        saveScreenshot(page.get(), prefix + "-EditorPage");
        TForm10 line;
        EXPECT_EQ(line.windowTitle(), NM(100000417));
        saveScreenshot(&line, prefix + "-TForm10");
        TForm28 time;
        EXPECT_EQ(time.windowTitle(), NM(100050030));
        EXPECT_EQ(time.ComboBox3->itemText(1), NM(100050040));
        saveScreenshot(&time, prefix + "-TForm28");
        TForm37 tags;
        EXPECT_EQ(tags.windowTitle(), NM(100001565));
        // The tag list window's picture must be loaded, which its height above 300 shows.
        EXPECT_GT(tags.Image1->pixmap().height(), 300);
        saveScreenshot(&tags, prefix + "-TForm37");
        // Every toolbar button needs a tooltip in both languages.
        for (QToolButton* b : page->tools())
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
}

TEST_F(EditorPageTest, LoadedTextFileTakesAChordSheetsChordsInline) {
    const struct {
        QByteArray file;
        QString loaded;
    } cases[] = {
        // Chords over lyrics become inline chords at their columns.
        {"Am      C\r\nPod hv\xC4\x9bzdami\r\n", "[Am]Pod hvěz[C]dami\n"},
        // A text that is no chord sheet is loaded as it is, "R:" and "1." included.
        {"1. Pod hv\xC4\x9bzdami\r\nR: [C]la la\r\n", "1. Pod hvězdami\nR: [C]la la\n"},
        // Chords alone, without lyrics below them, are no sheet either.
        {"Am C\r\n\r\nText\r\n", "Am C\n\nText\n"},
    };
    ASSERT_TRUE(QDir().mkpath(folder.path("TXT")));
    // Each case writes the same path anew and loads it into an empty editor. An empty editor asks
    // no question first, so only a file name is queued.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded.toStdString());
        const QString path = folder.path("TXT", "song.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        setText(QString(), 0, 0);
        dialogs.fileNames.enqueue(path);
        click("SpeedButtonNacistTXT");
        EXPECT_EQ(text(), c.loaded);
    }
}
