// The print-job scheme of the text printouts, printed to PDF files: the
// dialog's answer, one job per document and copy, the orientation, and what
// an error leaves behind.
#include "core/apperror.h"
#include "printedfiles.h"
#include "printing/printjob.h"
#include "scripteddialogs.h"
#include "smallfilesystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const PrintFont NormalFont{QFont("Times New Roman", 12), Qt::black};
const PrintFont TableFont = [] {
    QFont font("Courier New", 8);
    font.setBold(true);
    return PrintFont{font, Qt::black};
}();

PrintDocument page(const QString &title)
{
    PrintDocument page(3); // three empty lines
    page.push_back(PrintLine{PrintPiece{title, FontRole::Normal}});
    page.push_back(PrintLine{});
    page.push_back(PrintLine{PrintPiece{QString(158, '_'), FontRole::Table}});
    return page;
}

// The documents of one copy of each printout.
std::vector<PrintDocument> documentsOf(const QString &name)
{
    if (name == "results")
        return {page("Initial to Final Shrinkage for Example Wood")};
    if (name == "shrinkage table")
        return {page("Estimated Radial Length Change for Example Wood"),
                page("Estimated Tangential Length Change for Example Wood")};
    return {page("Estimated Equilibrium Moisture Content")};
}

QString tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString firstTextLine(const QString &pdf)
{
    for (const QString &line : tool("pdftotext", {pdf, "-"}).split('\n'))
        if (!line.trimmed().isEmpty())
            return line;
    return QString();
}

// Landscape when the page of the file is wider than high.
int pageCount(const QString &pdf)
{
    const QRegularExpression pages("Pages:\\s+([0-9]+)");
    return pages.match(tool("pdfinfo", {pdf})).captured(1).toInt();
}

// `lines` numbered lines in the printer font.
PrintDocument lines(int count)
{
    PrintDocument document;
    for (int line = 1; line <= count; ++line)
        document.push_back(PrintLine{PrintPiece{QString("Line %1").arg(line), FontRole::Normal}});
    return document;
}

bool isLandscape(const QString &pdf)
{
    const QRegularExpression size("Page size:\\s+([0-9.]+) x ([0-9.]+) pts");
    const auto match = size.match(tool("pdfinfo", {pdf}));
    return match.captured(1).toDouble() > match.captured(2).toDouble();
}

void setUpPdf(QPrinter &printer, const QString &fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString message(const AppError &error)
{
    return QString::fromStdString(error.message());
}

// The real print dialog, for questions the test has queued no answer for;
// a printout asks no other question.
class RealPrintDialog : public Dialogs {
public:
    void showError(QWidget *, const QString &text) override { qFatal("unexpected error box: %s", qPrintable(text)); }
    void showMessage(QWidget *, const QString &text) override { qFatal("unexpected box: %s", qPrintable(text)); }
    PrintDialogAnswer askPrint(QWidget *parent, QPrinter &printer) override
    {
        return showPrintDialog(parent, printer, *this);
    }
    bool chooseFont(QWidget *, PrintFont &) override { qFatal("unexpected font dialog"); }
    void setUpPrinter(QWidget *, QPrinter &) override { qFatal("unexpected printer setup"); }
    QString askSaveFileName(QWidget *, const QString &, const QString &) override { qFatal("unexpected save dialog"); }
    bool confirmReplace(QWidget *, const QString &path) override
    {
        qFatal("unexpected question: %s", qPrintable(path));
    }
    bool confirmLongPrintout(QWidget *, int pages) override { qFatal("unexpected question: %d pages", pages); }
    std::unique_ptr<Progress> showProgress(QWidget *, const QString &, int) override { return nullptr; }
    QString askOpenFileName(QWidget *, const QString &, const QString &) override { qFatal("unexpected open dialog"); }
    int askChoice(QWidget *, const QString &question, const QStringList &, int) override
    {
        qFatal("unexpected question: %s", qPrintable(question));
    }
    UnsavedAnswer askUnsavedChanges(QWidget *, const QString &document) override
    {
        qFatal("unexpected question: %s", qPrintable(document));
    }
};

} // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void printout_data();
    void printout();
    void copiesAreJobsOfOneCopy();
    void fileNames_data();
    void fileNames();
    void failedJobEndsThePrintout();
    void laterJobsNeverReplaceAFile_data();
    void laterJobsNeverReplaceAFile();
    void createJobFile();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void printoutAfterAFailedOne();
    void linkThatPointsNowhere_data();
    void linkThatPointsNowhere();
    void orientation_data();
    void orientation();
    void realDialog_data();
    void realDialog();
    void longPrintout_data();
    void longPrintout();
    void cancelledPrintout();

