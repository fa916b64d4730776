#pragma once
// The windows' side of number display and number reading: FormatFixed and
// TextToSingle on Qt strings.

#include "numberformat.h"
#include "texttosingle.h"

#include <QString>

// `value` with `decimals` decimals, right-aligned in at least `width` characters.
inline QString fixed(long double value, int width, int decimals)
{
    return QString::fromStdString(formatFixed(value, width, decimals));
}

// A typed or displayed number in the data files' syntax; malformed text is 0.
inline float textNumber(const QString &text)
{
    return textToSingle(text.toStdString());
}
