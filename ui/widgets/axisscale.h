#pragma once
// Axis scaling of the x-y chart: the range and tick step an axis shows for
// its data, and the tick values and labels that follow from them. Plain
// functions on numbers, free of any drawing.

#include <optional>
#include <string>
#include <vector>

// The scale of an axis as the chart uses it: the range, the tick step, and
// whether the range can be drawn at all.
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 0.2;
    int decimals = 1; // of the tick labels
    bool usable = true;
};

// A tick step of the form mantissa * 10^exponent, mantissa 1, 2 or 5.
struct NiceStep {
    int mantissa;
    int exponent;

    double value() const;
    NiceStep smaller() const; // the next 1-2-5 step down
};

// Design-time settings of an axis.
struct AxisSettings {
    bool autoSizing;  // the range follows the data
    double designMin; // the range when it does not, or when there are no data
    double designMax;
    NiceStep storedStep; // kept while it gives MinAxisSteps to MaxAxisSteps intervals
    int labelDecimals;   // -1: as many as the step needs
};

// Tick intervals an axis may have.
inline constexpr double MaxAxisSteps = 20;
inline constexpr double MinAxisSteps = 5;

// The smallest and largest value of the data along an axis.
struct DataRange {
    double lo;
    double hi;
};

// The range and step of an axis. `data` is empty when there are no points;
// `dataFinite` is false when any value is not finite, which makes the range
// unusable. An auto-sized axis spans the data widened to whole steps; values
// all equal are spread over a range around them. The stored step is kept
// while it gives between MinAxisSteps and MaxAxisSteps intervals; otherwise
// the step is the largest 1-2-5 step giving at least MinAxisSteps, so that
// the data fill the plot whatever their magnitude.
AxisScale chooseScale(const AxisSettings &settings, std::optional<DataRange> data, bool dataFinite);

// The whole multiples of the step within the range of a usable scale; none
// for an unusable one. The tick at zero is exactly 0, never -0.
std::vector<double> tickValues(const AxisScale &scale);

// The tick values as the axis labels them, with the scale's decimals.
std::vector<std::string> tickLabels(const AxisScale &scale);
