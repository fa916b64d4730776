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
// A text printout of LongPrintoutPages pages or more (all copies together)
// is printed only when the person confirms it, and every text printout
// shows its progress page by page, with a Cancel button: cancelling stops
// the job being printed (nothing of it comes out) and the ones after it.
//
// A job handed to the print system is checked there: a job that the queue
// refuses or aborts at once raises an error with the print system's reason.
// A job to a PDF file is made in memory and replaces the file in one step
// (pdfjob.h): a full disk leaves any file that was there as it was.

#include "printing/printdocument.h"
#include "printing/printfont.h"
#include "printing/printquestions.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// A text printout this long asks before it is printed.
inline constexpr int LongPrintoutPages = 100;

// Raised to stop a printout the person has cancelled; runPrintout ends
// quietly on it.
struct PrintoutCancelled {};

// Sets the printer's page orientation: 0 portrait, 1 landscape (any other
// value is taken as portrait). Raises AppError "There is no default printer
// currently selected" when there is no printer at all, and "Operation not
// supported on selected printer" when the printer refuses the orientation.
void setPrinterOrientation(QPrinter &printer, std::uint8_t orientation);

// Shows the real print dialog on the printer (printer choice, copies, print
// to file, page size): the program's own answer to PrintQuestions::askPrint.
// When Print is pressed with a file chosen whose name is taken (a file, or a
// link even where it points nowhere), `questions` is asked once whether to
// replace it, and No stays in the dialog. The dialog writes nothing: it
// creates no file, not even where a link points.
PrintDialogAnswer showPrintDialog(QWidget *parent, QPrinter &printer, PrintQuestions &questions);

// Paints one document as one job: opened, the printer font given, the lines
// written (table pieces in the table font), closed. `pageFinished`, when
// given, is called at each page break. A job that fails is abandoned and the
// error raised again.
void paintTextDocument(QPrinter &printer, const PrintDocument &document, const PrintFont &normalFont,
                       const PrintFont &tableFont, const std::function<void()> &pageFinished = {});

// The pages paintTextDocument would print on the printer as it is set.
int countTextPages(QPrinter &printer, const PrintDocument &document, const PrintFont &normalFont,
                   const PrintFont &tableFont);

// Prints one job painted by `job`: to a PDF file in memory first, then
// replacing the file in one step (pdfjob.h); to a print queue with the print
// system's answer checked.
void printJob(QPrinter &printer, const std::function<void(QPrinter &)> &job);

// The print-job scheme of every printout with a print dialog: the dialog
// (asked through `questions`); if it is confirmed with one copy or more, for
// each copy `prepareCopy` (when given), then each job as a print job of its
// own. `beforePrinting`, when given,
// is called once after the dialog and the first `prepareCopy`, with the
// number of copies; the printout goes on only when it returns true. A job
// that raises PrintoutCancelled ends the printout quietly. A symbolic link
// chosen as the file that points nowhere is replaced only when `questions`
// allows it (asked once: not again when the dialog asked). An error ends the
// printout (the remaining jobs and copies are not printed) and reaches the
// caller.
void runPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent,
                 const std::function<void(QPrinter &)> &prepareCopy,
                 const std::vector<std::function<void(QPrinter &)>> &jobsPerCopy,
                 const std::function<bool(QPrinter &, int copies)> &beforePrinting = {});

// The text printouts: runPrintout with the orientation set for each copy and
// one job per document, asking before a long printout and showing the
// progress.
void runTextPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent, std::uint8_t orientation,
                     const std::vector<PrintDocument> &documentsPerCopy, const PrintFont &normalFont,
                     const PrintFont &tableFont);

// A printout that is one job and has no print dialog of its own (the graph):
// `job` paints it on the current printer. When that printer cannot print
// (no print queue and no output file), the print dialog is asked through
// `questions` first and the job printed only when it is confirmed; a link
// that points nowhere chosen there is asked about as runPrintout does. A file
// chosen in an earlier print is never written over: the job then goes to the
// first free numbered name beside it. The printer gets its file name back
// afterwards.
void runSingleJobPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent,
                          const std::function<void(QPrinter &)> &job);

// Creates a new, empty file for a job: the first of `fileName` numbered
// `number`, `number` + 1 ... (1 is the name itself, 2 gives "name-2.ext") that
// does not exist yet. Returns its name and sets `number` to the number used.
// When a file cannot be created for another reason than an existing name,
// the name is returned uncreated, so that the printer reports its own error;
// `created` tells the two apart.
QString createJobFile(const QString &fileName, int &number, bool *created = nullptr);
