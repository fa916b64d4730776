#pragma once
// What assistive technology learns of an x-y chart: a chart named by its
// accessible name (or, without one, by its graph title) whose description
// says what the picture shows: the titles, the axis ranges, the legend and
// every point of every series.

#include <QString>

class XYGraph;

// The chart's description, one line per item: the graph title, each axis
// with its range, the legend entries, then each series with its points as
// "x: y" pairs in order of x.
QString xyGraphDescription(const XYGraph &graph);

// Makes every XYGraph answer assistive technology through the interface
// above; installed once, on the first call.
void installXyGraphAccessibility();
