#include "print/ui/PreviewPrinting.h"

#include "platform/Dialogs.h"
#include "print/PrintJob.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PrintPreviewWindow.h"
#include "settings/LanguageTable.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace PreviewPrinting {

namespace {

constexpr int WindowTitle = 100000532;
constexpr int NoPages = 100000529;

// "Tisk stránky n z c (%p done)..." while the pages go to the printer.
void showProgress(TForm11& window, int done, int total) {
    const int percent = total > 0 ? done * 100 / total : 100;
    window.StatusBar1->setText(NM(PrintTexts::PrintingPage) +
                               QString::asprintf(" %d z %d (%%%d done)...", done, total, percent));
    QApplication::processEvents();
}

} // namespace

void wire(TForm11& window, PrintJob& job, QToolButton& button, const QString& programFolder) {
    auto* printer = new PagePrinter(programFolder + QStringLiteral("/PRINT"), &window);
    button.setEnabled(true);
    QObject::connect(&button, &QToolButton::clicked, &window, [&window, &job, printer] {
        if (job.pages().isEmpty()) {
            Dialogs::instance().message(NM(WindowTitle), NM(NoPages), MsgType::Information);
            return;
        }
        const QString status = window.StatusBar1->text();
        printer->print(job.pages(), QStringLiteral("Zpevnik"), 1.0,
                       [&window](int done, int total) { showProgress(window, done, total); });
        window.StatusBar1->setText(status);
    });
}

} // namespace PreviewPrinting
