// Tarvello: how much a board swells or shrinks when the climate changes.

#include "programwindows.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpApplication(application);

    QPrinter printer(QPrinter::HighResolution); // the program's one printer
    ProgramWindows windows(ProgramFiles::BesideExecutable(), printer);
    windows.ShowMainWindow();
    QTimer::singleShot(0, windows.Form1.get(), [&windows] { windows.Form1->ReportTruncatedSpeciesFiles(); });
    return application.exec();
}
