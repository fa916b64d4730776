#include "core/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int SignificantDigits = 18;
constexpr long double ExponentThreshold = 1e36L;

// Rounds the decimal digit string `digits` (no point) half away from zero,
// keeping `keep` leading digits. Returns true when the rounding carried out
// of the first digit (999.. became 1000..), in which case the result has one
// more leading digit.
bool roundDigits(std::string &digits, std::size_t keep)
{
    if (keep >= digits.size()) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string padLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// Exponent form for the magnitudes that fixed notation cannot sensibly show:
// d.ddd...E+nn with the same 18 significant digits.
std::string exponentForm(long double magnitude, bool negative, int width)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*LE", SignificantDigits - 1, magnitude);
    std::string text(buffer);
    const std::size_t e = text.find('E');
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            mantissa += text[i];
    mantissa.insert(1, ".");
    return padLeft((negative ? "-" : "") + mantissa + text.substr(e), width);
}

} // namespace

std::string formatFixed(long double value, int width, int decimals)
{
    decimals = std::clamp(decimals, 0, 18);
    if (std::isnan(value))
        return padLeft("NAN", width);
    if (std::isinf(value))
        return padLeft(value < 0 ? "-INF" : "INF", width);

    const bool negative = std::signbit(value) && value != 0;
    const long double magnitude = std::fabs(value);
    if (magnitude >= ExponentThreshold)
        return exponentForm(magnitude, negative, width);

    std::string integerPart = "0";
    std::string fraction(static_cast<std::size_t>(decimals), '0');
    if (magnitude != 0) {
        // 18 significant digits, correctly rounded: d.ddddddddddddddddde±x
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, magnitude);
        const std::string text(buffer);
        const std::size_t e = text.find('e');
        // Only the digits: the C library writes the locale's decimal separator.
        std::string digits;
        for (std::size_t i = 0; i < e; ++i)
            if (text[i] >= '0' && text[i] <= '9')
                digits += text[i];
        const int exponent = std::stoi(text.substr(e + 1));

        // Place the point: `pointAt` digits stand before it. Pad with leading
        // zeros when the value is below 1.
        int pointAt = exponent + 1;
        if (pointAt <= 0) {
            digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
            pointAt = 1;
        }
        if (roundDigits(digits, static_cast<std::size_t>(pointAt + decimals)))
            ++pointAt;
        integerPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = digits.substr(static_cast<std::size_t>(pointAt));
        const std::size_t firstNonZero = integerPart.find_first_not_of('0');
        integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
    }

    std::string text = negative ? "-" : "";
    text += integerPart;
    if (decimals > 0)
        text += "." + fraction;
    return padLeft(text, width);
}

std::string formatPlain(long double value, int decimals)
{
    std::string text = formatFixed(value, 1, decimals);
    // The exponent form keeps its digits: a zero there is no trailing zero.
    if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        while (text.ends_with('0'))
            text.pop_back();
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}
