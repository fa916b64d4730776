// Tarvello: how much a board swells or shrinks when the climate changes.

#include "programwindows.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpApplication(application);

    // The program's one printer, made when a window first needs it.
    std::unique_ptr<QPrinter> printer;
    const ProgramPrinter programPrinter([&printer]() -> QPrinter & {
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    });
    ProgramWindows windows(ProgramFiles::BesideExecutable(), programPrinter);
    windows.ShowMainWindow();
    QTimer::singleShot(0, windows.Form1.get(), [&windows] { windows.Form1->ReportTruncatedSpeciesFiles(); });
    return application.exec();
}
