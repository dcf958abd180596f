// The formatted-text window TForm31 and the print preview's text tool: the window's commands
// through its named controls, the text painted onto a page as one block or character by
// character (bottom or top alignment), read back from the page's PDF with pdftotext.
#include "PrintFixture.h"
#include "print/BookCollector.h"
#include "print/PageExport.h"
#include "print/PrintJob.h"
#include "print/PrintUnits.h"
#include "print/TextStamp.h"
#include "print/ui/FormattedTextWindow.h"
#include "print/ui/PageCanvas.h"
#include "print/ui/PreviewDrawBar.h"
#include "print/ui/PrintPreviewWindow.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The boxes of every word `word` on page 1: x, y, width, height in points.
QList<QRectF> wordBoxes(const QString& pdf, const QString& word) {
    const QString html = runTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const QRegularExpression box(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">" +
        QRegularExpression::escape(word) + "</word>");
    QList<QRectF> boxes;
    for (auto it = box.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const qreal x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        boxes.append({x, y, m.captured(3).toDouble() - x, m.captured(4).toDouble() - y});
    }
    return boxes;
}

// An empty A4 page in layout pixels.
Page blankPage() {
    const qreal dpi = PrintUnits::layoutDpi();
    Page page;
    page.size = QSize(21000, 29700);
    QPainter painter(&page.picture);
    painter.end();
    page.picture.setBoundingRect(QRect(0, 0, qRound(PrintUnits::hmmToPixels(21000, dpi)),
                                       qRound(PrintUnits::hmmToPixels(29700, dpi))));
    return page;
}

// "A" large and "b" small in one line, a space between them so the reader sees two words.
void bigAndSmall(QTextDocument& text) {
    QTextCursor cursor(&text);
    QTextCharFormat big;
    big.setFont(QFont("DejaVu Sans", 36));
    cursor.insertText("A ", big);
    QTextCharFormat small;
    small.setFont(QFont("DejaVu Sans", 10));
    cursor.insertText("b", small);
}

