#include "core/climatelogresult.h"

#include <algorithm>
#include <utility>

namespace climatelog {

void SkipReport::add(int number, std::string reason)
{
    ++count;
    // Lines come in order while the file is read; those found afterwards
    // (a date that the file's date order rules out) are put in their place.
    auto at =
        std::upper_bound(first.begin(), first.end(), number, [](int n, const Line &line) { return n < line.number; });
    if (static_cast<std::size_t>(at - first.begin()) >= Listed)
        return;
    first.insert(at, Line{number, std::move(reason)});
    if (first.size() > Listed)
        first.pop_back();
}

std::string SkipReport::describe() const
{
    if (count == 0)
        return "No lines skipped";
    std::string text = "Skipped " + std::to_string(count) + (count == 1 ? " line: " : " lines: ");
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += "line " + std::to_string(first[i].number) + ", " + first[i].reason;
    }
    const int more = count - static_cast<int>(first.size());
    if (more > 0)
        text += "; and " + std::to_string(more) + " more";
    return text;
}

TemperatureRange modelTemperatureRange(bool celsius)
{
    // Below about -37 C (-35 F) and above about 129 C (265 F) the sorption
    // equation's terms change sign; the range kept is inside both, in round
    // figures of each unit.
    return celsius ? TemperatureRange{-35, 125} : TemperatureRange{-31, 257};
}

} // namespace climatelog
