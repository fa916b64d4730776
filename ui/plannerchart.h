#pragma once
// The Movement Planner's chart from its plan: each season's width by name,
// and the width it was made at.

#include "core/planner.h"
#include "printing/seasonchart.h"

SeasonChart plannerChart(const planner::Plan &plan, planner::LengthUnit unit);

// The chart while there are no results: its title only.
SeasonChart emptyPlannerChart();
