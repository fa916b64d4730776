#include "printing/printjob.h"

#include "core/apperror.h"
#include "printing/pdfjob.h"
#include "printing/printsystem.h"
#include "printing/textprintdevice.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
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

// Whether the file chosen in the print dialog may be replaced. The dialog
// asks before replacing a file that is there; a link that points nowhere is
// no file to a dialog that says it did not ask about it, so it is asked
// about here, once.
bool mayReplaceChosenFile(PrintQuestions &questions, QWidget *parent, const PrintDialogAnswer &answer,
                          const QString &fileName)
{
    if (answer.replaceAsked || QFileInfo::exists(fileName) || !fileNameTaken(fileName))
        return true;
    return questions.confirmReplace(parent, fileName);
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

namespace {

// The file named in the print dialog's file field, as the dialog gives it to
// the printer: a relative name is taken from the home folder.
QString dialogFileName(const QString &text)
{
    if (text.isEmpty() || !QDir::isRelativePath(text))
        return text;
    return QDir::homePath() + QDir::separator() + text;
}

bool isWritableFolder(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// The print dialog with the program's own question before a file is
// replaced. Qt checks the file field when Print is pressed by opening the
// name for appending: that creates the file a link that points nowhere
// points to (then removes the link) and, where no file was, an empty file
// for a moment; for a file that is there it asks a question of its own. So
// Print is taken here first: a taken name is asked about once, No staying in
// the dialog, and Qt's check then runs without the file field. A folder, or
// a new file in a folder that cannot be written, is left to Qt's check,
// which warns and creates nothing.
class ReplaceAskingPrintDialog : public QPrintDialog {
public:
    ReplaceAskingPrintDialog(QPrinter &printer, QWidget *parent, PrintQuestions &questions)
        : QPrintDialog(&printer, parent), questions_(questions)
    {
        auto *buttons = findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
        const QList<QLineEdit *> fileFields = findChildren<QLineEdit *>(QStringLiteral("filename"));
        if (!buttons || fileFields.size() != 1 || metaObject()->indexOfSlot("_q_checkFields()") < 0)
            return; // a dialog made otherwise keeps its own check
        fileField_ = fileFields.front();
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { printPressed(); });
    }

    // Whether a taken file name is asked about here.
    bool asksBeforeReplacing() const { return fileField_ != nullptr; }

private:
    void printPressed()
    {
        bool fileChecked = false;
        if (fileField_->isEnabled()) { // printing to a file
            const QString name = dialogFileName(fileField_->text());
            const QFileInfo info(name);
            if (name.isEmpty() || info.isDir()) {
                // Qt's check warns.
            } else if (fileNameTaken(name)) {
                if (!questions_.confirmReplace(this, name))
                    return;
                fileChecked = true;
            } else {
                fileChecked = isWritableFolder(info.absolutePath());
            }
        }
        // Qt's check of the other fields, which accepts the dialog: a
        // disabled file field is not checked.
        if (fileChecked)
            fileField_->setEnabled(false);
        QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection);
        if (fileChecked)
            fileField_->setEnabled(true);
    }

    PrintQuestions &questions_;
    QLineEdit *fileField_ = nullptr;
};

} // namespace

PrintDialogAnswer showPrintDialog(QWidget *parent, QPrinter &printer, PrintQuestions &questions)
{
    ReplaceAskingPrintDialog dialog(printer, parent, questions);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    PrintDialogAnswer answer{accepted, printer.copyCount(), {}};
    answer.replaceAsked = dialog.asksBeforeReplacing();
    return answer;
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
    if (toFile && !mayReplaceChosenFile(questions, parent, answer, chosenName.fileName()))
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
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
            !mayReplaceChosenFile(questions, parent, answer, printer.outputFileName()))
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
