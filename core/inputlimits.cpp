#include "core/inputlimits.h"
#include "core/text.h"

#include <cmath>
#include <limits>

namespace inputlimits {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double AbsoluteZeroCelsius = -273.15;
constexpr double AbsoluteZeroFahrenheit = -459.67;

} // namespace

bool tooLargeForSingle(double value)
{
    return !(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()));
}

std::string tooLargeRule()
{
    return coreText("InputLimits", "is too large");
}

std::optional<std::string> lengthProblem(double value, bool inches, LengthKind kind)
{
    if (tooLargeForSingle(value))
        return tooLargeRule();
    if (kind == LengthKind::Depth && value < 0)
        return coreText("InputLimits", "must not be negative");
    const double millimetres = inches ? value * MillimetresPerInch : value;
    // Not more than 0 once held as a 32-bit number: 1e-50 would become 0.
    if (kind == LengthKind::Positive && !(static_cast<float>(millimetres) >= std::numeric_limits<float>::min()))
        return coreText("InputLimits", "must be more than 0");
    if (millimetres > MaxLengthMillimetres)
        return inches ? coreText("InputLimits", "is too large (at most 100 m, 3937 in)")
                      : coreText("InputLimits", "is too large (at most 100 m, 100000 mm)");
    return std::nullopt;
}

std::optional<std::string> temperatureProblem(double value, bool celsius)
{
    if (tooLargeForSingle(value))
        return tooLargeRule();
    // Compared as 32-bit numbers, as every calculation holds them: the main
    // window gives -459.67 already rounded to -459.670013, which is absolute
    // zero's own 32-bit value and must not count as below it.
    const float single = static_cast<float>(value);
    if (celsius && single < static_cast<float>(AbsoluteZeroCelsius))
        return coreText("InputLimits", "is below absolute zero (-273.15 deg C)");
    if (!celsius && single < static_cast<float>(AbsoluteZeroFahrenheit))
        return coreText("InputLimits", "is below absolute zero (-459.67 deg F)");
    return std::nullopt;
}

bool outsideFittedRange(double value, bool celsius)
{
    return celsius ? value < 0 || value > 90 : value < 30 || value > 210;
}

std::string extrapolationNote(bool celsius)
{
    return celsius ? coreText("InputLimits", "outside 0 to 90 deg C, the range the equation was fitted for: "
                                             "the result is an extrapolation")
                   : coreText("InputLimits", "outside 30 to 210 deg F, the range the equation was fitted for: "
                                             "the result is an extrapolation");
}

} // namespace inputlimits
