#include "fractionformat.h"

#include "numberformat.h"

#include <cmath>
#include <numeric>

std::string formatSixtyFourths(long double inches)
{
    const long double magnitude = std::fabs(inches);
    const long long sixtyFourths = std::llround(magnitude * 64.0L);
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

    std::string text = inches < 0 ? "-" : "";
    if (whole != 0)
        text += std::to_string(whole);
    if (numerator != 0) {
        if (whole != 0)
            text += ' ';
        text += std::to_string(numerator) + '/' + std::to_string(denominator);
    }
    return text;
}

std::string formatInches(long double inches, int decimals, bool showPlus)
{
    const std::string plus = showPlus && inches > 0 ? "+" : "";
    const std::string decimal = plus + formatFixed(inches, 1, decimals) + '"';
    const std::string fraction = formatSixtyFourths(inches);
    if (fraction == "0" && inches != 0)
        return decimal + " (under 1/64\")";
    return decimal + " (" + (fraction == "0" ? "" : plus) + fraction + "\")";
}
