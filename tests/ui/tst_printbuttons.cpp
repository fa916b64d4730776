// The Print buttons of the result windows: which orientation each printout
// uses, how many jobs it makes, and whether its window stays open.
#include "ui/emctabledialog.h"
#include "printedfiles.h"
#include "printing/printjob.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"
#include "testsupport.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

MainWindowInputs workedCase()
{
    MainWindowInputs inputs;
    inputs.initialTemperature = {"70", 70};
    inputs.initialHumidity = {"50", 50};
    inputs.finalTemperature = {"70", 70};
    inputs.finalHumidity = {"80", 80};
    inputs.initialRadialLength = {"10", 10};
    inputs.initialTangentialLength = {"10", 10};
    return inputs;
}

CalculationState species()
{
    CalculationState state;
    state.selectedWoodName = "Example Wood";
    state.selectedRadialShrinkage = 4.0f;
    state.selectedTangentialShrinkage = 8.0f;
    state.temperatureHumidityMode = true;
    state.normalOrientation = 0;
    state.tableOrientation = 1;
    return state;
}

} // namespace

class TestPrintButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void resultsPrintout_data();
    void resultsPrintout();
    void tablePrintouts_data();
    void tablePrintouts();
    void graphUsesTableOrientation();
    void resultsStayOpenWhenPrintingFails();
    void textPrintoutAfterTheGraph();

private:
    // A new folder for each test, with the printer printing to out.pdf in
    // it; the jobs are the files printed there.
    std::optional<QTemporaryDir> dir_;
    std::optional<PrintedFiles> printed_;
    QPrinter printer_;
    TestDialogs dialogs_;
};

void TestPrintButtons::init()
{
    dir_.emplace();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(dir_->filePath("out.pdf"));
    printed_.emplace(PrintedFiles::toFile(dir_->filePath("out.pdf")));
    dialogs_.takeBoxes();
}

void TestPrintButtons::resultsPrintout_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("cancelled") << false << 1 << QStringList();
    QTest::newRow("no copies") << true << 0 << QStringList();
    QTest::newRow("two copies") << true << 2 << QStringList{"portrait", "portrait"};
}

void TestPrintButtons::resultsPrintout()
{
    QFETCH(bool, accepted);
    QFETCH(int, copies);
    QFETCH(QStringList, jobs);

    CalculationState state = species();
    printer_.setPageOrientation(QPageLayout::Landscape); // the printout sets its own
    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(workedCase());
    dialogs_.answerNextPrintDialog({accepted, copies});
    QTimer::singleShot(0, &results, [&results] { child<QPushButton>(&results, "printButton")->click(); });
    // Print closes the window whatever the dialog's answer.
    QCOMPARE(results.exec(), int(QDialog::Accepted));
    QCOMPARE(jobOrientations(printed_->takeJobs()), jobs);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestPrintButtons::tablePrintouts_data()
{
    QTest::addColumn<bool>("shrinkage");
    QTest::addColumn<int>("tableOrientation");
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("shrinkage, landscape") << true << 1 << QStringList{"landscape", "landscape"};
    QTest::newRow("shrinkage, portrait") << true << 0 << QStringList{"portrait", "portrait"};
    QTest::newRow("EMC, landscape") << false << 1 << QStringList{"landscape"};
    QTest::newRow("EMC, portrait") << false << 0 << QStringList{"portrait"};
}

void TestPrintButtons::tablePrintouts()
{
    QFETCH(bool, shrinkage);
    QFETCH(int, tableOrientation);
    QFETCH(QStringList, jobs);

    CalculationState state = species();
    state.tableOrientation = quint8(tableOrientation);
    state.normalOrientation = quint8(1 - tableOrientation); // never used by tables
    ShrinkageTableDialog shrinkageTable(state, printer_, dialogs_);
    EmcTableDialog emcTable(state, printer_, dialogs_);
    QDialog &window = shrinkage ? static_cast<QDialog &>(shrinkageTable) : emcTable;
    if (shrinkage)
        shrinkageTable.computeShrinkageTable(workedCase());
    else
        emcTable.computeEmcTable();

    dialogs_.answerNextPrintDialog({true, 1});
    bool stillOpen = false;
    QTimer::singleShot(0, &window, [&window, &stillOpen] {
        window.findChild<QPushButton *>("printButton")->click();
        stillOpen = window.isVisible();
        window.findChild<QPushButton *>("closeButton")->click();
    });
    window.exec();
    QVERIFY(stillOpen);
    QCOMPARE(jobOrientations(printed_->takeJobs()), jobs);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestPrintButtons::graphUsesTableOrientation()
{
    CalculationState state = species();
    state.tableOrientation = 0;
    state.normalOrientation = 1;
    ShrinkageGraphDialog graph(state, printer_, dialogs_);
    graph.computeShrinkageGraph(workedCase());
    printer_.setPageOrientation(QPageLayout::Landscape);
    graph.print();
    QCOMPARE(printer_.pageLayout().orientation(), QPageLayout::Portrait);
    state.tableOrientation = 1;
    graph.print();
    QCOMPARE(printer_.pageLayout().orientation(), QPageLayout::Landscape);
    // out.pdf, then out-2.pdf: the graph never replaces an earlier printout.
    QCOMPARE(printed_->takeJobs(), (QStringList{dir_->filePath("out.pdf"), dir_->filePath("out-2.pdf")}));
    QCOMPARE(jobOrientations({dir_->filePath("out.pdf"), dir_->filePath("out-2.pdf")}),
             (QStringList{"portrait", "landscape"}));
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

// A printout that fails (here a folder that does not exist; through the print
// system, a queue that refuses the job) is reported, and the results window
// stays open so that the user can print again.
void TestPrintButtons::resultsStayOpenWhenPrintingFails()
{
    CalculationState state = species();
    printer_.setOutputFileName(dir_->filePath("missing/out.pdf"));
    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(workedCase());
    dialogs_.answerNextPrintDialog({true, 1});
    dialogs_.answerNextBox();
    bool stillOpen = false;
    QTimer::singleShot(0, &results, [&] {
        child<QPushButton>(&results, "printButton")->click();
        stillOpen = results.isVisible();
        child<QPushButton>(&results, "closeButton")->click();
    });
    results.exec();
    QVERIFY(stillOpen);
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Unable to write to " + dir_->filePath("missing/out.pdf") +
                                               ": No such file or directory."});
    // Nothing is printed, not even an empty file or the missing folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

// The graph paints on the shared printer with its own painter: the text
// printout after it must still print its text.
void TestPrintButtons::textPrintoutAfterTheGraph()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed");
    CalculationState state = species();
    ShrinkageGraphDialog graph(state, printer_, dialogs_);
    graph.computeShrinkageGraph(workedCase());
    graph.print();

    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(workedCase());
    const QString resultsPdf = dir_->filePath("results.pdf");
    dialogs_.answerNextPrintDialog({true, 1, resultsPdf});
    QTimer::singleShot(0, &results, [&results] { child<QPushButton>(&results, "printButton")->click(); });
    results.exec();
    QProcess text;
    text.start("pdftotext", {resultsPdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains("Example Wood"), "the results printout is blank");
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

QTEST_MAIN(TestPrintButtons)
#include "tst_printbuttons.moc"
