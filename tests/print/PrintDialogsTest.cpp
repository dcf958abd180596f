// The real print and page-setup dialogs behind the dialog seam: the page-setup dialog opens on
// the given page and gives it back when confirmed; the print dialog offers the page range and
// prints nothing when cancelled. Both are saved as pictures in Czech and English.
#include "platform/ui/QtDialogs.h"
#include "settings/QtTranslations.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `open` (which shows a modal dialog) and hands the dialog to `answer` once it is up;
// after 5 s any dialog still up is rejected, so a test never hangs.
bool answerModal(const std::function<void()>& open, const std::function<void(QDialog&)>& answer) {
    bool seen = false;
    QElapsedTimer clock;
    clock.start();
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !seen) {
            seen = true;
            answer(*dialog);
        } else if (dialog && clock.elapsed() > 5000) {
            dialog->reject();
        }
    });
    probe.start();
    open();
    probe.stop();
    return seen;
}

class RealPrintDialogs : public ::testing::TestWithParam<const char*> {
protected:
    RealPrintDialogs() { QtTranslations::install(GetParam()); }
    ~RealPrintDialogs() override { QtTranslations::install(QString()); }
    QtDialogs dialogs;
};

} // namespace

TEST_P(RealPrintDialogs, PageSetupOpensOnTheGivenPageAndGivesItBack) {
    QPageLayout page(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(),
                     QPageLayout::Millimeter);
    page.setMode(QPageLayout::FullPageMode);
    page.setMargins(QMarginsF(20, 5, 12, 7));
    std::optional<QPageLayout> chosen;
    const bool seen =
        answerModal([&] { chosen = dialogs.pageSetup(page, "Nastavení stránky"); },
                    [&](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "Nastavení stránky");
                        saveScreenshot(&dialog, QString("page_setup_dialog_%1").arg(GetParam()));
                        dialog.accept();
                    });
    ASSERT_TRUE(seen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->pageSize().id(), QPageSize::A5);
    EXPECT_EQ(chosen->orientation(), QPageLayout::Landscape);
    const QMarginsF mm = chosen->margins(QPageLayout::Millimeter);
    EXPECT_NEAR(mm.left(), 20, 0.1);
    EXPECT_NEAR(mm.top(), 5, 0.1);
    EXPECT_NEAR(mm.right(), 12, 0.1);
    EXPECT_NEAR(mm.bottom(), 7, 0.1);

    // Cancelled: nothing chosen.
    answerModal([&] { chosen = dialogs.pageSetup(page, QString()); },
                [](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(chosen.has_value());
}

TEST_P(RealPrintDialogs, PrintDialogOffersThePageRangeAndCancelPrintsNothing) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath("lyravox-never-written.pdf"));
    bool printed = true;
    const bool seen = answerModal(
        [&] {
            printed = dialogs.print(printer, {"Tisk", 7});
        },
        [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            ASSERT_NE(print, nullptr);
            EXPECT_EQ(print->minPage(), 1);
            EXPECT_EQ(print->maxPage(), 7);
            EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintPageRange));
            saveScreenshot(&dialog, QString("print_dialog_%1").arg(GetParam()));
            dialog.reject();
        });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

INSTANTIATE_TEST_SUITE_P(Languages, RealPrintDialogs, ::testing::Values("Czech", "English"));
