#pragma once
// The decimal number syntax every number the program reads shares: the
// species files, the main window's fields and the planner's lengths.

#include <cstddef>
#include <string_view>

// The length of the unsigned decimal number at the start of `text`: digits
// with an optional point and further digits (at least one digit in all),
// then an optional exponent (E or e, an optional sign, at least one digit).
// 0 when the text does not start with such a number, and also when an
// exponent letter follows without its digits: "1e5" is 3, "1ex" is 0, not 1.
// Blanks and signs before the number are the callers' to take.
std::size_t decimalNumberLength(std::string_view text);
