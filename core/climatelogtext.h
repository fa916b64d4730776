#pragma once
// The text of a climate log as the exports write it: lines ended by LF or
// CRLF, fields split by a comma, a semicolon or a tab, fields in double
// quotes (a quote doubled inside), numbers with a decimal point or, where the
// separator is not a comma, a decimal comma. The bytes are UTF-8 or Latin-1;
// only what a message quotes is ever decoded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace climatelog {

// The separator of a header line: whichever of tab, semicolon and comma
// appears most often outside quotes (a comma when none does).
char separatorOf(std::string_view line);

// Splits `line` into `fields` (cleared first), unquoting quoted fields and
// trimming spaces around unquoted ones. The views point into `line` or, for a
// field with doubled quotes, into `scratch`.
void splitFields(std::string_view line, char separator, std::vector<std::string_view> &fields, std::string &scratch);

// A number written as the exports write it: an optional sign, digits, a
// decimal point (or a decimal comma when `decimalComma`), an optional
// exponent. Nothing else is allowed but spaces around it.
std::optional<float> readNumber(std::string_view field, bool decimalComma);

// `bytes` as UTF-8 for a message: kept when they are valid UTF-8, otherwise
// read as Latin-1. Control characters become spaces; long texts are cut.
std::string displayText(std::string_view bytes, std::size_t maxLength = 40);

// Whether `bytes` (the start of a file) look like text: no NUL bytes and few
// other control characters.
bool looksLikeText(std::string_view bytes);

} // namespace climatelog
