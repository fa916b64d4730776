#pragma once
// Floating-point faults are errors, not silent infinities or NaNs. The model
// clears the status flags before a computation and checks them after each step
// that can fault; the first fault found is raised as an AppError.

namespace floatcheck {

inline constexpr const char *DivisionByZero = "Floating point division by zero";
inline constexpr const char *Overflow = "Floating point overflow";
inline constexpr const char *InvalidOperation = "Invalid floating point operation";

// Clears the division-by-zero, overflow and invalid-operation flags.
void Clear();

// Raises an AppError for a pending fault. Invalid wins over division by zero,
// which wins over overflow: an invalid result is a NaN, the worst of the three.
void Raise();

} // namespace floatcheck
