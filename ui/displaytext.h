#pragma once
// The windows' side of number display and number reading (FormatFixed and
// TextToSingle on Qt strings), of the temperature unit's name and of species
// names.

#include "core/numberformat.h"
#include "data/texttosingle.h"
#include "core/woodstate.h"

#include <QString>
#include <string>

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

// "deg C" or "deg F".
inline QString temperatureUnit(bool celsius)
{
    return QString::fromLatin1(temperatureUnitName(celsius));
}

// A species name as the windows list and show it. A damaged file can hold a
// name megabytes long; no window has room for more than a line of it, and
// laying out the whole text on every repaint would freeze the program.
inline constexpr qsizetype MaxShownNameLength = 1024;

inline QString shownName(const std::string &name)
{
    return QString::fromStdString(name).left(MaxShownNameLength);
}
