#pragma once
// How the text printouts are printed: the print dialog, then once per copy
// the printer's orientation and one print job per document.
//
// Each copy is printed as jobs of its own, so the printer's own copy count is
// kept at 1. When the printer writes a PDF file, every job of a printout gets
// a file of its own: the first the chosen name, the next ones the same name
// with "-2", "-3" ... before the extension, so that no job overwrites another.

#include "printdocument.h"
#include "printfont.h"

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <vector>

class QPrinter;
class QWidget;

// Sets the printer's page orientation: 0 portrait, 1 landscape (any other
// value is taken as portrait). Raises AppError "There is no default printer
// currently selected" when there is no printer at all, and "Operation not
// supported on selected printer" when the printer refuses the orientation.
void SetPrinterOrientation(QPrinter &printer, std::uint8_t orientation);

struct PrintDialogAnswer {
    bool accepted = false;
    int copies = 1;
};

// Tests answer the print dialog without a person: while answers are queued,
// the dialog is not shown and the next answer is taken instead.
namespace PrintDialogSeam {
void SetNextAnswer(PrintDialogAnswer answer);
bool HasPendingAnswer();
} // namespace PrintDialogSeam

// Shows the print dialog on the printer (printer choice and copies) unless an
// answer is queued.
PrintDialogAnswer AskPrintDialog(QPrinter &printer, QWidget *parent);

// Prints one document as one job: opened, the printer font given, the lines
// written (table pieces in the table font), closed. A job that fails is
// abandoned and the error raised again.
void PrintTextDocument(QPrinter &printer, const PrintDocument &document,
                       const PrintFont &normalFont, const PrintFont &tableFont);

// The print-job scheme of the text printouts: the print dialog; if it is
// confirmed with one copy or more, for each copy the orientation, then each
// document as a job of its own. An error ends the printout (the remaining
// documents and copies are not printed) and reaches the caller.
void RunTextPrintout(QPrinter &printer, QWidget *parent, std::uint8_t orientation,
                     const std::vector<PrintDocument> &documentsPerCopy,
                     const PrintFont &normalFont, const PrintFont &tableFont);

// The jobs that were printed to the end, for tests and diagnostics.
struct PrintedJob {
    QString printerName;
    QString outputFileName; // empty unless printed to a file
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copyCount = 1;      // the printer's own copy count for the job
};

namespace PrintJobLog {
// The jobs finished since the last call, oldest first; the log is emptied.
std::vector<PrintedJob> Take();
} // namespace PrintJobLog
