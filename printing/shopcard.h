#pragma once
// The Movement Planner's shop card: its report (date, species, cut, board,
// the states with their climates, swing and answers) and the season chart
// on one portrait page, in the largest type that fits, the chart taking the
// room left.

#include "core/plannerreport.h"

class QPrinter;
struct SeasonChart;

// Paints the card on `printer`, turned to portrait; `chart` may be null.
// Raises AppError when the printer cannot be painted on.
void printShopCard(QPrinter &printer, const planner::Report &report, const SeasonChart *chart);
