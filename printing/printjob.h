#pragma once
// How the text printouts are printed: the print dialog, then once per copy
// the printer's orientation and one print job per document.
//
// Each copy is printed as jobs of its own, so the printer's own copy count is
// kept at 1. When the printer writes a PDF file, every job of a printout gets
// a file of its own: the first the chosen name (the print dialog asked before
// replacing it), the next ones the same name with "-2", "-3" ... before the
// extension. A later job's file is always a new one, created exclusively: a
// name that is taken is skipped, so no printout ever replaces a file.
//
// A job handed to the print system is checked there: a job that the queue
// refuses or aborts at once raises an error with the print system's reason.

#include "printdocument.h"
#include "printfont.h"

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

// Sets the printer's page orientation: 0 portrait, 1 landscape (any other
// value is taken as portrait). Raises AppError "There is no default printer
// currently selected" when there is no printer at all, and "Operation not
// supported on selected printer" when the printer refuses the orientation.
void SetPrinterOrientation(QPrinter &printer, std::uint8_t orientation);

struct PrintDialogAnswer {
    PrintDialogAnswer(bool accepted = false, int copies = 1, QString outputFileName = {})
        : accepted(accepted), copies(copies), outputFileName(std::move(outputFileName))
    {}
    bool accepted;
    int copies;
    // When not empty, the answer chooses printing to this PDF file.
    QString outputFileName;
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
void PrintTextDocument(QPrinter &printer, const PrintDocument &document, const PrintFont &normalFont,
                       const PrintFont &tableFont);

// The print-job scheme of the text printouts: the print dialog; if it is
// confirmed with one copy or more, for each copy the orientation, then each
// document as a job of its own. An error ends the printout (the remaining
// documents and copies are not printed) and reaches the caller.
void RunTextPrintout(QPrinter &printer, QWidget *parent, std::uint8_t orientation,
                     const std::vector<PrintDocument> &documentsPerCopy, const PrintFont &normalFont,
                     const PrintFont &tableFont);

// A printout that is one job and has no print dialog of its own (the graph):
// `printJob` prints it on the current printer. When that printer cannot print
// (no print queue and no output file), the print dialog is shown first and
// the job printed only when it is confirmed. A file chosen in an earlier
// print is never written over: the job then goes to the first free numbered
// name beside it. The printer gets its file name back afterwards.
void RunSingleJobPrintout(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &printJob);

// Creates a new, empty file for a job: the first of `fileName` numbered
// `number`, `number` + 1 ... (1 is the name itself, 2 gives "name-2.ext") that
// does not exist yet. Returns its name and sets `number` to the number used.
// When a file cannot be created for another reason than an existing name,
// the name is returned uncreated, so that the printer reports its own error;
// `created` tells the two apart.
QString CreateJobFile(const QString &fileName, int &number, bool *created = nullptr);

// The jobs that were printed to the end, for tests and diagnostics.
struct PrintedJob {
    QString printerName;
    QString outputFileName; // empty unless printed to a file
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copyCount = 1; // the printer's own copy count for the job
};

namespace PrintJobLog {
// The jobs finished since the last call, oldest first; the log is emptied.
std::vector<PrintedJob> Take();
} // namespace PrintJobLog
