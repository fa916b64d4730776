// Tarvello: how much a board swells or shrinks when the climate changes.

#include "app/commandline.h"
#include "app/commands.h"
#include "app/programwindows.h"
#include "app/translations.h"
#include "ui/closeonsignal.h"
#include "ui/movementplannerwindow.h"
#include "ui/programdialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file-size limit (ulimit -f) a write then fails with EFBIG, which
    // every save reports, leaving the old file as it was, instead of the
    // signal ending the program with the work unsaved. Set before any thread
    // is started.
    std::signal(SIGXFSZ, SIG_IGN);

    // Decided before any application object exists: a command that needs no
    // window runs without a display.
    const QStringList arguments = argumentsOf(argc, argv);
    const CommandLine commandLine = readCommandLine(arguments);
    if (runsWithoutWindows(commandLine)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tarvello"));
        installTranslations(application);
        // Read again now that the translations are installed, for the help
        // and the messages in the desktop's language.
        return runCommandOnStandardStreams(readCommandLine(arguments));
    }

    QApplication application(argc, argv);
    setUpApplication(application);
    installTranslations(application);

    // The program's one printer, made when a window first needs it.
    std::unique_ptr<QPrinter> printer;
    const ProgramPrinter programPrinter([&printer]() -> QPrinter & {
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    });
    // The real dialogs, asked by every window.
    ProgramDialogs dialogs;
    ProgramWindows windows(programFilesBesideExecutable(), programPrinter, dialogs);
    // Logout, kill and Ctrl+C close the program as File > Exit does, so the
    // settings are written; so does the session manager's request to save
    // before the session ends.
    const CloseOnSignal closeOnSignal(*windows.mainWindow);
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, windows.mainWindow.get(),
        [&windows](QSessionManager &) { windows.mainWindow->commitSettings(); }, Qt::DirectConnection);
    windows.showMainWindow();
    QTimer::singleShot(0, windows.mainWindow.get(), [&windows] {
        windows.mainWindow->reportSettingsMove();
        windows.mainWindow->reportTruncatedSpeciesFiles();
    });
    // A piece file named on the command line opens in the piece planner, a
    // climate log in the movement planner.
    for (const QString &file : commandLine.files) {
        QTimer::singleShot(0, windows.mainWindow.get(), [&windows, file] {
            if (file.endsWith(QLatin1String(".tarvello"), Qt::CaseInsensitive)) {
                windows.mainWindow->showPiecePlanner(file);
                return;
            }
            windows.mainWindow->showMovementPlanner();
            windows.mainWindow->planner()->readClimateLog(file);
        });
    }
    const int status = application.exec();
    // A save that failed as a signal closed the program is no success.
    return closeOnSignal.closeFailed() ? ExitNotWritten : status;
}