private:
    RealPrintDialog realPrintDialog_;
    ScriptedDialogs dialogs_{realPrintDialog_};
};

void TestPrintJob::initTestCase()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are needed");
}

void TestPrintJob::init()
{
    dialogs_.takeProgress();
}

void TestPrintJob::printout_data()
{
    QTest::addColumn<QString>("printout");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("firstLines"); // of out.pdf, out-2.pdf, ...

    const QString results = "Initial to Final Shrinkage for Example Wood";
    const QString radial = "Estimated Radial Length Change for Example Wood";
    const QString tangential = "Estimated Tangential Length Change for Example Wood";
    const QString emc = "Estimated Equilibrium Moisture Content";

    QTest::newRow("cancelled") << "results" << false << 1 << 0 << QStringList{};
    QTest::newRow("no copies") << "results" << true << 0 << 0 << QStringList{};
    QTest::newRow("negative copies") << "shrinkage table" << true << -1 << 1 << QStringList{};
    QTest::newRow("results, one copy") << "results" << true << 1 << 0 << QStringList{results};
    QTest::newRow("results, two copies") << "results" << true << 2 << 0 << QStringList{results, results};
    QTest::newRow("results in landscape") << "results" << true << 1 << 1 << QStringList{results};
    QTest::newRow("shrinkage table, two copies")
        << "shrinkage table" << true << 2 << 1 << QStringList{radial, tangential, radial, tangential};
    QTest::newRow("shrinkage table in portrait")
        << "shrinkage table" << true << 1 << 0 << QStringList{radial, tangential};
    QTest::newRow("EMC table, three copies") << "EMC table" << true << 3 << 1 << QStringList{emc, emc, emc};
}

// Every job is a file of its own: out.pdf, then out-2.pdf, out-3.pdf ... in
// the order printed, each one page in the printout's orientation. The
// printer keeps a copy count of 1 and gets its file name back.
void TestPrintJob::printout()
{
    QFETCH(QString, printout);
    QFETCH(bool, accepted);
    QFETCH(int, copies);
    QFETCH(int, orientation);
    QFETCH(QStringList, firstLines);

    QTemporaryDir dir;
    const QString chosen = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, chosen);
    printer.setCopyCount(5);
    // The opposite of the wanted orientation, so that the printout must set it.
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);

    PrintedFiles printed = PrintedFiles::toFile(chosen);
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{accepted, copies});
    runTextPrintout(printer, dialogs_, nullptr, std::uint8_t(orientation), documentsOf(printout), NormalFont,
                    TableFont);
    QVERIFY(!dialogs_.hasPrintDialogAnswer());

    QStringList expectedFiles;
    for (int job = 1; job <= firstLines.size(); ++job)
        expectedFiles << (job == 1 ? QString("out.pdf") : QString("out-%1.pdf").arg(job));
    QStringList written = QDir(dir.path()).entryList(QDir::Files);
    written.sort();
    QStringList expectedSorted = expectedFiles;
    expectedSorted.sort();
    QCOMPARE(written, expectedSorted);

    const QStringList jobs = printed.takeJobs();
    QCOMPARE(jobs.size(), firstLines.size());
    for (int job = 0; job < firstLines.size(); ++job) {
        const QString file = dir.filePath(expectedFiles[job]);
        QCOMPARE(jobs[job], file);
        // One page each: the document once, never again as a copy of it.
        QCOMPARE(pdfPageOrientations(file),
                 QList<QPageLayout::Orientation>{orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait});
        QCOMPARE(firstTextLine(file), firstLines[job]);
        QCOMPARE(isLandscape(file), orientation == 1);
    }
    QCOMPARE(printer.outputFileName(), chosen);
    if (accepted && copies > 0)
        QCOMPARE(printer.copyCount(), 1);
}

