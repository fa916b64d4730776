#pragma once
// Floating-point faults are errors, not silent infinities or NaNs. The model
// clears the status flags before a computation and checks them after it; the
// flags are sticky, so no fault in between goes unnoticed.

namespace floatcheck {

inline constexpr const char *DivisionByZero = "Floating point division by zero";
inline constexpr const char *Overflow = "Floating point overflow";
inline constexpr const char *InvalidOperation = "Invalid floating point operation";

// Clears the division-by-zero, overflow and invalid-operation flags.
void clear();

// Whether a division-by-zero, overflow or invalid-operation flag is set. The
// flags are left as they are.
bool faultPending();

// Raises an AppError for a pending fault and clears the flags. When several
// are pending, the one that caused the others is named: a division by zero or
// an overflow yields an infinity, which may then make an invalid operation,
// while a NaN raises nothing further.
void raise();

// A value read from an input field, rounded to the 32-bit float the program
// keeps. A value beyond the float range overflows and is raised as the model's
// overflow is, never kept as an infinity.
float toSingle(double value);

} // namespace floatcheck
