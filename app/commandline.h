#pragma once
// The program's command line, read before any application object exists:
// a command that needs no window (--summary, --report, --help, --version, or a
// mistake in the arguments) runs under a QCoreApplication and needs no
// display; otherwise the windows open, with the files named on the command
// line (a climate log, "*.csv", opens in the movement planner, a piece,
// "*.tarvello", in the piece planner).
//
// A command is an option of the parser (addCommandOptions), a field of
// CommandLine and a branch of runCommand (commands.h), with its work in a
// unit of its own (summarycommand.h, piececommand.h).

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Mode {
        Windows, // open the windows, with `files`
        Help,
        Version,
        Summary, // --summary FILE
        Report,  // --report PIECE
        Error,   // `error` says what is wrong with the arguments
    };
    Mode mode = Mode::Windows;
    QString error;
    QString helpText;
    QStringList files; // named for the windows to open

    // --summary FILE [--unit C|F] [--smoothing-days D] [--day-first]
    // [--sensors T,H] [--csv]
    struct Summary {
        QString file;
        QString unit; // "C", "F" or empty
        double smoothingDays = 7;
        bool dayFirst = false;
        QString temperatureSensor, humiditySensor;
        bool csv = false;
    } summary;

    // --report PIECE [--csv]
    struct Report {
        QString file;
        bool csv = false;
    } report;
};

// Exit statuses of the program and its commands.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitUsage = 1;   // the arguments are wrong
inline constexpr int ExitRefused = 2; // the file named is refused
// What was to be written could not be: a command's output, or the settings
// as a signal closed the program.
inline constexpr int ExitNotWritten = 3;

// Reads `arguments` (the program's name first) as given to main, Qt's own
// window options (-platform, -style...) let through for the application.
CommandLine readCommandLine(const QStringList &arguments);
