#include "printjob.h"

#include "apperror.h"
#include "textprintdevice.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <deque>

namespace {

std::deque<PrintDialogAnswer> &QueuedAnswers()
{
    static std::deque<PrintDialogAnswer> answers;
    return answers;
}

std::vector<PrintedJob> &FinishedJobs()
{
    static std::vector<PrintedJob> jobs;
    return jobs;
}

// "out.pdf" becomes "out-2.pdf" for the second job; a name without an
// extension gets the number at its end.
QString NumberedFileName(const QString &fileName, int jobNumber)
{
    if (jobNumber <= 1)
        return fileName;
    const QString number = "-" + QString::number(jobNumber);
    const qsizetype nameStart = fileName.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= nameStart) // no extension, or a name that starts with its point
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}

// Gives the printer back the file name chosen in the dialog, however the
// printout ends.
class OutputFileNameKeeper {
public:
    explicit OutputFileNameKeeper(QPrinter &printer)
        : printer_(printer), fileName_(printer.outputFileName())
    {
    }
    ~OutputFileNameKeeper()
    {
        if (printer_.outputFileName() != fileName_)
            printer_.setOutputFileName(fileName_);
    }
    const QString &fileName() const { return fileName_; }

private:
    QPrinter &printer_;
    QString fileName_;
};

} // namespace

void SetPrinterOrientation(QPrinter &printer, std::uint8_t orientation)
{
    if (printer.outputFormat() != QPrinter::PdfFormat && QPrinterInfo::availablePrinters().isEmpty())
        throw AppError("There is no default printer currently selected");
    const QPageLayout::Orientation wanted =
        orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!printer.setPageOrientation(wanted) || printer.pageLayout().orientation() != wanted)
        throw AppError("Operation not supported on selected printer");
}

void PrintDialogSeam::SetNextAnswer(PrintDialogAnswer answer)
{
    QueuedAnswers().push_back(answer);
}

bool PrintDialogSeam::HasPendingAnswer()
{
    return !QueuedAnswers().empty();
}

PrintDialogAnswer AskPrintDialog(QPrinter &printer, QWidget *parent)
{
    if (!QueuedAnswers().empty()) {
        const PrintDialogAnswer answer = QueuedAnswers().front();
        QueuedAnswers().pop_front();
        return answer;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return PrintDialogAnswer{accepted, printer.copyCount()};
}

void PrintTextDocument(QPrinter &printer, const PrintDocument &document,
                       const PrintFont &normalFont, const PrintFont &tableFont)
{
    TextPrintDevice device;
    device.open(printer);
    try {
        device.setFont(normalFont);
        for (const PrintLine &line : document) {
            for (const PrintPiece &piece : line)
                device.write(piece.text, piece.role == FontRole::Table ? tableFont : normalFont);
            device.endLine();
        }
        device.close();
    } catch (...) {
        device.abort();
        throw;
    }
    FinishedJobs().push_back(PrintedJob{printer.printerName(),
                                        printer.outputFormat() == QPrinter::PdfFormat
                                            ? printer.outputFileName() : QString(),
                                        printer.pageLayout().orientation(), printer.copyCount()});
}

void RunTextPrintout(QPrinter &printer, QWidget *parent, std::uint8_t orientation,
                     const std::vector<PrintDocument> &documentsPerCopy,
                     const PrintFont &normalFont, const PrintFont &tableFont)
{
    const PrintDialogAnswer answer = AskPrintDialog(printer, parent);
    if (!answer.accepted || answer.copies <= 0)
        return;
    // The copies are printed here, one job each; the system must not
    // multiply them again.
    printer.setCopyCount(1);

    const OutputFileNameKeeper chosenName(printer);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !chosenName.fileName().isEmpty();
    int jobNumber = 0;
    for (int copy = 0; copy < answer.copies; ++copy) {
        SetPrinterOrientation(printer, orientation);
        for (const PrintDocument &document : documentsPerCopy) {
            ++jobNumber;
            if (toFile)
                printer.setOutputFileName(NumberedFileName(chosenName.fileName(), jobNumber));
            PrintTextDocument(printer, document, normalFont, tableFont);
        }
    }
}

std::vector<PrintedJob> PrintJobLog::Take()
{
    std::vector<PrintedJob> jobs;
    jobs.swap(FinishedJobs());
    return jobs;
}
