#pragma once
// A print job to a PDF file that never loses or fakes a file.
//
// Qt's PDF engine writes straight into the chosen file and does not report a
// failed write: a full disk left an empty or cut-off file that passed for
// printed, over the file that was there. Here the engine writes into memory,
// where a write does not fail, so that a full disk never reaches it; the
// finished PDF is checked and then written through a new file beside the
// chosen one and renamed over it (data/safefile). A failure is raised with the system's
// reason, and a file that was there is left exactly as it was.

#include <QString>
#include <functional>

class PrintQuestions;
class QPrinter;
class QWidget;

// Prints `job` on `printer`, which writes a PDF file: the job is painted in
// memory, then the PDF replaces `fileName` in one step. The printer keeps its
// output file name. Raises AppError("Unable to write to <file>: <reason>")
// when the file cannot be written, and passes on the job's own errors.
void printPdfJob(QPrinter &printer, const QString &fileName, const std::function<void(QPrinter &)> &job);

// Whether `fileName` is taken by a file, a folder or a symbolic link, even
// one that points nowhere.
bool fileNameTaken(const QString &fileName);

// Whether a file may be written at `path`: yes where the name is free,
// otherwise as the person answers "<path> already exists. Replace it?".
bool mayWrite(PrintQuestions &questions, QWidget *parent, const QString &path);