// A PDF file shows no copy count, a print queue does: each job goes out
// with the printer's own count at 1 (the queue would otherwise multiply the
// copies again), whatever it was before. The jobs here are the test's own,
// so they see the printer as it is when each is printed.
void TestPrintJob::copiesAreJobsOfOneCopy()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath("out.pdf"));
    printer.setCopyCount(5);
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath("out.pdf"));
    QList<int> copyCounts; // the printer's, as each job is painted
    const auto paintPage = [&copyCounts](QPrinter &target) {
        copyCounts << target.copyCount();
        QPainter painter;
        if (!painter.begin(&target))
            throw AppError("Printer selected is not valid");
        painter.drawText(100, 100, "A page");
        painter.end();
    };

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 3});
    runPrintout(printer, dialogs_, nullptr, {}, {paintPage, paintPage});

    QCOMPARE(copyCounts, QList<int>(6, 1)); // two jobs a copy, three copies
    QCOMPARE(printed.takeJobs().size(), 6);
    QCOMPARE(printer.copyCount(), 1);
}

void TestPrintJob::fileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("extension") << "table.pdf" << QStringList{"table.pdf", "table-2.pdf", "table-3.pdf"};
    QTest::newRow("last extension only") << "table.v1.pdf"
                                         << QStringList{"table.v1.pdf", "table.v1-2.pdf", "table.v1-3.pdf"};
    QTest::newRow("no extension") << "table" << QStringList{"table", "table-2", "table-3"};
    QTest::newRow("point in the folder's name")
        << "v1.2/table" << QStringList{"v1.2/table", "v1.2/table-2", "v1.2/table-3"};
}

// Three copies of the EMC table: the second and third job get numbered
// names beside the chosen one.
void TestPrintJob::fileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("v1.2"));
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath(chosen));
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath(chosen));

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 3});
    runTextPrintout(printer, dialogs_, nullptr, 1, documentsOf("EMC table"), NormalFont, TableFont);

    const QStringList jobs = printed.takeJobs();
    QCOMPARE(jobs.size(), 3);
    for (int job = 0; job < 3; ++job) {
        QCOMPARE(jobs[job], dir.filePath(written[job]));
        QCOMPARE(firstTextLine(dir.filePath(written[job])), QString("Estimated Equilibrium Moisture Content"));
    }
}

// A job that cannot be written (here: the second job's file name, with its
// "-2", is too long for the file system) ends the printout with the system's
// reason; the first job stays printed, nothing after the failing job is
// printed.
void TestPrintJob::failedJobEndsThePrintout()
{
    QTemporaryDir dir;
    const QString chosen = QString(251, 'o') + ".pdf"; // the longest name a folder holds
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath(chosen));
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath(chosen));

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 2});
    try {
        runTextPrintout(printer, dialogs_, nullptr, 1, documentsOf("shrinkage table"), NormalFont, TableFont);
        QFAIL("the printout went through");
    } catch (const AppError &error) {
        QCOMPARE(
            message(error).right(60),
            ("Unable to write to " + dir.filePath(QString(251, 'o') + "-2.pdf") + ": File name too long").right(60));
    }
    QCOMPARE(printed.takeJobs(), QStringList{dir.filePath(chosen)});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{chosen});
    QCOMPARE(printer.outputFileName(), dir.filePath(chosen));
}

void TestPrintJob::laterJobsNeverReplaceAFile_data()
{
    QTest::addColumn<QStringList>("existing"); // files ("name") and folders ("name/")
    QTest::addColumn<QStringList>("jobFiles"); // after the chosen out.pdf
    QTest::newRow("the second name is taken")
        << QStringList{"out-2.pdf"} << QStringList{"out-3.pdf", "out-4.pdf", "out-5.pdf"};
    QTest::newRow("names taken in between")
        << QStringList{"out-3.pdf", "out-4.pdf/", "out-6.pdf"} << QStringList{"out-2.pdf", "out-5.pdf", "out-7.pdf"};
    QTest::newRow("a link to a file elsewhere")
        << QStringList{"out-2.pdf@"} << QStringList{"out-3.pdf", "out-4.pdf", "out-5.pdf"};
}

