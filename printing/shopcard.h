#pragma once
// The Movement Planner's shop card: its report (species, cut, board, states,
// swing and answers) on one portrait page, in the largest type that fits.

#include "plannerreport.h"

class QPrinter;

// Paints the card on `printer`, turned to portrait. Raises AppError when the
// printer cannot be painted on.
void printShopCard(QPrinter &printer, const planner::Report &report);
