#pragma once
// The command line read before any window: `--report PIECE.tarvello [--csv]`
// prints a piece's results, `--help` and `--version` their texts, all without
// a display. Anything else (piece files to open) is left to the windows.

#include <optional>

// The exit code when the command line asks for work done without a window;
// nothing when the program is to open its windows.
std::optional<int> runWithoutWindow(int &argc, char **argv);
