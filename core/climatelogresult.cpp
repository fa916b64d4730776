#include "core/climatelogresult.h"

#include "core/text.h"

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
        return coreText("ClimateLog", "No lines skipped");
    std::string lines;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i > 0)
            lines += "; ";
        lines += fillText(coreText("ClimateLog", "line %1, %2"), {std::to_string(first[i].number), first[i].reason});
    }
    std::string text = fillText(count == 1 ? coreText("ClimateLog", "Skipped %1 line: %2")
                                           : coreText("ClimateLog", "Skipped %1 lines: %2"),
                                {std::to_string(count), lines});
    const int more = count - static_cast<int>(first.size());
    if (more > 0)
        text += fillText(coreText("ClimateLog", "; and %1 more"), {std::to_string(more)});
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
