#pragma once
// The print preview window's "Tisk": the print dialog, then the pages of the print job on the
// chosen printer, with the printing progress in the window's status bar.

#include <QString>

class PrintJob;
class QToolButton;
class TForm11;

namespace PreviewPrinting {

// Connects `button` to printing the job's pages and enables it. The window keeps one printer
// while it lives, so the chosen printer and copies stay from one print to the next; without a
// printer in the system the PDF printer proposes a file in `programFolder`/PRINT.
void wire(TForm11& window, PrintJob& job, QToolButton& button, const QString& programFolder);

} // namespace PreviewPrinting
