// Memory before and after opening and closing every window that the main
// window shows: the four result windows (through Compute) and the About and
// Credits dialogs. Each window is painted once, then closed. Printed per
// round: the resident memory (with its anonymous and file-backed parts), the
// heap in use, and the peak resident memory so far. A window that is released when it closes leaves the memory where it
// was; what remains is what Qt keeps for good once a window has needed it
// (fonts, glyphs, styles).
//
// Usage: bench_windows [rounds]   (run from the build's bin folder: the
// species files lie beside this executable)
#include "examplecalculation.h"
#include "ui/mainwindow.h"
#include "namedchild.h"
#include "ui/programdialogs.h"
#include "app/programwindows.h"
#include "data/woodspecies.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void report(const char *when)
{
    // Resident memory, and its parts in anonymous memory (the heap, images)
    // and in mapped files (program code, fonts).
    long residentKb = 0;
    long anonymousKb = 0;
    long fileKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        long *field = key == "VmRSS:"     ? &residentKb
                      : key == "RssAnon:" ? &anonymousKb
                      : key == "RssFile:" ? &fileKb
                                          : nullptr;
        if (field)
            status >> *field;
        status.ignore(1000, '\n');
    }
    const struct mallinfo2 heap = mallinfo2();
    const auto heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-28s %10ld %10ld %10ld %10ld %10ld\n", when, residentKb, anonymousKb, fileKb, heapKb,
                usage.ru_maxrss);
    std::fflush(stdout);
}

// Paints the next modal window once it is shown, then closes it.
void paintAndCloseNextModal()
{
    QTimer::singleShot(1, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            paintAndCloseNextModal();
            return;
        }
        modal->repaint();
        modal->close();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    alarm(120); // a window that never shows ends the run as a failure

    QTemporaryDir settingsFolder; // the settings of this run go nowhere else
    std::unique_ptr<QPrinter> printer;
    const ProgramPrinter programPrinter([&printer]() -> QPrinter & {
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    });
    ProgramDialogs dialogs;
    ProgramWindows windows(
        ProgramFiles{applicationDirectory(), settingsFolder.filePath(QStringLiteral("tarvello.ini")).toStdString()},
        programPrinter, dialogs);
    windows.showMainWindow();
    MainWindow &form = *windows.mainWindow;
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The main window was not shown\n");
        return 1;
    }
    QTest::qWait(200); // the icon, set after the first paint

    QPushButton *computeButton = fillExampleCalculation(form);
    QTest::qWait(50);

    std::printf("%-28s %10s %10s %10s %10s %10s\n", "when", "rss_kb", "anon_kb", "file_kb", "heap_kb", "peak_rss_kb");
    report("main window shown");
    for (int round = 1; round <= rounds; ++round) {
        for (int calculation = InitialFinalCalculation; calculation <= EmcTableCalculation; ++calculation) {
            form.selectCalculation(calculation);
            paintAndCloseNextModal();
            computeButton->click();
        }
        QTest::qWait(50); // released windows are gone, posted events done
        report(qPrintable(QStringLiteral("round %1, result windows").arg(round)));
        for (QAction *command :
             {namedChild<QAction>(&form, "aboutAction"), namedChild<QAction>(&form, "creditsAction")}) {
            paintAndCloseNextModal();
            command->trigger();
        }
        QTest::qWait(50);
        report(qPrintable(QStringLiteral("round %1, About, Credits").arg(round)));
    }
    form.selectCalculation(InitialFinalCalculation);
    return 0;
}
