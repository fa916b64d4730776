#pragma once
// Inch lengths as a woodworker reads them off a rule: a decimal and the
// nearest sixty-fourth, reduced ("7/64", "8 1/4", "3/8").

#include <string>

// Which 1/64 a length is shown as. A person cuts to the fraction, so answers
// that must not come out too small (clearances, gaps, slot lengths) round up,
// widths to cut, which must not come out too large, round down, and plain
// changes take the nearest.
enum class FractionRounding { Nearest, Up, Down };

// The nearest 1/64 of `inches` (halves away from zero), reduced, as a whole
// number and a fraction: "0", "7/64", "1", "8 1/4", "-1 3/8". A value that
// rounds to 0 is "0", without a sign.
// With Up or Down, the next 1/64 towards plus or minus infinity instead; a
// value within a billionth of an inch of a 64th counts as that 64th, so that
// 1/4 computed as 0.2500000001 stays 1/4.
std::string formatSixtyFourths(long double inches, FractionRounding rounding = FractionRounding::Nearest);

// The 64th that formatSixtyFourths shows `inches` as, in inches: 0.236
// rounded up is 0.25. A length too large to count in 64ths is returned as it
// is.
long double roundedToSixtyFourths(long double inches, FractionRounding rounding);

// `inches` with `decimals` decimals and a inch mark, then the nearest 1/64 in
// parentheses: 0.107" (7/64"). A value that is not 0 but lies closer to 0
// than to 1/64 shows "(under 1/64")". With `showPlus`, a positive value gets
// a plus sign before both numbers: +0.107" (+7/64"). `rounding` chooses the
// 64th as for formatSixtyFourths.
std::string formatInches(long double inches, int decimals, bool showPlus = false,
                         FractionRounding rounding = FractionRounding::Nearest);