// Two copies of the shrinkage tables to out.pdf are four jobs. The chosen
// file is replaced (the print dialog asked); the later jobs never replace a
// file that is there: each takes the next free numbered name.
void TestPrintJob::laterJobsNeverReplaceAFile()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, jobFiles);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QByteArray kept = "a file of the user's own\n";
    writeFile(dir.filePath("out.pdf"), "an earlier printout\n");
    for (const QString &name : existing) {
        if (name.endsWith('/')) {
            QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
        } else if (name.endsWith('@')) {
            writeFile(elsewhere.filePath("target"), kept);
            QVERIFY(QFile::link(elsewhere.filePath("target"), dir.filePath(name.chopped(1))));
        } else {
            writeFile(dir.filePath(name), kept);
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath("out.pdf"));
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath("out.pdf"));

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 2});
    runTextPrintout(printer, dialogs_, nullptr, 1, documentsOf("shrinkage table"), NormalFont, TableFont);

    const QStringList jobs = printed.takeJobs();
    QCOMPARE(jobs.size(), 4);
    QCOMPARE(jobs[0], dir.filePath("out.pdf"));
    const QStringList titles{"Estimated Tangential Length Change for Example Wood",
                             "Estimated Radial Length Change for Example Wood",
                             "Estimated Tangential Length Change for Example Wood"};
    for (int job = 1; job < 4; ++job) {
        QCOMPARE(jobs[job], dir.filePath(jobFiles[job - 1]));
        QCOMPARE(firstTextLine(dir.filePath(jobFiles[job - 1])), titles[job - 1]);
    }
    for (const QString &name : existing) {
        if (name.endsWith('/'))
            QVERIFY(QFileInfo(dir.filePath(name.chopped(1))).isDir());
        else if (name.endsWith('@'))
            QCOMPARE(readFile(elsewhere.filePath("target")), kept);
        else
            QCOMPARE(readFile(dir.filePath(name)), kept);
    }
    QCOMPARE(printer.outputFileName(), dir.filePath("out.pdf"));
}

// The next free name, from the number asked for on; a name that is taken,
// whatever it is, is skipped.
void TestPrintJob::createJobFile()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("plan-2.pdf"), "mine\n");
    QVERIFY(QDir(dir.path()).mkdir("plan-3.pdf"));
    int number = 2;
    bool created = false;
    QCOMPARE(::createJobFile(dir.filePath("plan.pdf"), number, &created), dir.filePath("plan-4.pdf"));
    QCOMPARE(number, 4);
    QVERIFY(created);
    QCOMPARE(QFileInfo(dir.filePath("plan-4.pdf")).size(), 0);
    QCOMPARE(readFile(dir.filePath("plan-2.pdf")), QByteArray("mine\n"));

    number = 1;
    QCOMPARE(::createJobFile(dir.filePath("plan.pdf"), number, &created), dir.filePath("plan.pdf"));
    QVERIFY(created);
    number = 1;
    QCOMPARE(::createJobFile(dir.filePath("plan.pdf"), number, &created), dir.filePath("plan-5.pdf"));
    QCOMPARE(number, 5);

    // No folder to create it in: the name is given back uncreated, for the
    // printer to report.
    number = 1;
    QCOMPARE(::createJobFile(dir.filePath("missing/plan.pdf"), number, &created), dir.filePath("missing/plan.pdf"));
    QVERIFY(!created);
}

void TestPrintJob::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file there
    QTest::addColumn<int>("copies");
    QTest::newRow("a new file") << QByteArray() << 1;
    QTest::newRow("replacing a file") << QByteArray("an earlier printout\n") << 1;
    QTest::newRow("two copies, the first fails") << QByteArray("an earlier printout\n") << 2;
}

// On a file system with room for a few kilobytes (a PDF of the results takes
// more), the printout fails with the system's reason; a file that was there
// is left as it was, and no empty or cut-off file stays behind.
void TestPrintJob::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, existing);
    QFETCH(int, copies);
    SmallFilesystem disk(8);
    if (!disk.mounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString chosen = disk.filePath("out.pdf");
    if (!existing.isEmpty())
        writeFile(chosen, existing);
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, chosen);
    PrintedFiles printed = PrintedFiles::toFile(chosen);

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, copies});
    try {
        runTextPrintout(printer, dialogs_, nullptr, 0, documentsOf("results"), NormalFont, TableFont);
        QFAIL("the printout went through");
    } catch (const AppError &error) {
        QCOMPARE(message(error), "Unable to write to " + chosen + ": No space left on device");
    }
    QCOMPARE(printed.takeJobs(), QStringList());
    QCOMPARE(disk.entries(), existing.isEmpty() ? QStringList{} : QStringList{"out.pdf"});
    if (!existing.isEmpty())
        QCOMPARE(readFile(chosen), existing);
    QCOMPARE(printer.outputFileName(), chosen);
}

