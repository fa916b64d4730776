#include "data/texttosingle.h"

#include "core/numbersyntax.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// Length of the number at the start of `text` (an optional sign, then the
// program's decimal number), or 0 when it is not one. Everything after the
// number must be absent: the caller checks that the length covers the text.
std::size_t numberLength(std::string_view text)
{
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    const std::size_t number = decimalNumberLength(text.substr(sign));
    return number == 0 ? 0 : sign + number;
}

// The "C" locale, so that the point is the decimal separator whatever locale
// the process runs under.
locale_t classicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic;
}

// Smallest magnitude that no longer rounds to a finite float: FLT_MAX plus
// half an ulp of it (the tie goes to the even neighbour, which is infinity).
const long double FloatOverflowBound = static_cast<long double>(FLT_MAX) + std::ldexp(1.0L, 103);

// Converts a well-formed number text: decimal to extended precision (correctly
// rounded), then once to float. False when the value lies beyond float range.
bool convert(const std::string &number, float &value)
{
    const long double extended = strtold_l(number.c_str(), nullptr, classicLocale());
    // A range error on the large side; tiny values simply become denormals or 0.
    if (!(std::fabs(extended) < FloatOverflowBound))
        return false;
    value = static_cast<float>(extended);
    return true;
}

} // namespace

bool tryTextToSingle(std::string_view text, float &value)
{
    value = 0;
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    const std::string_view rest = text.substr(start);
    if (rest.empty())
        return true;
    if (numberLength(rest) != rest.size())
        return false;

    // The conversion must not leave floating-point flags behind for the
    // model's fault checks (strtold raises overflow for a huge exponent).
    std::fexcept_t savedFlags;
    std::fegetexceptflag(&savedFlags, FE_ALL_EXCEPT);
    float converted = 0;
    const bool inRange = convert(std::string(rest), converted);
    std::fesetexceptflag(&savedFlags, FE_ALL_EXCEPT);

    if (!inRange)
        return false;
    value = converted;
    return true;
}

float textToSingle(std::string_view text)
{
    float value = 0;
    tryTextToSingle(text, value);
    return value;
}
