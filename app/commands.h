#pragma once
// Running the command the command line names (commandline.h): each command
// that needs no window, through the unit that does its work.

#include "app/commandline.h"

class QTextStream;

// Whether `commandLine` runs without windows.
bool runsWithoutWindows(const CommandLine &commandLine);

// Runs a command that needs no window, writing to `out` and `err`; returns
// the exit status. Needs a QCoreApplication only for its name and version.
int runCommand(const CommandLine &commandLine, QTextStream &out, QTextStream &err);

// Runs the command as runCommand does, its output written to standard output
// once it is complete, its messages to standard error. Output that cannot be
// written whole (a full disk, a file-size limit) is said on standard error
// with the system's reason, and the exit status is then ExitNotWritten: a
// cut-off summary is no success.
int runCommandOnStandardStreams(const CommandLine &commandLine);
