#include "print/ui/PagePrinter.h"

#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "print/PageExport.h"
#include "print/PrintUnits.h"
#include "settings/LanguageTable.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

// The paper of a page as a printer knows it: a standard size where the page has one (so a
// printer feeds its own A4), turned for a page wider than high; no margins.
QPageLayout paperOf(const Page& page) {
    const QSizeF mm = QSizeF(page.size) / 100.0;
    const bool landscape = mm.width() > mm.height();
    const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// The pages to print, as 0-based numbers in printing order, each copy included.
QList<int> sheets(const QPrinter& printer, int pageCount) {
    int first = 0;
    int last = pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        if (printer.toPage() > 0)
            last = qMin(last, printer.toPage() - 1);
    }
    QList<int> order;
    for (int page = first; page <= last; ++page)
        order.append(page);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(order.begin(), order.end());
    // A printer that cannot make copies itself gets every copy sent.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QList<int> result;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            result += order;
    } else {
        for (int page : order)
            for (int c = 0; c < copies; ++c)
                result.append(page);
    }
    return result;
}

} // namespace

bool printPages(QPrinter& printer, const QList<Page>& pages, qreal scale,
                const PrintProgress& progress) {
    const QList<int> order = sheets(printer, int(pages.size()));
    if (order.isEmpty())
        return false;
    // Pages replay at the resolution they were recorded at: a printer resolution would scale
    // the recorded fonts a second time.
    printer.setFullPage(true);
    printer.setResolution(qRound(PrintUnits::layoutDpi()));
    printer.setPageLayout(paperOf(pages[order.first()]));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const Page& page = pages[order[i]];
        if (i > 0) {
            printer.setPageLayout(paperOf(page));
            printer.newPage();
        }
        PageExport::drawPage(painter, page, scale);
        if (progress)
            progress(int(i) + 1, int(order.size()));
    }
    return painter.end();
}

PagePrinter::PagePrinter(const QString& pdfFolder, QObject* parent)
    : QObject(parent), m_pdfFolder(pdfFolder) {}

PagePrinter::~PagePrinter() = default;

QPrinter& PagePrinter::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setCreator(QStringLiteral("Kobez Lyravox"));
        m_printer->setCopyCount(1);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            m_noPrinter = true;
            Logovani(QStringLiteral("No printer detected in system."));
            m_printer->setOutputFormat(QPrinter::PdfFormat);
        }
    }
    return *m_printer;
}

bool PagePrinter::print(const QList<Page>& pages, const QList<int>& subset, const QString& title,
                        qreal scale, const PrintProgress& progress) {
    QList<Page> chosen;
    for (int page : subset)
        if (page >= 0 && page < pages.size())
            chosen.append(pages[page]);
    return print(chosen, title, scale, progress);
}

bool PagePrinter::print(const QList<Page>& pages, const QString& title, qreal scale,
                        const PrintProgress& progress) {
    QPrinter& target = printer();
    target.setDocName(title);
    if (m_noPrinter && target.outputFormat() == QPrinter::PdfFormat) {
        // The PDF printer proposes a file named after the title (a song name may hold "/").
        QString name = title.isEmpty() ? NM(PrintTexts::JobFileName) : title;
        name.replace(QLatin1Char('/'), QLatin1Char('_'))
            .replace(QLatin1Char('\\'), QLatin1Char('_'));
        target.setOutputFileName(m_pdfFolder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    }
    PrintDialogRequest request;
    request.caption = NM(PrintTexts::Print);
    request.pageCount = int(pages.size());
    if (pages.isEmpty() || !Dialogs::instance().print(target, request))
        return false;
    if (printPages(target, pages, scale, progress))
        return true;
    const QString where = target.outputFormat() == QPrinter::PdfFormat
                              ? QDir::toNativeSeparators(target.outputFileName())
                              : target.printerName();
    Dialogs::instance().message(NM(PrintTexts::Print), NM(PrintTexts::PrintFailed) + " " + where,
                                MsgType::Error);
    return false;
}