// A printout that failed on a full disk leaves the printer as it was: the
// next printout, of any kind, into a folder with room is whole.
void TestPrintJob::printoutAfterAFailedOne()
{
    SmallFilesystem disk(8);
    if (!disk.mounted())
        QSKIP("mounting a small tmpfs needs root");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, disk.filePath("card.pdf"));
    // A painted printout with no text device, as the shop card is.
    const auto paintPage = [](QPrinter &target) {
        QPainter painter;
        if (!painter.begin(&target))
            throw AppError("Printer selected is not valid");
        painter.setFont(QFont("Times New Roman", 12));
        for (int line = 0; line < 200; ++line)
            painter.drawText(100, 100 + line * 60, QString("Line %1 of a painted page").arg(line));
        painter.end();
    };
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 1});
    QVERIFY_THROWS_EXCEPTION(AppError, runPrintout(printer, dialogs_, nullptr, {}, {paintPage}));
    QVERIFY(disk.entries().isEmpty());

    QTemporaryDir dir;
    setUpPdf(printer, dir.filePath("card.pdf"));
    PrintedFiles cards = PrintedFiles::toFile(dir.filePath("card.pdf"));
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 1});
    runPrintout(printer, dialogs_, nullptr, {}, {paintPage});
    QCOMPARE(cards.takeJobs(), QStringList{dir.filePath("card.pdf")});
    QVERIFY(tool("pdftotext", {dir.filePath("card.pdf"), "-"}).contains("Line 199 of a painted page"));

    setUpPdf(printer, dir.filePath("table.pdf"));
    PrintedFiles tables = PrintedFiles::toFile(dir.filePath("table.pdf"));
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 1});
    runTextPrintout(printer, dialogs_, nullptr, 1, documentsOf("EMC table"), NormalFont, TableFont);
    QCOMPARE(tables.takeJobs(), QStringList{dir.filePath("table.pdf")});
    QCOMPARE(firstTextLine(dir.filePath("table.pdf")), QString("Estimated Equilibrium Moisture Content"));
}

void TestPrintJob::linkThatPointsNowhere_data()
{
    QTest::addColumn<bool>("singleJob"); // the graph's printout, where there is no printer
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced when allowed") << false << true;
    QTest::newRow("kept when not") << false << false;
    QTest::newRow("single job without a printer: replaced when allowed") << true << true;
    QTest::newRow("single job without a printer: kept when not") << true << false;
}

// A link that points nowhere is a name that is taken: the printout asks once
// whether to replace it, also where a single job without a printer had the
// print dialog choose it. Replaced, the link becomes the PDF; nothing is
// written where it pointed, not even an empty file.
void TestPrintJob::linkThatPointsNowhere()
{
    QFETCH(bool, singleJob);
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString link = dir.filePath("out.pdf");
    const QString nowhere = dir.filePath("gone/away.pdf");
    QVERIFY(QFile::link(nowhere, link));
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, singleJob ? QString() : link); // no file name: no printer to print on
    PrintedFiles printed = PrintedFiles::toFile(link);

    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 1, singleJob ? link : QString()});
    dialogs_.answerNextReplace(replace);
    if (singleJob)
        runSingleJobPrintout(printer, dialogs_, nullptr, [](QPrinter &target) {
            paintTextDocument(target, documentsOf("results").front(), NormalFont, TableFont);
        });
    else
        runTextPrintout(printer, dialogs_, nullptr, 0, documentsOf("results"), NormalFont, TableFont);

    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{link});
    QCOMPARE(printed.takeJobs(), replace ? QStringList{link} : QStringList());
    QCOMPARE(QFileInfo(link).isSymLink(), !replace);
    if (replace)
        QCOMPARE(firstTextLine(link), QString("Initial to Final Shrinkage for Example Wood"));
    QVERIFY(!QFileInfo::exists(nowhere));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"out.pdf"});
}

void TestPrintJob::orientation_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("0 portrait") << 0 << false;
    QTest::newRow("1 landscape") << 1 << true;
    QTest::newRow("2 is no orientation: portrait") << 2 << false;
    QTest::newRow("255: portrait") << 255 << false;
}

void TestPrintJob::orientation()
{
    QFETCH(int, value);
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath("out.pdf"));
    printer.setPageOrientation(landscape ? QPageLayout::Portrait : QPageLayout::Landscape);
    setPrinterOrientation(printer, std::uint8_t(value));
    QCOMPARE(printer.pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TestPrintJob::realDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled: nothing is printed") << false;
    QTest::newRow("confirmed: one copy printed") << true;
}

