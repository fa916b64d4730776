#include "core/fractionformat.h"

#include "core/numberformat.h"

#include <cmath>
#include <numeric>

namespace {

// The signed count of 64ths that `inches` is shown as.
long long countSixtyFourths(long double inches, FractionRounding rounding)
{
    constexpr long double tolerance = 64.0e-9L; // a billionth of an inch, in 64ths
    const long double scaled = inches * 64.0L;
    switch (rounding) {
    case FractionRounding::Up:
        return std::llround(std::ceil(scaled - tolerance));
    case FractionRounding::Down:
        return std::llround(std::floor(scaled + tolerance));
    case FractionRounding::Nearest:
        break;
    }
    return std::llround(scaled);
}

// From 2^56 inches on, the count of 64ths no longer fits a long long (and no
// float length holds a fraction there).
bool countable(long double inches)
{
    constexpr long double largestCounted = 0x1p62L; // 64ths
    return std::isfinite(inches) && std::fabs(inches * 64.0L) < largestCounted;
}

} // namespace

long double roundedToSixtyFourths(long double inches, FractionRounding rounding)
{
    if (!countable(inches))
        return inches;
    return static_cast<long double>(countSixtyFourths(inches, rounding)) / 64.0L;
}

std::string formatSixtyFourths(long double inches, FractionRounding rounding)
{
    // Beyond the 64ths that can be counted the whole inches are shown.
    if (!countable(inches))
        return formatFixed(inches, 1, 0);
    const long long signedCount = countSixtyFourths(inches, rounding);
    const long long sixtyFourths = signedCount < 0 ? -signedCount : signedCount;
    if (sixtyFourths == 0)
        return "0";
    const long long whole = sixtyFourths / 64;
    long long numerator = sixtyFourths % 64;
    long long denominator = 64;
    const long long divisor = std::gcd(numerator, denominator);
    if (numerator != 0) {
        numerator /= divisor;
        denominator /= divisor;
    }

    std::string text = signedCount < 0 ? "-" : "";
    if (whole != 0)
        text += std::to_string(whole);
    if (numerator != 0) {
        if (whole != 0)
            text += ' ';
        text += std::to_string(numerator) + '/' + std::to_string(denominator);
    }
    return text;
}

std::string formatInches(long double inches, int decimals, bool showPlus, FractionRounding rounding)
{
    const std::string plus = showPlus && inches > 0 ? "+" : "";
    const std::string decimal = plus + formatFixed(inches, 1, decimals) + '"';
    const std::string fraction = formatSixtyFourths(inches, rounding);
    if (fraction == "0" && inches != 0)
        return decimal + " (under 1/64\")";
    return decimal + " (" + (fraction == "0" ? "" : plus) + fraction + "\")";
}
