// The fixed-point display for any float, double or extended value, widths 0
// to 40 and 0 to 18 decimals: it never fails, pads with blanks on the left
// to the width and no further, writes a point (never the locale's comma),
// exactly the decimals asked for, a minus sign for negative values only, and
// a text that reads back as the value within half a unit of its last digit
// (plus the half unit of the 18th significant digit that the display first
// rounds to).

#include "fuzzsupport.h"
#include "core/numberformat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value under test, taken from the input's bytes as the bit pattern of a
// float, a double or an extended (x87) value.
long double valueFrom(const std::uint8_t *data, std::size_t size, unsigned kind)
{
    std::uint8_t bytes[16] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    switch (kind % 3) {
    case 0: {
        float f;
        std::memcpy(&f, bytes, sizeof f);
        return f;
    }
    case 1: {
        double d;
        std::memcpy(&d, bytes, sizeof d);
        return d;
    }
    default: {
        // 64-bit significand, then sign and exponent. Only the encodings the
        // processor itself produces: the integer bit is set exactly when the
        // exponent is not zero.
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, bytes, sizeof significand);
        std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
        const std::uint64_t integerBit = std::uint64_t(1) << 63;
        if ((signAndExponent & 0x7FFF) != 0)
            significand |= integerBit;
        else
            significand &= ~integerBit;
        long double e = 0;
        std::memcpy(&e, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<char *>(&e) + 8, &signAndExponent, sizeof signAndExponent);
        return e;
    }
    }
}

long double readBack(const std::string &text)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char *end = nullptr;
    const long double value = strtold_l(text.c_str(), &end, classic);
    FUZZ_CHECK(end == text.c_str() + text.size());
    return value;
}

// Checks "-?(0|[1-9][0-9]*)(.[0-9]{decimals})?" with the point present
// exactly when decimals > 0.
void checkFixedForm(const std::string &body, int decimals)
{
    std::size_t i = body[0] == '-' ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < body.size() && isDigit(body[i]))
        ++i;
    const std::size_t integerDigits = i - integerStart;
    FUZZ_CHECK(integerDigits >= 1);
    FUZZ_CHECK(integerDigits == 1 || body[integerStart] != '0');
    if (decimals == 0) {
        FUZZ_CHECK(i == body.size());
        return;
    }
    FUZZ_CHECK(i < body.size() && body[i] == '.');
    ++i;
    FUZZ_CHECK(body.size() - i == static_cast<std::size_t>(decimals));
    for (; i < body.size(); ++i)
        FUZZ_CHECK(isDigit(body[i]));
}

// Checks "-?d.d{17}E[+-]d+".
void checkExponentForm(const std::string &body)
{
    std::size_t i = body[0] == '-' ? 1 : 0;
    FUZZ_CHECK(i + 2 < body.size() && isDigit(body[i]) && body[i + 1] == '.');
    i += 2;
    for (int n = 0; n < 17; ++n, ++i)
        FUZZ_CHECK(i < body.size() && isDigit(body[i]));
    FUZZ_CHECK(i + 2 < body.size() && body[i] == 'E' && (body[i + 1] == '+' || body[i + 1] == '-'));
    for (i += 2; i < body.size(); ++i)
        FUZZ_CHECK(isDigit(body[i]));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int width = data[0] % 41;
    const int decimals = data[1] % 19;
    const long double value = valueFrom(data + 3, size - 3, data[2]);

    const std::string text = formatFixed(value, width, decimals);

    // Blanks on the left up to the width, none beyond it, none elsewhere.
    const std::size_t blanks = text.find_first_not_of(' ');
    FUZZ_CHECK(blanks != std::string::npos);
    const std::string body = text.substr(blanks);
    FUZZ_CHECK(text.size() >= static_cast<std::size_t>(width));
    FUZZ_CHECK(blanks == 0 || text.size() == static_cast<std::size_t>(width));
    FUZZ_CHECK(body.find_first_of(" ,") == std::string::npos);

    if (std::isnan(value)) {
        FUZZ_CHECK(body == "NAN");
        return 0;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(body == (value < 0 ? "-INF" : "INF"));
        return 0;
    }
    FUZZ_CHECK((body[0] == '-') == (value < 0));

    const long double magnitude = std::fabs(value);
    const long double back = readBack(body);
    // Slack for the rounding of the read-back and of the subtraction.
    const long double slack = 4 * LDBL_EPSILON * std::fmax(magnitude, std::fabs(back));
    if (magnitude >= 1e36L) {
        checkExponentForm(body);
        FUZZ_CHECK(std::fabs(back - value) <= magnitude * 1e-17L + slack);
        return 0;
    }
    checkFixedForm(body, decimals);
    long double allowed = 0.5L * std::pow(10.0L, -decimals) + slack;
    if (magnitude != 0)
        allowed += 0.5L * std::pow(10.0L, std::floor(std::log10(magnitude)) - 17);
    FUZZ_CHECK(std::fabs(back - value) <= allowed);
    return 0;
}
