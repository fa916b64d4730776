/*
 * Scans a decimal number at the start of a text by hand: mantissa digits are counted on both sides
 * of the point, and an exponent is taken only when it has digits of its own.
 */
#include "core/numbersyntax.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t decimalNumberLength(std::string_view text)
{
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone point, as in "." or ".e5", has no digits and is not a number.
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        // "1e" or "1e+" gives 0 rather than the 1 before the letter.
        if (exponentDigits == 0)
            return 0;
    }
    return i;
}
