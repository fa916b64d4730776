#include "data/mainwindowsettings.h"

#include "data/inifile.h"

#include <algorithm>
#include <utility>

namespace {

const std::pair<const char *, std::string MainWindowSettings::*> TextKeys[] = {
    {"Species", &MainWindowSettings::species},
    {"InitialTemperature", &MainWindowSettings::initialTemperature},
    {"InitialHumidity", &MainWindowSettings::initialHumidity},
    {"InitialMoisture", &MainWindowSettings::initialMoisture},
    {"InitialRadialLength", &MainWindowSettings::initialRadialLength},
    {"InitialTangentialLength", &MainWindowSettings::initialTangentialLength},
    {"FinalTemperature", &MainWindowSettings::finalTemperature},
    {"FinalHumidity", &MainWindowSettings::finalHumidity},
    {"FinalMoisture", &MainWindowSettings::finalMoisture},
};

struct IntegerKey {
    const char *key;
    int MainWindowSettings::*field;
    int low, high; // the range; anything else reads as the default
};
const IntegerKey IntegerKeys[] = {
    {"WoodGroup", &MainWindowSettings::woodGroup, -1, 2},
    {"Mode", &MainWindowSettings::mode, 0, 1},
    {"Calculation", &MainWindowSettings::calculation, 0, 3},
};

// At most `limit` bytes of UTF-8 text, never cut inside a character.
std::string cutToLength(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// A value as the INI format can hold it: one line, no blanks at its ends
// (they would be trimmed when read).
std::string oneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

MainWindowSettings loadMainWindowSettings(const std::string &path)
{
    const IniFile file(path);
    MainWindowSettings settings;
    const std::string missing = "\x01"; // no typed text can hold it
    for (const auto &[key, field] : TextKeys) {
        const std::string value = file.readString(MainWindowSection, key, missing);
        if (value != missing) {
            settings.present = true;
            settings.*field = value;
        }
    }
    for (const IntegerKey &integer : IntegerKeys) {
        if (file.readString(MainWindowSection, integer.key, missing) != missing)
            settings.present = true;
        const int value = file.readInteger(MainWindowSection, integer.key, settings.*integer.field);
        if (value >= integer.low && value <= integer.high)
            settings.*integer.field = value;
    }
    return settings;
}

void saveMainWindowSettings(const std::string &path, const MainWindowSettings &settings)
{
    IniFile file(path);
    for (const IntegerKey &integer : IntegerKeys)
        file.writeInteger(MainWindowSection, integer.key, settings.*integer.field);
    for (const auto &[key, field] : TextKeys) {
        const bool species = field == &MainWindowSettings::species;
        file.writeString(MainWindowSection, key,
                         oneLine(species ? settings.*field : cutToLength(settings.*field, MaxMainWindowTextLength)));
    }
    file.save();
}
