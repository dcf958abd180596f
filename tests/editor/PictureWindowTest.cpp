// The picture window TForm8 and the editor's two picture commands, driven as a user drives
// them: buttons, a mouse drag over the picture, the dialogs answered through the scripted seam.
#include "editor/ui/PictureWindow.h"

#include "editor/EditorHost.h"
#include "editor/PictureEdits.h"
#include "editor/ui/EditorPage.h"
#include "editor/ui/EditorPictures.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each override does nothing or returns an empty value; look is a member so that editorLook
// returns a reference that lives as long as the host.
class NoHost final : public EditorHost {
public:
    void UlozeniMemoDoDatabaze() override {}
    const ChordNameSource* chordNameSource() const override { return nullptr; }
    const Look& editorLook() const override { return look; }
    TranspositionSettings editorTranspositionSettings() const override { return {}; }
    void editorTransposed() override {}
    Look look;
};

// A picture whose left half is red and right half blue, top rows green.
QImage sample(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

class PictureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = installBuiltInLanguage("Czech");
        ASSERT_TRUE(table);
        // IMAGE/band is inside the program folder and holds a 40 × 30 photo. The 1200 × 800
        // wide.jpg lies outside it, so tests can tell pictures inside IMAGE from pictures
        // elsewhere.
        QDir().mkpath(folder.path("IMAGE/band"));
        QDir().mkpath(elsewhere.filePath("photos"));
        ASSERT_TRUE(sample(1200, 800).save(elsewhere.filePath("photos/wide.jpg"), "JPEG"));
        ASSERT_TRUE(sample(40, 30).save(folder.path("IMAGE/band", "photo.jpg"), "JPEG"));
    }
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The midpoint move between press and release makes the area receive a drag, not just a click.
    void drag(PictureArea* area, QPoint from, QPoint to) {
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, (from + to) / 2);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    }
    // The two spin boxes read as width × height, so they compare with a picture size.
    QSize fields(const TForm8& w) const { return {w.SpinEdit1->value(), w.SpinEdit2->value()}; }

    TempProgramFolder folder;
    QTemporaryDir elsewhere;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
};

} // namespace

