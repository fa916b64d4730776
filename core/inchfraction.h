#pragma once
// Lengths as woodworkers write them: a decimal number ("8.25", ".5", "1e3"),
// a fraction ("7/8") or a whole number and a fraction ("8 1/4", "8-1/4").
// Blanks around the text are ignored, and so is one inch mark (") at its end.
// The point is the decimal separator whatever the locale. Nothing of Qt here:
// other tools of the program read lengths the same way.

#include <optional>
#include <string_view>

// The value of `text`, or nothing when the text is empty or not a length in
// one of the forms above (a zero denominator, letters, a decimal comma, a
// value beyond the range of long double). An optional sign may lead the
// whole text: "-7/8" is -0.875. In the mixed form the fraction is proper
// ("8 5/4" is refused as a likely typing slip).
std::optional<long double> parseInchFraction(std::string_view text);

// A decimal number alone, as the other number fields take it: blanks around
// it ignored, an optional sign, digits with an optional point, an optional
// exponent. Nothing for the empty text, a fraction or anything else.
std::optional<long double> parseDecimalNumber(std::string_view text);
