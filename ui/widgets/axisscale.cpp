#include "axisscale.h"

#include "numberformat.h"

#include <algorithm>
#include <cmath>

double NiceStep::Value() const
{
    return exponent >= 0 ? mantissa * std::pow(10.0, exponent) : mantissa / std::pow(10.0, -exponent);
}

NiceStep NiceStep::Smaller() const
{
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
double FloorIndex(double q)
{
    return std::floor(q + 1e-9 * std::max(1.0, std::fabs(q)));
}

double CeilIndex(double q)
{
    return std::ceil(q - 1e-9 * std::max(1.0, std::fabs(q)));
}

AxisScale Unusable(const AxisSettings &settings)
{
    AxisScale scale;
    scale.min = settings.designMin;
    scale.max = settings.designMax;
    scale.step = settings.storedStep.Value();
    scale.usable = false;
    return scale;
}

} // namespace

AxisScale ChooseScale(const AxisSettings &settings, std::optional<DataRange> data, bool dataFinite)
{
    if (!dataFinite)
        return Unusable(settings);
    double lo = settings.designMin;
    double hi = settings.designMax;
    if (settings.autoSizing && data) {
        lo = data->lo;
        hi = data->hi;
        if (lo == hi) {
            const double half = lo == 0 ? 1.0 : std::fabs(lo) / 2;
            lo -= half;
            hi += half;
        }
    }
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) || !std::isfinite(hi - lo))
        return Unusable(settings);

    auto intervals = [&](NiceStep step) {
        const double value = step.Value();
        if (settings.autoSizing)
            return CeilIndex(hi / value) - FloorIndex(lo / value);
        return (hi - lo) / value + 1e-9;
    };

    NiceStep step = settings.storedStep;
    const double storedIntervals = intervals(step);
    if (storedIntervals < MinAxisSteps || storedIntervals > MaxAxisSteps) {
        // Start well above the span (at most two intervals), then go down.
        step = {1, static_cast<int>(std::ceil(std::log10(hi - lo))) + 1};
        bool found = false;
        for (int guard = 0; guard < 2000 && step.exponent > -300; ++guard, step = step.Smaller()) {
            const double value = step.Value();
            if (!(value > 0) || !std::isfinite(value))
                continue;
            if (intervals(step) >= MinAxisSteps) {
                found = true;
                break;
            }
        }
        if (!found)
            return Unusable(settings);
    }

    AxisScale scale;
    scale.step = step.Value();
    if (settings.autoSizing) {
        scale.min = FloorIndex(lo / scale.step) * scale.step;
        scale.max = CeilIndex(hi / scale.step) * scale.step;
    } else {
        scale.min = lo;
        scale.max = hi;
    }
    scale.decimals = settings.labelDecimals >= 0 ? settings.labelDecimals : std::max(0, -step.exponent);
    scale.usable = std::isfinite(scale.min) && std::isfinite(scale.max) && scale.min < scale.max;
    if (!scale.usable)
        return Unusable(settings);
    return scale;
}

std::vector<double> TickValues(const AxisScale &scale)
{
    std::vector<double> ticks;
    if (!scale.usable)
        return ticks;
    // Each tick from its index, so that the tick at zero is exactly 0.
    const double first = CeilIndex(scale.min / scale.step);
    const double last = FloorIndex(scale.max / scale.step);
    for (double n = first; n <= last && ticks.size() <= 1000; ++n)
        ticks.push_back(n == 0 ? 0.0 : n * scale.step);
    return ticks;
}

std::vector<std::string> TickLabels(const AxisScale &scale)
{
    std::vector<std::string> labels;
    for (double value : TickValues(scale))
        labels.push_back(FormatFixed(value, 0, scale.decimals));
    return labels;
}