class FormattedText : public ::testing::Test {
protected:
    FormattedText() { QDir().mkpath(folder.path("PRINT")); }
    QString pdfOf(const Page& page, const QString& name) {
        const QString path = folder.path("PRINT", name);
        QString error;
        EXPECT_TRUE(PageExport::writeFile(path, PageExport::pdf({page}), &error))
            << error.toStdString();
        return path;
    }
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(FormattedText, BlockModePaintsTheTextWhereTheFieldLies) {
    EnglishTexts texts;
    QTextDocument text;
    text.setDefaultFont(QFont("DejaVu Sans", 14));
    text.setPlainText("Kilo Lima\nMike");
    const qreal dpi = PrintUnits::layoutDpi();
    const QList<QPointF> places{{100, 200}, {300, 500}};
    QList<QRectF> kilo;
    for (const QPointF& at : places) {
        Page page = blankPage();
        stampTextOnPage(page, text, at, TextStampMode::Picture);
        const QString pdf = pdfOf(page, QString("block%1.pdf").arg(kilo.size()));
        const auto boxes = wordBoxes(pdf, "Kilo");
        ASSERT_EQ(boxes.size(), 1);
        kilo.append(boxes[0]);
        EXPECT_EQ(wordBoxes(pdf, "Mike").size(), 1);
        // The second line under the first, at the left edge of the block.
        EXPECT_NEAR(wordBoxes(pdf, "Mike")[0].x(), boxes[0].x(), 0.5);
        EXPECT_GT(wordBoxes(pdf, "Mike")[0].y(), boxes[0].bottom() - 1);
    }
    // Moving the place moves the text by as many points.
    EXPECT_NEAR(kilo[1].x() - kilo[0].x(), 200 * 72 / dpi, 0.5);
    EXPECT_NEAR(kilo[1].y() - kilo[0].y(), 300 * 72 / dpi, 0.5);
    // 14 points on screen stay about 14 points on paper.
    EXPECT_NEAR(kilo[0].height(), 14 * 1.2, 4);
}

TEST_F(FormattedText, CharacterModesAlignOnTheBaseOrTheTop) {
    QTextDocument text;
    bigAndSmall(text);
    Page bottom = blankPage();
    stampTextOnPage(bottom, text, {100, 100}, TextStampMode::BottomAligned);
    Page top = blankPage();
    stampTextOnPage(top, text, {100, 100}, TextStampMode::TopAligned);
    const QString bottomPdf = pdfOf(bottom, "bottom.pdf");
    const QString topPdf = pdfOf(top, "top.pdf");
    const QRectF bigBottom = wordBoxes(bottomPdf, "A").value(0);
    const QRectF smallBottom = wordBoxes(bottomPdf, "b").value(0);
    const QRectF bigTop = wordBoxes(topPdf, "A").value(0);
    const QRectF smallTop = wordBoxes(topPdf, "b").value(0);
    ASSERT_FALSE(bigBottom.isEmpty() || smallBottom.isEmpty() || bigTop.isEmpty() ||
                 smallTop.isEmpty());
    // Bottom: both stand on one base line; the boxes end within the descent of the large font.
    EXPECT_NEAR(smallBottom.bottom(), bigBottom.bottom(), 36 * 0.25);
    EXPECT_GT(smallBottom.top(), bigBottom.top() + 15);
    // Top: both start at the line's top; the small one ends far above the large one.
    EXPECT_NEAR(smallTop.top(), bigTop.top(), 1.5);
    EXPECT_LT(smallTop.bottom(), bigTop.bottom() - 15);
    // The large character moves only by the difference between its ascent and three quarters
    // of its height; the small one keeps its column.
    EXPECT_NEAR(bigTop.top(), bigBottom.top(), 36 * 0.1);
    EXPECT_NEAR(smallTop.x(), smallBottom.x(), 0.5);
}

TEST_F(FormattedText, WindowCommandsInBothLanguages) {
    for (const char* language : {"ENGLISH", "CZECH"}) {
        SCOPED_TRACE(language);
        auto table =
            installBuiltInLanguage(language);
        TForm31 form;
        form.show();
        EXPECT_EQ(form.mode(), TextStampMode::BottomAligned);
        QTest::keyClicks(form.RxRichEdit1, "Hello");
        form.RxRichEdit1->selectAll();
        dialogs.fonts.enqueue(QFont("DejaVu Serif", 20));
        form.BitBtn2->click();
        const QTextCharFormat format = form.RxRichEdit1->textCursor().charFormat();
        EXPECT_EQ(format.font().family(), "DejaVu Serif");
        EXPECT_EQ(format.font().pointSize(), 20);
        form.RadioButton5->click();
        EXPECT_EQ(form.RxRichEdit1->alignment(), Qt::AlignHCenter);
        form.RadioButton4->click();
        EXPECT_EQ(form.RxRichEdit1->alignment(), Qt::AlignRight);
        form.RadioButton6->click();
        EXPECT_EQ(form.mode(), TextStampMode::Picture);
        form.RadioButton2->click();
        EXPECT_EQ(form.mode(), TextStampMode::TopAligned);
        form.TrackBar1->setValue(60);
        EXPECT_NEAR(form.windowOpacity(), 0.6, 0.01);
        const QPoint before = form.pos();
        QTest::keyClick(form.RxRichEdit1, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(form.RxRichEdit1, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(form.RxRichEdit1, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(form.pos(), before + QPoint(1, 2));
        EXPECT_EQ(form.RxRichEdit1->toPlainText(), "Hello"); // the arrows did not edit
        form.TrackBar1->setValue(100);
        saveScreenshot(&form, QString("formatted_text_%1").arg(QString(language).toLower()));
        form.BitBtn4->click();
        EXPECT_TRUE(form.RxRichEdit1->document()->isEmpty());
    }
}

TEST_F(FormattedText, TextToolPaintsTheWindowTextOnThePage) {
    EnglishTexts texts;
    PrintJob job;
    loadBookJob(job, {songRecord(1, "Alpha", verse(4))});
    job.layout.paper = QColor(250, 240, 200); // the field shows the book's paper colour
    TForm11 window(job, folder.root());
    window.resize(1400, 900);
    window.show();
    window.button("DrawMode")->click();
    window.DrawBar->ComboBoxNastroj->setCurrentIndex(int(DrawingTool::Text));
    const auto stroke = [&] {
        QTest::mousePress(window.pageLabel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
        QTest::mouseRelease(window.pageLabel, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 300));
    };
    // Closed without OK: no step, the page as it was.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(window.FormattedText->RxRichEdit1->palette().color(QPalette::Base),
                  QColor(250, 240, 200));
        QTest::keyClicks(window.FormattedText->RxRichEdit1, "Zebra");
        window.FormattedText->BitBtn3->click();
    });
    stroke();
    EXPECT_EQ(window.drawingSteps(), 0);

    // "Vložit": one step, the kept text painted at the field's place on the page.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(window.FormattedText->RxRichEdit1->toPlainText(), "Zebra");
        QTextCursor cursor(window.FormattedText->RxRichEdit1->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFont(QFont("DejaVu Serif", 24));
        cursor.insertText(" Yak", red);
        window.FormattedText->RadioButton6->click();
        window.FormattedText->BitBtn1->click();
    });
    stroke();
    EXPECT_EQ(window.drawingSteps(), 1);
    saveScreenshot(&window, "text_tool_english");
    const QString path = folder.path("PRINT", "tool.pdf");
    QString error;
    ASSERT_TRUE(PageExport::writeFile(path, PageExport::pdf(job.pages()), &error));
    const auto boxes = wordBoxes(path, "Zebra");
    ASSERT_EQ(boxes.size(), 1);
    // The window opened with its field at the click (200, 300 canvas pixels at zoom 100).
    const qreal points = 72 / PrintUnits::layoutDpi();
    EXPECT_NEAR(boxes[0].x(), 200 * points, 8);
    // The tallest word of the line starts at the line's top.
    const auto yak = wordBoxes(path, "Yak");
    ASSERT_EQ(yak.size(), 1);
    EXPECT_NEAR(yak[0].y(), 300 * points, 8);
    EXPECT_GT(yak[0].height(), boxes[0].height() * 1.5);
}
