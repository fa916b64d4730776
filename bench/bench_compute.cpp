// How long a press of Compute takes to put its result window on the screen,
// for each of the four calculations, against showing an empty modal dialog of
// the same size over the same main window: from the press (or the exec()
// call) to the end of the window's first paint. Medians of many repetitions;
// the first press is reported apart, because it also loads what the window
// needs for the first time (fonts, styles). Every press makes its window
// anew, and it is released when it closes. "window" is one filled result
// window shown again and again as it is, without computing or making it:
// what painting its contents costs by itself.
//
// bench_compute --first N times instead only the first press after start,
// of calculation N (0 to 3), in a process that has made no result window
// yet: what a person waits for at the first Compute of a session.
//
// Usage: bench_compute [repetitions] | bench_compute --first N   (run from
// the build's bin folder: the species files lie beside this executable)
#include "ui/emctabledialog.h"
#include "examplecalculation.h"
#include "ui/mainwindow.h"
#include "ui/programdialogs.h"
#include "app/programwindows.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"
#include "data/woodspecies.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Measures from start() to the end of the first paint of one window (or of
// whichever dialog paints first, for a window that is yet to be made), then
// closes that window, which ends its modal loop.
class PaintClock : public QObject {
public:
    using QObject::QObject;

    void start(QDialog *window)
    {
        window_ = window;
        started_ = true;
        painted_ = false;
        timer_.start();
    }
    double elapsedMs() const { return static_cast<double>(elapsedNs_) / 1e6; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (started_ && !painted_ && event->type() == QEvent::Paint) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            QDialog *painting = widget ? qobject_cast<QDialog *>(widget->window()) : nullptr;
            if (painting && (!window_ || painting == window_)) {
                window_ = painting;
                painted_ = true;
                // Queued: the rest of the window is painted and flushed first.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        elapsedNs_ = timer_.nsecsElapsed();
                        QDialog *window = window_;
                        window_ = nullptr;
                        started_ = false;
                        window->done(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QDialog *window_ = nullptr;
    bool started_ = false;
    bool painted_ = false;
    QElapsedTimer timer_;
    qint64 elapsedNs_ = 0;
};

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    const bool firstOnly = argc > 2 && std::strcmp(argv[1], "--first") == 0;
    const int firstItem =
        firstOnly ? std::clamp(std::atoi(argv[2]), int(InitialFinalCalculation), int(EmcTableCalculation)) : 0;
    const int repetitions = !firstOnly && argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    alarm(600); // a window that never paints ends the run as a failure

    QTemporaryDir settingsFolder; // the settings of this run go nowhere else
    QPrinter printer(QPrinter::HighResolution);
    ProgramDialogs dialogs;
    ProgramWindows windows(
        ProgramFiles{applicationDirectory(), settingsFolder.filePath(QStringLiteral("tarvello.ini")).toStdString()},
        printer, dialogs);
    windows.showMainWindow();
    MainWindow &form = *windows.mainWindow;
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The main window was not shown\n");
        return 1;
    }

    QPushButton *computeButton = fillExampleCalculation(form);

    PaintClock clock;
    application.installEventFilter(&clock);

    if (firstOnly) {
        // A person presses once the window has settled: after the icon that
        // follows its first paint.
        if (!QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000))
            std::fprintf(stderr, "The application icon was not set\n");
        form.selectCalculation(firstItem);
        clock.start(nullptr);
        computeButton->click();
        std::printf("first_ms %.3f\n", clock.elapsedMs());
        return 0;
    }

    // One filled window of each calculation, to be shown again as it is.
    ResultWindows &made = form.windows();
    const MainWindowInputs inputs = form.inputs();
    const auto results = made.newResultsDialog();
    results->computeInitialFinal(inputs);
    const auto shrinkageTable = made.newShrinkageTableDialog();
    shrinkageTable->computeShrinkageTable(inputs);
    const auto graph = made.newShrinkageGraphDialog();
    graph->computeShrinkageGraph(inputs);
    const auto emcTable = made.newEmcTableDialog();
    emcTable->computeEmcTable();

    struct Calculation {
        const char *name;
        CalculationChoice item;
        QDialog *window;
    };
    const Calculation calculations[] = {
        {"Initial/Final Shrinkage", InitialFinalCalculation, results.get()},
        {"Shrinkage vs. RH Table", ShrinkageTableCalculation, shrinkageTable.get()},
        {"Shrinkage vs. RH Graph", ShrinkageGraphCalculation, graph.get()},
        {"EMC vs. RH", EmcTableCalculation, emcTable.get()},
    };

    std::printf("%-24s %9s %9s %9s %9s %8s %9s\n", "calculation", "first_ms", "median_ms", "window_ms", "empty_ms",
                "ratio", "vs_window");
    for (const Calculation &calculation : calculations) {
        form.selectCalculation(calculation.item);
        QDialog empty(&form);
        empty.setWindowTitle(QStringLiteral("Tarvello"));
        empty.resize(calculation.window->size());

        auto compute = [&] {
            clock.start(nullptr); // the window this press makes
            computeButton->click();
            return clock.elapsedMs();
        };
        auto show = [&](QDialog *window) {
            clock.start(window);
            window->exec();
            return clock.elapsedMs();
        };

        const double first = compute();
        show(&empty);
        std::vector<double> computed;
        std::vector<double> windowOnly;
        std::vector<double> emptyOnly;
        for (int i = 0; i < repetitions; ++i) {
            computed.push_back(compute());
            windowOnly.push_back(show(calculation.window));
            emptyOnly.push_back(show(&empty));
        }
        const double median = medianOf(computed);
        const double windowMedian = medianOf(windowOnly);
        const double emptyMedian = medianOf(emptyOnly);
        std::printf("%-24s %9.3f %9.3f %9.3f %9.3f %8.2f %9.2f\n", calculation.name, first, median, windowMedian,
                    emptyMedian, median / emptyMedian, median / windowMedian);
        std::fflush(stdout);
    }
    return 0;
}
