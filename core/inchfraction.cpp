#include "core/inchfraction.h"

#include "core/numbersyntax.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A run of digits and nothing else, as an integer.
std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    for (const char c : text)
        if (!isDigit(c))
            return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An unsigned decimal number and nothing else.
bool isDecimal(std::string_view text)
{
    const std::size_t length = decimalNumberLength(text);
    return length != 0 && length == text.size();
}

std::optional<long double> decimal(std::string_view text)
{
    if (!isDecimal(text))
        return std::nullopt;
    // Reading a number must not leave floating-point flags behind for the
    // model's fault checks (a huge exponent raises the overflow flag).
    std::fexcept_t savedFlags;
    std::fegetexceptflag(&savedFlags, FE_ALL_EXCEPT);
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    std::fesetexceptflag(&savedFlags, FE_ALL_EXCEPT);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "n/d" with whole numbers on both sides and d not 0.
std::optional<long double> fraction(std::string_view text, bool proper)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto numerator = wholeNumber(text.substr(0, slash));
    const auto denominator = wholeNumber(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    if (proper && *numerator >= *denominator)
        return std::nullopt;
    return static_cast<long double>(*numerator) / static_cast<long double>(*denominator);
}

// A decimal, a fraction, or a whole number, a blank or a hyphen, a fraction.
std::optional<long double> unsignedNumber(std::string_view text)
{
    if (text.find('/') == std::string_view::npos)
        return decimal(text);
    std::size_t wholeEnd = 0;
    while (wholeEnd < text.size() && isDigit(text[wholeEnd]))
        ++wholeEnd;
    if (wholeEnd == text.size() || text[wholeEnd] == '/')
        return fraction(text, false);
    std::size_t fractionStart = wholeEnd;
    if (text[fractionStart] == '-') {
        ++fractionStart;
    } else {
        while (fractionStart < text.size() && isBlank(text[fractionStart]))
            ++fractionStart;
    }
    if (wholeEnd == 0 || fractionStart == wholeEnd)
        return std::nullopt;
    const auto whole = wholeNumber(text.substr(0, wholeEnd));
    const auto fractionValue = fraction(text.substr(fractionStart), true);
    if (!whole || !fractionValue)
        return std::nullopt;
    return static_cast<long double>(*whole) + *fractionValue;
}

} // namespace

std::optional<long double> parseInchFraction(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
        text = trimmed(text);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    const auto value = unsignedNumber(text);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<long double> parseDecimalNumber(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto value = decimal(text);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}
