#include "printing/printjob.h"

#include "core/apperror.h"
#include "printing/pdfjob.h"
#include "printing/printsystem.h"
#include "printing/textprintdevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

// "out.pdf" becomes "out-2.pdf" for the second job; a name without an
// extension gets the number at its end.
QString numberedFileName(const QString &fileName, int jobNumber)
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
    explicit OutputFileNameKeeper(QPrinter &printer) : printer_(printer), fileName_(printer.outputFileName()) {}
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

// Whether the printer can print as it stands: a print queue, or a PDF file.
// Without any queue Qt falls back to PDF output with no file name.
bool canPrint(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

} // namespace

QString createJobFile(const QString &fileName, int &number, bool *created)
{
    if (created)
        *created = false;
    for (;; ++number) {
        const QString name = numberedFileName(fileName, number);
        const QByteArray path = QFile::encodeName(name);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            if (created)
                *created = true;
            return name;
        }
        if (errno != EEXIST || number == std::numeric_limits<int>::max())
            return name;
    }
}

void setPrinterOrientation(QPrinter &printer, std::uint8_t orientation)
{
    if (printer.outputFormat() != QPrinter::PdfFormat && QPrinterInfo::availablePrinters().isEmpty())
        throw AppError(
            QCoreApplication::translate("Printing", "There is no default printer currently selected").toStdString());
    const QPageLayout::Orientation wanted = orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!printer.setPageOrientation(wanted) || printer.pageLayout().orientation() != wanted)
        throw AppError(
            QCoreApplication::translate("Printing", "Operation not supported on selected printer").toStdString());
}

PrintDialogAnswer showPrintDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return PrintDialogAnswer{accepted, printer.copyCount(), {}};
}

namespace {

void writeDocument(TextPrintDevice &device, const PrintDocument &document, const PrintFont &normalFont,
                   const PrintFont &tableFont)
{
    device.setFont(normalFont);
    for (const PrintLine &line : document) {
        for (const PrintPiece &piece : line)
            device.write(piece.text, piece.role == FontRole::Table ? tableFont : normalFont);
        device.endLine();
    }
}

} // namespace

void paintTextDocument(QPrinter &printer, const PrintDocument &document, const PrintFont &normalFont,
                       const PrintFont &tableFont, const std::function<void()> &pageFinished)
{
    TextPrintDevice device;
    device.setPageFinished(pageFinished);
    device.open(printer);
    try {
        writeDocument(device, document, normalFont, tableFont);
        device.close();
    } catch (...) {
        device.abort();
        throw;
    }
}

int countTextPages(QPrinter &printer, const PrintDocument &document, const PrintFont &normalFont,
                   const PrintFont &tableFont)
{
    TextPrintDevice device;
    device.openToCount(printer);
    writeDocument(device, document, normalFont, tableFont);
    const int pages = device.pageCount();
    device.close();
    return pages;
}

void printJob(QPrinter &printer, const std::function<void(QPrinter &)> &job)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printPdfJob(printer, printer.outputFileName(), job);
    } else {
        job(printer);
        checkHandedOverJob(printer);
    }
}

void runPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent,
                 const std::function<void(QPrinter &)> &prepareCopy,
                 const std::vector<std::function<void(QPrinter &)>> &jobsPerCopy,
                 const std::function<bool(QPrinter &, int copies)> &beforePrinting)
{
    const PrintDialogAnswer answer = questions.askPrint(parent, printer);
    if (!answer.accepted || answer.copies <= 0)
        return;
    // The copies are printed here, one job each; the system must not
    // multiply them again.
    printer.setCopyCount(1);

    const OutputFileNameKeeper chosenName(printer);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !chosenName.fileName().isEmpty();
    // The print dialog asks before replacing a file, but a link that points
    // nowhere is no file to it: a link is replaced only when allowed.
    if (toFile && !QFileInfo::exists(chosenName.fileName()) && fileNameTaken(chosenName.fileName()) &&
        !questions.confirmReplace(parent, chosenName.fileName()))
        return;
    if (beforePrinting) {
        if (prepareCopy)
            prepareCopy(printer);
        if (!beforePrinting(printer, answer.copies))
            return;
    }
    int fileNumber = 0; // the number of the last job's file name
    for (int copy = 0; copy < answer.copies; ++copy) {
        if (prepareCopy)
            prepareCopy(printer);
        for (const std::function<void(QPrinter &)> &job : jobsPerCopy) {
            ++fileNumber;
            bool created = false;
            if (toFile && fileNumber > 1)
                printer.setOutputFileName(createJobFile(chosenName.fileName(), fileNumber, &created));
            // The name taken for a failed or cancelled job is given back.
            const auto giveBackName = [&] {
                if (created)
                    QFile::remove(printer.outputFileName());
            };
            try {
                printJob(printer, job);
            } catch (const PrintoutCancelled &) {
                giveBackName();
                return;
            } catch (...) {
                giveBackName();
                throw;
            }
        }
    }
}

void runTextPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent, std::uint8_t orientation,
                     const std::vector<PrintDocument> &documentsPerCopy, const PrintFont &normalFont,
                     const PrintFont &tableFont)
{
    // The pages printed so far of the whole printout, shown as they finish.
    std::unique_ptr<Progress> progress;
    int pagesDone = 0;
    const auto pageFinished = [&progress, &pagesDone] {
        ++pagesDone;
        if (progress && !progress->setDone(pagesDone))
            throw PrintoutCancelled{};
    };
    std::vector<std::function<void(QPrinter &)>> jobs;
    for (const PrintDocument &document : documentsPerCopy)
        jobs.emplace_back([&document, &normalFont, &tableFont, &pageFinished, &pagesDone, &progress](QPrinter &target) {
            paintTextDocument(target, document, normalFont, tableFont, pageFinished);
            // The job's last page: too late to cancel this job.
            ++pagesDone;
            if (progress)
                progress->setDone(pagesDone);
        });
    const auto beforePrinting = [&](QPrinter &target, int copies) {
        long long pages = 0;
        for (const PrintDocument &document : documentsPerCopy)
            pages += countTextPages(target, document, normalFont, tableFont);
        pages *= copies;
        const int shownPages = static_cast<int>(std::min<long long>(pages, std::numeric_limits<int>::max()));
        if (pages >= LongPrintoutPages && !questions.confirmLongPrintout(parent, shownPages))
            return false;
        progress = questions.showProgress(parent, QObject::tr("Printing..."), shownPages);
        return true;
    };
    runPrintout(
        printer, questions, parent, [orientation](QPrinter &target) { setPrinterOrientation(target, orientation); },
        jobs, beforePrinting);
}

void runSingleJobPrintout(QPrinter &printer, PrintQuestions &questions, QWidget *parent,
                          const std::function<void(QPrinter &)> &job)
{
    bool asked = false;
    if (!canPrint(printer)) {
        const PrintDialogAnswer answer = questions.askPrint(parent, printer);
        if (!answer.accepted || answer.copies <= 0)
            return;
        asked = true;
    }
    const OutputFileNameKeeper chosenName(printer);
    bool created = false;
    // A file chosen just now in the dialog may be replaced (the dialog asked);
    // one left from an earlier printout may not.
    if (printer.outputFormat() == QPrinter::PdfFormat && !chosenName.fileName().isEmpty() && !asked) {
        int number = 1;
        printer.setOutputFileName(createJobFile(chosenName.fileName(), number, &created));
    }
    try {
        printJob(printer, job);
    } catch (...) {
        // Nothing of a failed job stays behind in the file made for it.
        if (created)
            QFile::remove(printer.outputFileName());
        throw;
    }
}
