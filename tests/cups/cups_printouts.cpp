// Prints each printout once through the default printer of the running print
// system, as a person would with the print dialog confirmed: the Piece
// Planner's piece (two copies), the results report (two copies), the
// shrinkage tables (radial and tangential), the EMC table and the graph. The
// jobs are read back from the scheduler's spool folder, given as the last
// argument: each printout must have handed the expected number of jobs to the
// queue, each one page in the printout's orientation (the settings are new:
// the results in portrait, the tables and the graph in landscape; the piece,
// printed first, in the new printer's portrait). Prints one line per job the
// scheduler received, in order:
//   job <orientation> <document>
//
// With the argument "refused" first the queue is expected to refuse every
// job: each printout must end with the print system's reason in the error
// box, no job may reach the spool folder, and the results window must stay
// open; the planner's shop card and the piece are refused likewise. Prints
// one line per refusal:
//   refused <document>: <message>
#include "app/programwindows.h"
#include "printedfiles.h"
#include "printing/printjob.h"
#include "scripteddialogs.h"
#include "testsupport.h"
#include "ui/emctabledialog.h"
#include "ui/mainwindow.h"
#include "ui/movementplannerwindow.h"
#include "ui/piecewindow.h"
#include "ui/programdialogs.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    const bool refusing = argc == 3 && QString(argv[1]) == "refused";
    if (argc != 2 && !refusing) {
        std::fprintf(stderr, "usage: cups_printouts [refused] <spool folder>\n");
        return 2;
    }
    // The documents of the jobs the scheduler takes from now on.
    PrintedFiles spooled = PrintedFiles::spooledIn(QString::fromLocal8Bit(argv[argc - 1]));

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        std::fprintf(stderr, "no default printer\n");
        return 2;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        std::fprintf(stderr, "the printer is not the print system's\n");
        return 2;
    }

    // Answers the print dialog as queued below and keeps the boxes.
    ProgramDialogs programDialogs;
    ScriptedDialogs dialogs(programDialogs);
    QTemporaryDir dir;
    for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
        QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    ProgramWindows windows(ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("t.ini").toStdString()}, printer,
                           dialogs);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    ui.initialTemperatureEdit->setText("70");
    ui.initialHumidityEdit->setText("50");
    ui.finalTemperatureEdit->setText("70");
    ui.finalHumidityEdit->setText("80");
    const MainWindowInputs inputs = form.inputs();
    const auto results = form.windows().newResultsDialog();
    const auto shrinkageTable = form.windows().newShrinkageTableDialog();
    const auto emcTable = form.windows().newEmcTableDialog();
    const auto shrinkageGraph = form.windows().newShrinkageGraphDialog();

    int failures = 0;
    if (refusing) {
        auto refused = [&failures, &dialogs, &spooled](const char *document) {
            const QStringList errors = dialogs.takeBoxes();
            const QStringList jobs = spooled.takeJobs();
            if (errors.size() != 1 || !errors[0].contains("not accepting jobs")) {
                std::fprintf(stderr, "%s: expected one refusal, got: %s\n", document, qPrintable(errors.join(" | ")));
                ++failures;
            }
            if (!jobs.isEmpty()) {
                std::fprintf(stderr, "%s: %lld jobs reached the queue\n", document,
                             static_cast<long long>(jobs.size()));
                ++failures;
            }
            for (const QString &error : errors)
                std::printf("refused %s: %s\n", document, qPrintable(error));
        };
        results->computeInitialFinal(inputs);
        results->show();
        dialogs.answerNextPrintDialog({true, 2});
        dialogs.answerNextBox();
        dialogs.answerNextBox(); // room for a second, unwanted box
        results->findChild<QPushButton *>("printButton")->click();
        if (!results->isVisible()) {
            std::fprintf(stderr, "results: the window closed after the refusal\n");
            ++failures;
        }
        refused("results");
        results->hide();

        shrinkageTable->computeShrinkageTable(inputs);
        dialogs.answerNextPrintDialog({true, 1});
        dialogs.answerNextBox();
        dialogs.answerNextBox();
        shrinkageTable->findChild<QPushButton *>("printButton")->click();
        refused("shrinkage");

        shrinkageGraph->computeShrinkageGraph(inputs);
        dialogs.answerNextBox();
        dialogs.answerNextBox();
        shrinkageGraph->findChild<QPushButton *>("printButton")->click();
        refused("graph");

        // The planner's shop card takes the same print flow.
        form.showMovementPlanner();
        MovementPlannerWindow *planner = form.planner();
        if (!planner->selectSpecies("Alder, red") || !planner->results()) {
            std::fprintf(stderr, "shop card: the planner has no results to print\n");
            ++failures;
        }
        dialogs.answerNextPrintDialog({true, 1});
        dialogs.answerNextBox();
        dialogs.answerNextBox();
        planner->findChild<QPushButton *>("printButton")->click();
        refused("shop card");

        // So does the Piece Planner's piece, each copy a job.
        form.showPiecePlanner();
        dialogs.answerNextPrintDialog({true, 2});
        dialogs.answerNextBox();
        dialogs.answerNextBox();
        form.piecePlanner()->findChild<QAction *>("printAction")->trigger();
        refused("piece");
        std::fflush(stdout);
        form.close();
        return failures == 0 ? 0 : 1;
    }

    auto report = [&failures, &dialogs, &spooled](const char *document, int expectedJobs, const QString &orientation) {
        const QStringList errors = dialogs.takeBoxes();
        for (const QString &error : errors) {
            std::fprintf(stderr, "%s: %s\n", document, qPrintable(error));
            ++failures;
        }
        const QStringList jobs = spooled.takeJobs();
        if (jobs.size() != expectedJobs) {
            std::fprintf(stderr, "%s: %lld jobs, expected %d\n", document, static_cast<long long>(jobs.size()),
                         expectedJobs);
            ++failures;
        }
        for (const QString &job : jobs) {
            const qsizetype pages = pdfPageOrientations(job).size();
            const QString printed = jobOrientation(job);
            if (pages != 1 || printed != orientation) {
                std::fprintf(stderr, "%s: %s is %lld page(s), %s; expected 1 page, %s\n", document, qPrintable(job),
                             static_cast<long long>(pages), qPrintable(printed), qPrintable(orientation));
                ++failures;
            }
            std::printf("job %s %s\n", qPrintable(printed), document);
        }
    };

    // The piece takes the printer's orientation: a new printer's portrait.
    form.showPiecePlanner();
    dialogs.answerNextPrintDialog({true, 2});
    dialogs.answerNextBox();
    form.piecePlanner()->findChild<QAction *>("printAction")->trigger();
    report("piece", 2, "portrait");

    results->computeInitialFinal(inputs);
    dialogs.answerNextPrintDialog({true, 2});
    dialogs.answerNextBox();
    results->print();
    report("results", 2, "portrait");

    shrinkageTable->computeShrinkageTable(inputs);
    dialogs.answerNextPrintDialog({true, 1});
    dialogs.answerNextBox();
    shrinkageTable->print();
    report("shrinkage", 2, "landscape");

    emcTable->computeEmcTable();
    dialogs.answerNextPrintDialog({true, 1});
    dialogs.answerNextBox();
    emcTable->print();
    report("emc", 1, "landscape");

    // The graph prints itself as one job, without a dialog: the queue can
    // print.
    shrinkageGraph->computeShrinkageGraph(inputs);
    dialogs.answerNextBox();
    dialogs.answerNextPrintDialog({false, 1});
    shrinkageGraph->print();
    if (!dialogs.hasPrintDialogAnswer()) {
        std::fprintf(stderr, "graph: the print dialog was shown\n");
        ++failures;
    }
    report("graph", 1, "landscape");
    std::fflush(stdout);
    form.close();
    return failures == 0 ? 0 : 1;
}
