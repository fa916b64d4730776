// The Print buttons of the result windows: which orientation each printout
// uses, how many jobs it makes, and whether its window stays open.
#include "printedfiles.h"
#include "printing/pieceprint.h"
#include "printing/printjob.h"
#include "printing/seasonchart.h"
#include "printing/shopcard.h"
#include "testsupport.h"
#include "ui/emctabledialog.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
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

// The printouts that paint on the printer in their own way.
enum class Printout { Text, Graph, ShopCard, Piece };

// A job that leaves the printer's paint engine as unlike a new one as it
// can: scaled, a wide red pen and then none, a brush, half opacity.
void printSpoilingJob(QPrinter &printer)
{
    printJob(printer, [](QPrinter &target) {
        QPainter painter(&target);
        painter.scale(3, 3);
        painter.setOpacity(0.5);
        painter.setPen(QPen(Qt::red, 9));
        painter.setBrush(Qt::green);
        painter.drawRect(10, 10, 50, 50);
        painter.setPen(Qt::NoPen);
        painter.drawRect(70, 10, 50, 50);
    });
}

// The pages of the PDF file `path` drawn at 50 dpi, in grey.
QByteArray drawnPages(const QString &path)
{
    QProcess process;
    process.start("pdftoppm", {"-r", "50", "-gray", path});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

} // namespace

Q_DECLARE_METATYPE(Printout)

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
    void printoutDrawsAsOnANewPrinter_data();
    void printoutDrawsAsOnANewPrinter();

private:
    void print(Printout printout, QPrinter &printer, const QString &path);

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

void TestPrintButtons::print(Printout printout, QPrinter &printer, const QString &path)
{
    printer.setOutputFileName(path);
    switch (printout) {
    case Printout::Text: {
        PrintFont font;
        font.font = QFont("Liberation Sans", 12);
        const PrintDocument document{{{"Example Wood"}}, {}, {{"10.000", FontRole::Table}, {" 10.093"}}};
        printJob(printer, [&](QPrinter &target) { paintTextDocument(target, document, font, font); });
        break;
    }
    case Printout::Graph: {
        CalculationState state = species();
        ShrinkageGraphDialog graph(state, printer, dialogs_);
        graph.computeShrinkageGraph(workedCase());
        graph.print();
        break;
    }
    case Printout::ShopCard: {
        planner::Report report;
        report.date = "2026-03-14";
        report.species = "Example Wood";
        report.header = {"State", "Width"};
        report.rows = {{"Made at", "8.250\""}, {"Summer", "8.338\""}};
        report.swing = "0.123\" in width";
        const SeasonChart chart{"Width through the seasons", "Width (in)", "Width", "Made at",
                                {"Winter", "Summer"},        {8.2, 8.34},  8.25};
        printJob(printer, [&](QPrinter &target) { printShopCard(target, report, &chart); });
        break;
    }
    case Printout::Piece: {
        QTextDocument document;
        document.setHtml("<h2>Hall table</h2><p>Top and aprons</p>"
                         "<table border=\"1\" cellspacing=\"0\"><tr><th>Part</th><th>Width to cut</th></tr>"
                         "<tr><td>Top</td><td>11 19/64\"</td></tr></table>");
        printJob(printer, [&](QPrinter &target) { printPiece(target, document); });
        break;
    }
    }
}

void TestPrintButtons::printoutDrawsAsOnANewPrinter_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::newRow("text") << Printout::Text;
    QTest::newRow("graph") << Printout::Graph;
    QTest::newRow("shop card") << Printout::ShopCard;
    QTest::newRow("piece") << Printout::Piece;
}

// The program keeps one printer, and with it one paint engine, from job to
// job: a printout must come out the same after any earlier job as on a new
// printer.
void TestPrintButtons::printoutDrawsAsOnANewPrinter()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) is needed");
    QFETCH(Printout, printout);
    QPrinter newPrinter;
    newPrinter.setOutputFormat(QPrinter::PdfFormat);
    print(printout, newPrinter, dir_->filePath("new.pdf"));

    printSpoilingJob(printer_);
    print(printout, printer_, dir_->filePath("after.pdf"));

    const QByteArray expected = drawnPages(dir_->filePath("new.pdf"));
    QVERIFY(!expected.isEmpty());
    QVERIFY2(drawnPages(dir_->filePath("after.pdf")) == expected, "the earlier job changed the printout");
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

QTEST_MAIN(TestPrintButtons)
#include "tst_printbuttons.moc"
