#pragma once
// What a typed number may be before it is used: lengths more than 0 and not
// beyond 100 m, numbers that the 32-bit quantities can hold, temperatures
// above absolute zero. And where the sorption equation was fitted: the
// temperatures of the program's own tables (30 to 210 deg F, 0 to 90 deg C);
// a result for a temperature outside them is an extrapolation.

#include <optional>
#include <string>

namespace inputlimits {

// The longest length taken: 100 m. A board longer than that is no board, and
// lengths beyond it lose all meaning in a fraction of an inch.
inline constexpr double MaxLengthMillimetres = 100000.0;

enum class LengthKind {
    Positive, // a width, a thickness, an opening: more than 0
    Depth,    // a depth, a diameter, a distance, a clearance: 0 or more
};

// Why a length typed in inches or millimetres is refused, as the end of a
// sentence that begins with the field's name ("must be more than 0", "is too
// large (at most 100 m, 3937 in)"), or nothing. A positive length must stay
// more than 0 as a 32-bit number in millimetres (1e-50 does not).
std::optional<std::string> lengthProblem(double value, bool inches, LengthKind kind);

// Whether a number is too large for a 32-bit quantity (beyond 3.4e38).
bool tooLargeForSingle(double value);

// "is too large": the rule for a number tooLargeForSingle refuses.
std::string tooLargeRule();

// Why a temperature is refused ("is below absolute zero (-459.67 deg F)"),
// or nothing. Absolute zero itself is taken, typed exactly or rounded to a
// 32-bit number.
std::optional<std::string> temperatureProblem(double value, bool celsius);

// Whether a temperature lies outside the range the sorption equation was
// fitted for: below 30 or above 210 deg F; below 0 or above 90 deg C.
bool outsideFittedRange(double value, bool celsius);

// The note for a result extrapolated so: "outside 30 to 210 deg F, the range
// the equation was fitted for: the result is an extrapolation".
std::string extrapolationNote(bool celsius);

} // namespace inputlimits