TEST_F(PictureWindowTest, OpenTurnGreyCropResizeAndSave) {
    // After reset, with no picture, both size fields hold 600.
    TForm8 w(folder.root());
    w.reset();
    w.show();
    EXPECT_EQ(fields(w), QSize(600, 600));
    // Nothing to edit yet.
    const QList<QAbstractButton*> edits{w.SpeedButton1, w.SpeedButton4, w.SpeedButton5,
                                        w.SpeedButton8, w.BitBtn1};
    // Each editing button and the save button show the same message 100000366 while there is no
    // picture.
    for (QAbstractButton* b : edits) {
        click(b);
        EXPECT_EQ(dialogs.lastText(), NM(100000366));
    }
    dialogs.shown.clear();

    // The queued name answers the open dialog, which starts in IMAGE with a JPEG filter; the
    // picture arrives reduced to 600 × 400 and the fields follow it.
    dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
    click(w.SpeedButton9);
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("IMAGE"));
    EXPECT_EQ(dialogs.fileRequests.last().filter, "JPEG Image File (*.jpg)|*.jpg");
    EXPECT_EQ(w.picture().size(), QSize(600, 400));
    EXPECT_EQ(fields(w), QSize(600, 400));
    EXPECT_EQ(w.source(), TForm8::Source::File);

    // The red left half becomes the top after the clockwise turn. JPEG blurs colours, so channels
    // are checked against 200 rather than for exact values.
    click(w.SpeedButton1); // "Rotace -90": a quarter turn clockwise, red comes on top
    EXPECT_EQ(w.picture().size(), QSize(400, 600));
    EXPECT_EQ(fields(w), QSize(400, 600));
    EXPECT_GT(qRed(w.picture().pixel(200, 100)), 200);
    EXPECT_GT(qBlue(w.picture().pixel(200, 500)), 200);
    click(w.SpeedButton3); // half turn: blue on top
    EXPECT_GT(qBlue(w.picture().pixel(200, 100)), 200);

    const QImage before = w.picture();
    // The grey check uses PictureEdits::greyOf on a sparse grid, so the window must use that exact
    // conversion.
    click(w.SpeedButton4);
    for (int y = 0; y < before.height(); y += 37)
        for (int x = 0; x < before.width(); x += 29) {
            const int g = PictureEdits::greyOf(before.pixel(x, y));
            ASSERT_EQ(w.picture().pixel(x, y), qRgb(g, g, g));
        }

    // An empty selection, then a drag from lower right to upper left, past the picture.
    click(w.SpeedButton5);
    EXPECT_EQ(dialogs.lastText(), NM(100000367));
    const QImage grey = w.picture();
    // The test relies on area coordinates matching picture pixels: in the 400 × 600 picture, (300,
    // 500)–(590, 590) is ordered and clipped at x 400, giving 100 × 90.
    drag(w.Image1, QPoint(590, 590), QPoint(300, 500));
    click(w.SpeedButton5);
    ASSERT_EQ(w.picture().size(), QSize(100, 90)); // x 300..400, y 500..590
    EXPECT_EQ(fields(w), QSize(100, 90));
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(w.picture().pixel(x, y), grey.pixel(300 + x, 500 + y));

    // Growing asks first; "No" keeps the picture.
    w.SpinEdit1->setValue(200);
    dialogs.answers.enqueue(MsgResult::No);
    click(w.SpeedButton8);
    EXPECT_EQ(dialogs.lastText(), NM(100000371));
    EXPECT_EQ(w.picture().size(), QSize(100, 90));
    // Leaving the width field keeps the proportion; shrinking asks nothing.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.SpinEdit1->setFocus();
    w.SpinEdit1->selectAll();
    QTest::keyClicks(w.SpinEdit1, "50");
    QTest::keyClick(w.SpinEdit1, Qt::Key_Tab);
    EXPECT_EQ(fields(w), QSize(50, 45));
    // Shrinking to 50 × 45 must add no dialog.
    const int questions = int(dialogs.shown.size());
    click(w.SpeedButton8);
    EXPECT_EQ(dialogs.shown.size(), questions);
    EXPECT_EQ(w.picture().size(), QSize(50, 45));

    // Saving: cancelled, outside IMAGE, onto a folder, then into a sub-folder of IMAGE.
    click(w.BitBtn1);
    EXPECT_EQ(dialogs.lastText(), NM(100000368));
    dialogs.fileNames.enqueue(elsewhere.filePath("photos/out.jpg"));
    click(w.BitBtn1);
    // A path outside IMAGE is refused with 100001294 and nothing is written there.
    EXPECT_EQ(dialogs.lastText(), NM(100001294) + " IMAGE.");
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("photos/out.jpg")));
    // A folder named taken.jpg makes the write fail. The message begins with 100000368 and the
    // IMAGE path, and the window stays open with its picture.
    QDir().mkpath(folder.path("IMAGE", "taken.jpg"));
    dialogs.fileNames.enqueue(folder.path("IMAGE", "taken.jpg"));
    click(w.BitBtn1);
    EXPECT_TRUE(dialogs.lastText().startsWith(NM(100000368) + " " + folder.path("IMAGE")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.picture().size(), QSize(50, 45));

    // A save inside IMAGE accepts the window. The tag path is relative to IMAGE with a backslash,
    // and the picture and its source are cleared.
    dialogs.fileNames.enqueue(folder.path("IMAGE", "band/new.jpg"));
    click(w.BitBtn1);
    EXPECT_TRUE(dialogs.fileRequests.last().overwritePrompt);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.savedTagPath(), "band\\new.jpg");
    EXPECT_TRUE(w.picture().isNull());
    EXPECT_EQ(w.source(), TForm8::Source::None);
    const QImage saved(folder.path("IMAGE", "band/new.jpg"), "JPEG");
    EXPECT_EQ(saved.size(), QSize(50, 45));
}

