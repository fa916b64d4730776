#pragma once
// tarvello --summary FILE: a climate log's summary on standard output, for a
// person or a nightly job. A refused file is named on standard error.

#include "app/commandline.h"

class QTextStream;

// The exit status: ExitSuccess, or ExitRefused when the file is refused.
int runSummary(const CommandLine::Summary &options, QTextStream &out, QTextStream &err);
