/*
 * Prints pages of the print job through a PagePrinter that is a child of the preview window.
 * print() first checks that the job has pages and that some were chosen, then keeps the status bar
 * text. It hands the printer the job's pages, the chosen indices, the book title, the print zoom
 * and a progress callback, and puts the status text back once printing returns. The callback shows
 * the progress in the status bar and processes events so it is drawn during the print.
 */
#include "print/ui/PreviewPrinting.h"

#include "platform/Dialogs.h"
#include "print/PrintJob.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"

#include <QApplication>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int WindowTitle = 100000532;
constexpr int NoPages = 100000529;
constexpr int NoPagesSelected = 100080156;

} // namespace

PreviewPrinting::PreviewPrinting(TForm11& window, PrintJob& job, const QString& programFolder)
    : m_window(window), m_job(job),
      m_printer(new PagePrinter(programFolder + QStringLiteral("/PRINT"), &window)) {}

// "Tisk stránky n z c (%p done)..." while the pages go to the printer.
void PreviewPrinting::showProgress(int done, int total) {
    // A total of 0 gives 100 rather than a division by zero; 3 of 8 gives 37 by integer division.
    const int percent = total > 0 ? done * 100 / total : 100;
    m_window.StatusBar1->setText(
        NM(PrintTexts::PrintingPage) +
        QString::asprintf(" %d z %d (%%%d done)...", done, total, percent));
    // The printer calls back from inside print(), so without this the new status text would not be
    // painted until printing ends.
    QApplication::processEvents();
}

void PreviewPrinting::print(const QList<int>& pages) {
    if (m_job.pages().isEmpty()) {
        Dialogs::instance().message(NM(WindowTitle), NM(NoPages), MsgType::Information);
        return;
    }
    if (pages.isEmpty()) {
        Dialogs::instance().message(NM(WindowTitle), NM(NoPagesSelected), MsgType::Information);
        return;
    }
    // Kept so the window's usual page and zoom status comes back once the progress text has done
    // its work.
    const QString status = m_window.StatusBar1->text();
    // The spin box holds a percentage (20 to 400), so 150 becomes a factor of 1.5.
    m_printer->print(m_job.pages(), pages, NM(PrintTexts::BookFileName),
                     m_window.EditZoomTisku->value() / 100.0,
                     [this](int done, int total) { showProgress(done, total); });
    m_window.StatusBar1->setText(status);
}

void PreviewPrinting::printAll() {
    QList<int> all;
    for (int page = 0; page < int(m_job.pages().size()); ++page)
        all.append(page);
    print(all);
}
