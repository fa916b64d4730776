#include "core/climatelogcolumns.h"

#include "core/climatelogtext.h"
#include "core/text.h"

#include <vector>

namespace climatelog {

namespace {

// The words of a column name in lower case: runs of ASCII letters and
// digits. A degree sign (in UTF-8 or Latin-1), brackets, commas and
// underscores all separate words, so "Temp, °F (LGR S/N: 1)" gives "temp",
// "f", "lgr", "s", "n", "1".
std::vector<std::string> wordsOf(std::string_view name)
{
    std::vector<std::string> words(1);
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z')
            words.back() += static_cast<char>(c - 'A' + 'a');
        else if (letter)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool has(const std::vector<std::string> &words, std::string_view word)
{
    for (const std::string &w : words)
        if (w == word)
            return true;
    return false;
}

bool startsWith(const std::vector<std::string> &words, std::string_view prefix)
{
    for (const std::string &w : words)
        if (w.starts_with(prefix))
            return true;
    return false;
}

enum class Role { None, Time, Temperature, Humidity, Entity, State };

struct Column {
    Role role = Role::None;
    std::optional<bool> celsius;
};

Column classify(std::string_view name)
{
    const std::vector<std::string> words = wordsOf(name);
    Column column;
    if (words.empty())
        return column;
    if (has(words, "entity") && has(words, "id"))
        column.role = Role::Entity;
    else if (words.size() == 1 && words[0] == "state")
        column.role = Role::State;
    // A dew point, heat index or the like is a temperature of another kind.
    else if (startsWith(words, "dew") || has(words, "heat") || has(words, "feels") || has(words, "apparent") ||
             has(words, "wet") || has(words, "bulb"))
        column.role = Role::None;
    else if (startsWith(words, "humid") || has(words, "rh") || has(words, "relative"))
        column.role = Role::Humidity;
    else if (startsWith(words, "temp") || has(words, "celsius") || has(words, "fahrenheit"))
        column.role = Role::Temperature;
    else if (has(words, "time") || has(words, "date") || has(words, "timestamp") || has(words, "datetime") ||
             has(words, "observed") || (has(words, "last") && (has(words, "changed") || has(words, "updated"))))
        column.role = Role::Time;
    if (column.role == Role::Temperature) {
        if (has(words, "f") || has(words, "fahrenheit") || has(words, "degf"))
            column.celsius = false;
        else if (has(words, "c") || has(words, "celsius") || has(words, "degc"))
            column.celsius = true;
    }
    return column;
}

} // namespace

int Header::found() const
{
    if (history)
        return (time >= 0) + (entity >= 0) + (state >= 0);
    return (time >= 0) + (temperature >= 0) + (humidity >= 0);
}

Header readHeader(std::string_view line)
{
    Header header;
    header.separator = separatorOf(line);
    std::vector<std::string_view> fields;
    std::string scratch;
    splitFields(line, header.separator, fields, scratch);
    header.columns = static_cast<int>(fields.size());
    for (int i = 0; i < header.columns; ++i) {
        const Column column = classify(fields[i]);
        // The first column of each kind counts; later ones are extras.
        int *slot = nullptr;
        switch (column.role) {
        case Role::Time:
            slot = &header.time;
            break;
        case Role::Temperature:
            slot = &header.temperature;
            break;
        case Role::Humidity:
            slot = &header.humidity;
            break;
        case Role::Entity:
            slot = &header.entity;
            break;
        case Role::State:
            slot = &header.state;
            break;
        case Role::None:
            break;
        }
        if (slot && *slot < 0) {
            *slot = i;
            if (column.role == Role::Temperature) {
                header.celsius = column.celsius;
                header.temperatureName = displayText(fields[i], 100);
            }
        }
    }
    header.history = header.entity >= 0 && header.state >= 0;
    return header;
}

std::string missingColumns(const Header &best)
{
    const std::string rule = coreText("ClimateLog", " The header line names its columns; the time, the temperature and "
                                                    "the relative humidity are found by words such as \"time\", "
                                                    "\"temperature\" and \"humidity\".");
    if (best.time < 0)
        return coreText("ClimateLog", "The file has no time column.") + rule;
    if (best.temperature < 0)
        return coreText("ClimateLog", "The file has no temperature column.") + rule;
    return coreText("ClimateLog", "The file has no relative humidity column.") + rule;
}

} // namespace climatelog
