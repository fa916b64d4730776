// Tarvello: how much a board swells or shrinks when the climate changes.

#include "closeonsignal.h"
#include "piececommandline.h"
#include "programdialogs.h"
#include "programwindows.h"

#include <QApplication>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    // Decided before a display is needed.
    if (const std::optional<int> exitCode = runWithoutWindow(argc, argv))
        return *exitCode;
    QApplication application(argc, argv);
    setUpApplication(application);

    // The program's one printer, made when a window first needs it.
    std::unique_ptr<QPrinter> printer;
    const ProgramPrinter programPrinter([&printer]() -> QPrinter & {
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    });
    // The real dialogs, asked by every window.
    ProgramDialogs dialogs;
    ProgramWindows windows(ProgramFiles::besideExecutable(), programPrinter, dialogs);
    // Logout, kill and Ctrl+C close the program as File > Exit does, so the
    // settings are written; so does the session manager's request to save
    // before the session ends.
    const CloseOnSignal closeOnSignal(*windows.mainWindow);
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, windows.mainWindow.get(),
        [&windows](QSessionManager &) { windows.mainWindow->commitSettings(); }, Qt::DirectConnection);
    windows.showMainWindow();
    QTimer::singleShot(0, windows.mainWindow.get(), [&windows] { windows.mainWindow->reportTruncatedSpeciesFiles(); });
    // Piece files named on the command line open in the piece planner.
    const QStringList pieceFiles = QApplication::arguments().mid(1);
    if (!pieceFiles.isEmpty())
        QTimer::singleShot(0, windows.mainWindow.get(), [&windows, pieceFiles] {
            for (const QString &file : pieceFiles)
                windows.mainWindow->showPiecePlanner(file);
        });
    return application.exec();
}
