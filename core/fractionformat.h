#pragma once
// Inch lengths as a woodworker reads them off a rule: a decimal and the
// nearest sixty-fourth, reduced ("7/64", "8 1/4", "3/8").

#include <string>

// The nearest 1/64 of `inches` (halves away from zero), reduced, as a whole
// number and a fraction: "0", "7/64", "1", "8 1/4", "-1 3/8". A value that
// rounds to 0 is "0", without a sign.
std::string formatSixtyFourths(long double inches);

// `inches` with `decimals` decimals and a inch mark, then the nearest 1/64 in
// parentheses: 0.107" (7/64"). A value that is not 0 but lies closer to 0
// than to 1/64 shows "(under 1/64")". With `showPlus`, a positive value gets
// a plus sign before both numbers: +0.107" (+7/64").
std::string formatInches(long double inches, int decimals, bool showPlus = false);
