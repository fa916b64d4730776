#pragma once
// Fixed-point display of numbers, the same for every window and printout:
// formatFixed(v, w, d) is v with d decimals, right-aligned in at least w
// characters, never cut. The value is first expanded to 18 significant digits
// (rounded to nearest), then that digit string is rounded half away from zero
// at the d-th decimal, so 0.0625 with 3 decimals is "0.063". A negative value
// keeps its minus sign even when every digit shown is zero ("-0.000"). The
// decimal separator is always a point. Magnitudes of 1e36 and above are shown
// in exponent form.

#include <string>

std::string formatFixed(long double value, int width, int decimals);

// `value` with at most `decimals` decimals and no trailing zeros, as a field
// shows a number the program wrote into it: 7.874, 209.55, 70. A value that
// rounds to zero is "0", without a sign; the exponent form stays whole.
std::string formatPlain(long double value, int decimals);