TEST_F(PictureWindowTest, PastingAndReloading) {
    TForm8 w(folder.root());
    w.reset();
    // The clipboard holds only text, so pasting shows 100000369 and leaves no picture.
    auto* text = new QMimeData;
    text->setText("not a picture");
    QApplication::clipboard()->setMimeData(text);
    click(w.SpeedButton10);
    EXPECT_EQ(dialogs.lastText(), NM(100000369));
    EXPECT_TRUE(w.picture().isNull());

    // A large picture is reduced in its proportion; without the tick it is squeezed.
    QApplication::clipboard()->setImage(sample(1000, 500));
    click(w.SpeedButton10);
    EXPECT_EQ(w.source(), TForm8::Source::Clipboard);
    EXPECT_EQ(w.picture().size(), QSize(600, 300));
    click(w.SpeedButton4);
    click(w.SpeedButton6); // reload: the clipboard's colours again
    EXPECT_GT(qRed(w.picture().pixel(10, 10)), 200);
    // Without the tick, 1000 × 700 becomes 600 × 600.
    w.CheckBox1->setChecked(false);
    QApplication::clipboard()->setImage(sample(1000, 700));
    click(w.SpeedButton10);
    EXPECT_EQ(w.picture().size(), QSize(600, 600));

    // A file that vanished since it was opened.
    dialogs.fileNames.enqueue(folder.path("IMAGE", "band/photo.jpg"));
    // The 40 × 30 picture is within 600 × 600 and keeps its size; reloading it after removal shows
    // 100000370.
    click(w.SpeedButton9);
    EXPECT_EQ(w.picture().size(), QSize(40, 30));
    ASSERT_TRUE(QFile::remove(folder.path("IMAGE", "band/photo.jpg")));
    click(w.SpeedButton6);
    EXPECT_EQ(dialogs.lastText(), NM(100000370));
    // Storno empties the picture.
    w.show();
    click(w.Button1);
    EXPECT_TRUE(w.picture().isNull());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(PictureWindowTest, EditorCommandsWriteTags) {
    NoHost host;
    EditorPage page(host);
    page.show();
    page.Memo1->setPlainText("ab");
    auto caretAt = [&](int n) {
        QTextCursor c = page.Memo1->textCursor();
        c.setPosition(n);
        page.Memo1->setTextCursor(c);
    };

    // "Vložit obrázek": the window, a picture saved into IMAGE/band, its tag at the caret.
    caretAt(1);
    // The click below does not return until the window closes, so the window is driven from a
    // zero-delay timer that runs inside its event loop.
    QTimer::singleShot(0, [&] {
        TForm8* w = page.pictures()->window();
        ASSERT_TRUE(w->isVisible());
        dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
        w->SpeedButton9->click();
        dialogs.fileNames.enqueue(folder.path("IMAGE", "band/saved.jpg"));
        w->BitBtn1->click();
    });
    page.tool("SpeedButton10")->click();
    // The tag goes in at caret position 1, between "a" and "b".
    EXPECT_EQ(page.Memo1->toPlainText(), "a<Picture:band\\saved.jpg>b");
    EXPECT_EQ(QImage(folder.path("IMAGE", "band/saved.jpg")).size(), QSize(600, 400));
    // Opened again, the window starts empty; Storno inserts nothing.
    QTimer::singleShot(0, [&] {
        TForm8* w = page.pictures()->window();
        EXPECT_TRUE(w->picture().isNull());
        EXPECT_EQ(w->SpinEdit1->value(), 600);
        w->Button1->click();
    });
    page.tool("SpeedButton10")->click();
    EXPECT_EQ(page.Memo1->toPlainText(), "a<Picture:band\\saved.jpg>b");

    // "Vložit obrázek bez editačního okna": a file inside IMAGE, the caret before ">".
    page.Memo1->setPlainText("");
    // A file already inside IMAGE is tagged without copying. The caret ends at 23, the length of
    // "<Picture:band\photo.jpg", just before ">".
    dialogs.fileNames.enqueue(folder.path("IMAGE", "band/photo.jpg"));
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(page.Memo1->toPlainText(), "<Picture:band\\photo.jpg>");
    EXPECT_EQ(page.Memo1->textCursor().position(), 23);
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("IMAGE"));
    EXPECT_EQ(dialogs.fileRequests.last().caption, NM(100050060));

    // A file elsewhere: "No" refuses; "Yes" copies it under its own name; a second time the
    // name is taken.
    page.Memo1->setPlainText("");
    // For a file outside IMAGE a question with caption 100000014 comes first; "No" then shows the
    // refusal alone and inserts nothing.
    dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
    dialogs.answers.enqueue(MsgResult::No);
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].caption, NM(100000014));
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].text,
              NM(100001294) + " IMAGE. " + NM(100001701));
    EXPECT_EQ(dialogs.lastText(), NM(100001294) + " IMAGE.");
    EXPECT_EQ(page.Memo1->toPlainText(), "");
    // The dialog starts in the folder of the last inserted picture; a refused pick does not change
    // it, as the next two requests show.
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("IMAGE/band"));

    dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
    dialogs.answers.enqueue(MsgResult::Yes);
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(page.Memo1->toPlainText(), "<Picture:wide.jpg>");
    QFile copy(folder.path("IMAGE", "wide.jpg")), original(elsewhere.filePath("photos/wide.jpg"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_EQ(dialogs.fileRequests.last().directory, folder.path("IMAGE/band"));

    // wide.jpg already lies in IMAGE from the copy before, so the copy is refused with 100001702
    // and the text stays.
    dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
    dialogs.answers.enqueue(MsgResult::Yes);
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(dialogs.lastText(), NM(100001702));
    EXPECT_EQ(page.Memo1->toPlainText(), "<Picture:wide.jpg>");
    EXPECT_EQ(dialogs.fileRequests.last().directory, elsewhere.filePath("photos"));

    // A name that cannot stand in a tag is refused, also when it lies inside IMAGE.
    ASSERT_TRUE(QFile::copy(folder.path("IMAGE", "wide.jpg"), folder.path("IMAGE", "a>b.jpg")));
    dialogs.fileNames.enqueue(folder.path("IMAGE", "a>b.jpg"));
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(dialogs.lastText(), NM(100050061) + " " + folder.path("IMAGE", "a>b.jpg"));
    EXPECT_EQ(page.Memo1->toPlainText(), "<Picture:wide.jpg>");
    // Cancelling the file dialog does nothing.
    const int shown = int(dialogs.shown.size());
    page.tool("SpeedButton47")->click();
    EXPECT_EQ(dialogs.shown.size(), shown);
}

TEST_F(PictureWindowTest, WindowInBothLanguages) {
    for (const char* language : {"Czech", "English"}) {
        // The old table is released before the next language is installed, and each pass builds a
        // new window so its texts come from that language.
        table.reset();
        table = installBuiltInLanguage(language);
        TForm8 w(folder.root());
        w.reset();
        EXPECT_EQ(w.windowTitle(), NM(100000419));
        EXPECT_EQ(w.SpeedButton1->text(), NM(100000355));
        EXPECT_EQ(w.CheckBox1->text(), NM(100000360));
        EXPECT_EQ(w.Label3->text(), NM(100000363));
        EXPECT_EQ(w.BitBtn1->text(), NM(100000365));
        EXPECT_EQ(w.Button1->text(), NM(100000303));
        dialogs.fileNames.enqueue(elsewhere.filePath("photos/wide.jpg"));
        w.SpeedButton9->click();
        w.show();
        drag(w.Image1, QPoint(80, 60), QPoint(420, 330));
        // One screenshot per language is saved after an open picture and a drag selection.
        saveScreenshot(&w, QString::fromLatin1(language).toLower() + "-TForm8");
    }
}
