// The number syntax of the species files and the main window's inputs, on
// any text: the value is never an infinity or a NaN, TextToSingle and
// TryTextToSingle agree, the floating-point status flags are left as they
// were, and the outcome matches a plain reading of the syntax: optional
// leading blanks, an optional sign, digits with an optional point (".5" and
// "5." count), an optional exponent; decimal to extended precision, then
// rounded once to float; values beyond float range are malformed, tiny ones
// become 0.

#include "fuzzsupport.h"
#include "data/texttosingle.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Reading {
    bool wellFormed = false;
    float value = 0;
};

// Matches " *[+-]?(d+(.d*)?|.d+)([eE][+-]?d+)?" and converts it.
Reading referenceReading(std::string_view text)
{
    Reading reading;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size()) {
        reading.wellFormed = true;
        return reading;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    const std::size_t mantissaStart = i;

    // Decimal exponent of the first significant digit, to tell an overflow
    // from an underflow when the conversion itself is out of range.
    long long leadingExponent = 0;
    bool seenNonZero = false, seenPoint = false;
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (!seenPoint && seenNonZero)
                ++leadingExponent;
            if (!seenNonZero && c != '0') {
                seenNonZero = true;
                leadingExponent = seenPoint ? leadingExponent - 1 : 0;
            } else if (!seenNonZero && seenPoint) {
                --leadingExponent;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return reading;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentDigits == 0)
            return reading;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return reading;

    long double extended = 0;
    const std::string_view number = text.substr(mantissaStart);
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), extended, std::chars_format::general);
    FUZZ_CHECK(end == number.data() + number.size() || error != std::errc());
    if (error == std::errc::result_out_of_range) {
        if (!seenNonZero || leadingExponent + exponent < 0) {
            reading.wellFormed = true; // too small even for extended precision
            reading.value = negative ? -0.0f : 0.0f;
        }
        return reading;
    }
    FUZZ_CHECK(error == std::errc());
    const float single = static_cast<float>(negative ? -extended : extended);
    if (std::isinf(single))
        return reading;
    reading.wellFormed = true;
    reading.value = single;
    return reading;
}

std::uint32_t bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    std::feclearexcept(FE_ALL_EXCEPT);
    float value = 1;
    const bool wellFormed = tryTextToSingle(text, value);
    FUZZ_CHECK(std::fetestexcept(FE_ALL_EXCEPT) == 0);

    // Flags raised before the call survive it.
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    const float plain = textToSingle(text);
    FUZZ_CHECK(std::fetestexcept(FE_ALL_EXCEPT) == (FE_INEXACT | FE_UNDERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);

    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(bits(plain) == bits(value));
    if (!wellFormed)
        FUZZ_CHECK(bits(value) == 0);

    const Reading expected = referenceReading(text);
    FUZZ_CHECK(wellFormed == expected.wellFormed);
    FUZZ_CHECK(bits(value) == bits(expected.value));
    return 0;
}
