#pragma once
// What a printout reads of a table window's grid.

#include "reports.h"

class StringGrid;

GridTexts GridTextsOf(const StringGrid &grid);