// Without a queued answer the real print dialog is shown; the test answers it.
void TestPrintJob::realDialog()
{
    QFETCH(bool, accept);
    QTemporaryDir dir;
    const QString chosen = dir.filePath("dialog.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, chosen);
    PrintedFiles printed = PrintedFiles::toFile(chosen);

    bool answered = false;
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, answer); // not shown yet
            return;
        }
        answered = true;
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    };
    QTimer::singleShot(0, answer);
    runTextPrintout(printer, dialogs_, nullptr, 0, documentsOf("results"), NormalFont, TableFont);

    QVERIFY(answered);
    QCOMPARE(printed.takeJobs(), accept ? QStringList{chosen} : QStringList());
    QCOMPARE(QFile::exists(chosen), accept);
    if (accept)
        QCOMPARE(firstTextLine(chosen), QString("Initial to Final Shrinkage for Example Wood"));
}

// About 50 lines of a 12-point font fill an A4 page, so 8000 lines make
// more than LongPrintoutPages pages and 100 lines a few. The pages the
// question names are those that come out (counted in the PDF files).
void TestPrintJob::longPrintout_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("print");

    QTest::newRow("a few pages: no question") << 100 << 1 << false << true;
    QTest::newRow("a few pages many times over: asked") << 100 << 60 << true << false;
    QTest::newRow("hundreds of pages, printed") << 8000 << 1 << true << true;
    QTest::newRow("hundreds of pages, declined") << 8000 << 1 << true << false;
    QTest::newRow("two copies, printed") << 8000 << 2 << true << true;
}

void TestPrintJob::longPrintout()
{
    QFETCH(int, lineCount);
    QFETCH(int, copies);
    QFETCH(bool, asked);
    QFETCH(bool, print);

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath("out.pdf"));
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath("out.pdf"));
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, copies});
    if (asked)
        dialogs_.answerNextLongPrintout(print);
    runTextPrintout(printer, dialogs_, nullptr, 0, {lines(lineCount)}, NormalFont, TableFont);

    const QList<int> questions = dialogs_.takeLongPrintoutQuestions();
    QCOMPARE(questions.size(), asked ? 1 : 0);
    const QStringList progress = dialogs_.takeProgress();
    if (!print) {
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(printed.takeJobs(), QStringList());
        QVERIFY(progress.isEmpty());
        QVERIFY(questions.value(0) >= LongPrintoutPages);
        return;
    }
    const QStringList jobs = printed.takeJobs();
    QCOMPARE(jobs.size(), copies);
    int pagesPrinted = 0;
    for (const QString &job : jobs)
        pagesPrinted += pageCount(job);
    QVERIFY(pagesPrinted > 1);
    if (asked)
        QCOMPARE(questions.value(0), pagesPrinted);
    // The progress counts every page once, to the end.
    QCOMPARE(progress.size(), 1);
    QStringList expected{"Printing... | " + QString::number(pagesPrinted)};
    for (int done = 1; done <= pagesPrinted; ++done)
        expected[0] += " " + QString::number(done);
    QCOMPARE(progress, expected);
}

// Cancelling stops the job being printed (nothing of it is written) and the
// copies after it; the copy finished before stays. No box is shown.
void TestPrintJob::cancelledPrintout()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir.filePath("one copy.pdf"));
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 1});
    runTextPrintout(printer, dialogs_, nullptr, 0, {lines(100)}, NormalFont, TableFont);
    const int copyPages = pageCount(dir.filePath("one copy.pdf"));
    QVERIFY(copyPages >= 2);
    QVERIFY(QFile::remove(dir.filePath("one copy.pdf")));
    dialogs_.takeProgress();

    // Cancelled at the first page break of the second copy.
    setUpPdf(printer, dir.filePath("out.pdf"));
    PrintedFiles printed = PrintedFiles::toFile(dir.filePath("out.pdf"));
    dialogs_.answerNextPrintDialog(PrintDialogAnswer{true, 3});
    dialogs_.cancelNextProgressAt(copyPages + 1);
    runTextPrintout(printer, dialogs_, nullptr, 0, {lines(100)}, NormalFont, TableFont);

    const QStringList jobs = printed.takeJobs();
    QCOMPARE(jobs, QStringList{dir.filePath("out.pdf")});
    QCOMPARE(pageCount(jobs[0]), copyPages);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});
    QCOMPARE(dialogs_.takeProgress().size(), 1);
    QCOMPARE(printer.outputFileName(), dir.filePath("out.pdf"));
}

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
