#pragma once
// The number syntax of the species files, also used to read temperatures and
// humidities typed in the main window and to read table cells back for
// printing: optional leading blanks, an optional sign, digits with an optional
// point and further digits (".5" is fine), an optional exponent (E or e, an
// optional sign, at least one digit). The point is the decimal separator under
// every locale. The value is formed in extended precision and rounded once to
// a 32-bit float.
//
// Malformed text is not reported: the empty text is 0, and so is any text
// that breaks the syntax (a decimal comma, a trailing blank, a letter) and any
// value beyond the range of a 32-bit float, which never becomes an infinity.

#include <string_view>

float textToSingle(std::string_view text);

// The same, telling whether the text was well formed: false for a text that
// breaks the syntax or whose value lies beyond float range (value is then 0);
// true for the empty text and for blanks alone (value 0). Values too small
// for a float become a denormal or 0 and count as well formed.
bool tryTextToSingle(std::string_view text, float &value);
