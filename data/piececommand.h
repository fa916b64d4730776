#pragma once
// `tarvello --report PIECE.tarvello [--csv]`: a piece's results printed
// without a window. Plain text gives the climate, the cut list and the
// design answers; CSV one line for each part and state.

#include "data/woodspecies.h"

#include <QString>
#include <iosfwd>

// Exit codes of the report.
inline constexpr int ReportDone = 0;
inline constexpr int ReportRefused = 2;

// Reads the piece at `path` and writes its report to `out`: ReportDone; a
// file refused or a piece that cannot be worked out: the message to `err`,
// ReportRefused, and nothing on `out`.
int reportPiece(const QString &path, bool csv, const SpeciesTables &species, std::ostream &out, std::ostream &err);
