#pragma once
// The print preview window's printing: the print dialog, then all pages of the print job, the
// current page or the selected pages on the chosen printer, with the printing progress in the
// window's status bar.

#include <QList>
#include <QString>

class PagePrinter;
class PrintJob;
class TForm11;

class PreviewPrinting {
public:
    // The window keeps one printer while it lives, so the chosen printer and copies stay from
    // one print to the next; without a printer in the system the PDF printer proposes a file in
    // `programFolder`/PRINT.
    PreviewPrinting(TForm11& window, PrintJob& job, const QString& programFolder);

    // Prints the pages numbered in `pages` (0-based, in this order). With no pages in the job,
    // or an empty choice of pages, a message says so and nothing is printed.
    void print(const QList<int>& pages);
    void printAll();

private:
    void showProgress(int done, int total);

    TForm11& m_window;
    PrintJob& m_job;
    PagePrinter* m_printer; // the window's child
};
