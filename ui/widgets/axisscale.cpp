/*
 * Chooses the range and 1-2-5 tick step of a chart axis and derives its ticks. chooseScale keeps
 * the stored step while its interval count is in bounds; otherwise it starts from a step above the
 * span and walks down through smaller() until there are enough intervals. Whenever the data are
 * not finite, the range is empty or no step fits, it falls back to the design range marked
 * unusable. tickValues and tickLabels both work from the returned AxisScale, and the labels are
 * formatted from the tick values.
 */
#include "ui/widgets/axisscale.h"

#include "core/numberformat.h"

#include <algorithm>
#include <cmath>

double NiceStep::value() const
{
    // For example {5, -2} gives 5 / 100 = 0.05 and {2, 3} gives 2 * 1000.
    return exponent >= 0 ? mantissa * std::pow(10.0, exponent) : mantissa / std::pow(10.0, -exponent);
}

NiceStep NiceStep::smaller() const
{
    // Cycles 5, 2, 1 and then 5 one power lower: 5, 2, 1, 0.5, 0.2 and so on; any other mantissa
    // also goes to 5 one power lower.
    switch (mantissa) {
    case 5:
        return {2, exponent};
    case 2:
        return {1, exponent};
    default:
        return {5, exponent - 1};
    }
}

namespace {

// Tick indices, forgiving the rounding of the division so that a value lying
// on a tick is not widened to the next one.
double floorIndex(double q)
{
    // The allowance grows with |q|, never below 1e-9: a quotient of 2.9999999999 floors to 3.
    return std::floor(q + 1e-9 * std::max(1.0, std::fabs(q)));
}

double ceilIndex(double q)
{
    return std::ceil(q - 1e-9 * std::max(1.0, std::fabs(q)));
}

AxisScale unusable(const AxisSettings &settings)
{
    // The design range and stored step, so a caller that ignores usable still has numbers.
    AxisScale scale;
    scale.min = settings.designMin;
    scale.max = settings.designMax;
    scale.step = settings.storedStep.value();
    scale.usable = false;
    return scale;
}

} // namespace

AxisScale chooseScale(const AxisSettings &settings, std::optional<DataRange> data, bool dataFinite)
{
    if (!dataFinite)
        return unusable(settings);
    double lo = settings.designMin;
    double hi = settings.designMax;
    if (settings.autoSizing && data) {
        lo = data->lo;
        hi = data->hi;
        if (lo == hi) {
            // Values all 4 give 2 to 6; values all 0 give -1 to 1.
            const double half = lo == 0 ? 1.0 : std::fabs(lo) / 2;
            lo -= half;
            hi += half;
        }
    }
    // Also catches a bad design range and a span that overflows.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) || !std::isfinite(hi - lo))
        return unusable(settings);

    auto intervals = [&](NiceStep step) {
        const double value = step.value();
        if (settings.autoSizing)
            return ceilIndex(hi / value) - floorIndex(lo / value);
        return (hi - lo) / value + 1e-9;
    };

    NiceStep step = settings.storedStep;
    const double storedIntervals = intervals(step);
    if (storedIntervals < MinAxisSteps || storedIntervals > MaxAxisSteps) {
        // Start well above the span (at most two intervals), then go down.
        step = {1, static_cast<int>(std::ceil(std::log10(hi - lo))) + 1};
        bool found = false;
        // Bounded so that a tiny span cannot loop forever; a step that underflows or overflows is
        // skipped.
        for (int guard = 0; guard < 2000 && step.exponent > -300; ++guard, step = step.smaller()) {
            const double value = step.value();
            if (!(value > 0) || !std::isfinite(value))
                continue;
            if (intervals(step) >= MinAxisSteps) {
                found = true;
                break;
            }
        }
        if (!found)
            return unusable(settings);
    }

    AxisScale scale;
    scale.step = step.value();
    if (settings.autoSizing) {
        // With step 2, 0.3 to 9.7 widens to 0 to 10.
        scale.min = floorIndex(lo / scale.step) * scale.step;
        scale.max = ceilIndex(hi / scale.step) * scale.step;
    } else {
        scale.min = lo;
        scale.max = hi;
    }
    // Step 2 gives 0 decimals, step 0.5 gives 1.
    scale.decimals = settings.labelDecimals >= 0 ? settings.labelDecimals : std::max(0, -step.exponent);
    // Checked again because widening can overflow to infinity.
    scale.usable = std::isfinite(scale.min) && std::isfinite(scale.max) && scale.min < scale.max;
    if (!scale.usable)
        return unusable(settings);
    return scale;
}

std::vector<double> tickValues(const AxisScale &scale)
{
    std::vector<double> ticks;
    if (!scale.usable)
        return ticks;
    // Each tick from its index, so that the tick at zero is exactly 0.
    const double first = ceilIndex(scale.min / scale.step);
    const double last = floorIndex(scale.max / scale.step);
    for (double n = first; n <= last && ticks.size() <= 1000; ++n)
        ticks.push_back(n == 0 ? 0.0 : n * scale.step);
    return ticks;
}

std::vector<std::string> tickLabels(const AxisScale &scale)
{
    std::vector<std::string> labels;
    for (double value : tickValues(scale))
        labels.push_back(formatFixed(value, 0, scale.decimals));
    return labels;
}
