#pragma once
// Printing a page list on a printer. The print dialog of the dialog seam chooses the printer,
// the copies and the page range; each page is replayed at the layout resolution on paper of its
// own size, scaled only by the print scale. Where the system has no printer, Qt's PDF printer
// takes its place and "No printer detected in system." goes to the log.

#include "print/Page.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

// After each printed sheet: sheets printed so far and the sheets of the whole print.
using PrintProgress = std::function<void(int done, int total)>;

// Prints the range the printer holds (all pages, or fromPage..toPage counted from 1), in the
// printer's page order, with as many copies as the printer does not make itself. False when
// the range holds no page or the printer cannot start; nothing is printed then.
bool printPages(QPrinter& printer, const QList<Page>& pages, qreal scale = 1.0,
                const PrintProgress& progress = {});

// The printer a window keeps, so the chosen printer and copies stay from one print to the next.
class PagePrinter : public QObject {
public:
    // `pdfFolder` is where the PDF printer proposes its file when the system has no printer.
    PagePrinter(const QString& pdfFolder, QObject* parent);
    ~PagePrinter() override;

    // The print dialog, then the pages. True when pages were printed; a printer that cannot
    // start is reported through the dialog seam.
    bool print(const QList<Page>& pages, const QString& title, qreal scale = 1.0,
               const PrintProgress& progress = {});

    // The same for the pages numbered in `subset` (0-based, in this order; numbers outside the
    // list are left out): the print dialog's page range counts within the subset.
    bool print(const QList<Page>& pages, const QList<int>& subset, const QString& title,
               qreal scale = 1.0, const PrintProgress& progress = {});

    // Created at the first print: the system's default printer, or the PDF printer.
    QPrinter& printer();

private:
    QString m_pdfFolder;
    bool m_noPrinter = false;
    std::unique_ptr<QPrinter> m_printer;
};

// The text numbers of printing.
namespace PrintTexts {
inline constexpr int Print = 100080016;
inline constexpr int PrintingPage = 100000521;
inline constexpr int PrintFailed = 100080201;
// Proposed file names (without extension), in the user's language: the song book (its PDF,
// RTF and print document), its contents and a saved print job.
inline constexpr int BookFileName = 100080166;
inline constexpr int ContentsFileName = 100080167;
inline constexpr int JobFileName = 100080168;
} // namespace PrintTexts
