#include "app/commands.h"

#include "app/summarycommand.h"
#include "core/apperror.h"
#include "data/piececommand.h"
#include "data/safefile.h"
#include "data/woodspecies.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sstream>
#include <unistd.h>

namespace {

// The piece's report, written through the streams the piece command takes.
int runReport(const CommandLine::Report &options, QTextStream &out, QTextStream &err)
{
    SpeciesTables species;
    try {
        loadSpeciesTables(species);
    } catch (const AppError &error) {
        err << QCoreApplication::translate("CommandLine", "The species tables: %1")
                   .arg(QString::fromStdString(error.message()))
            << "\n";
        return ExitRefused;
    }
    std::ostringstream report;
    std::ostringstream problem;
    const int status = reportPiece(options.file, options.csv, species, report, problem);
    out << QString::fromStdString(report.str());
    err << QString::fromStdString(problem.str());
    return status == ReportDone ? ExitSuccess : ExitRefused;
}

} // namespace

bool runsWithoutWindows(const CommandLine &commandLine)
{
    return commandLine.mode != CommandLine::Mode::Windows;
}

int runCommand(const CommandLine &commandLine, QTextStream &out, QTextStream &err)
{
    switch (commandLine.mode) {
    case CommandLine::Mode::Help:
        out << commandLine.helpText;
        return ExitSuccess;
    case CommandLine::Mode::Version:
        out << QStringLiteral("Tarvello %1\n").arg(QStringLiteral(TARVELLO_VERSION));
        return ExitSuccess;
    case CommandLine::Mode::Summary:
        return runSummary(commandLine.summary, out, err);
    case CommandLine::Mode::Report:
        return runReport(commandLine.report, out, err);
    case CommandLine::Mode::Error:
        err << commandLine.error << "\n"
            << QCoreApplication::translate("CommandLine", "Try --help for the options.") << "\n";
        return ExitUsage;
    case CommandLine::Mode::Windows:
        break;
    }
    return ExitSuccess;
}

int runCommandOnStandardStreams(const CommandLine &commandLine)
{
    QTextStream err(stderr);
    QString output;
    QTextStream out(&output);
    const int status = runCommand(commandLine, out, err);
    out.flush();
    // Written with write(2) in one place, so that a failed write is seen
    // with its reason; a stream on stdout would keep it in its buffers.
    const QByteArray bytes = output.toUtf8();
    if (const int error = writeAll(STDOUT_FILENO, std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        err << QCoreApplication::translate("CommandLine", "Unable to write to standard output: %1.")
                   .arg(QString::fromStdString(systemErrorText(error)))
            << "\n";
        return ExitNotWritten;
    }
    return status;
}
