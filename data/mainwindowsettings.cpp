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
                         iniValue(settings.*field, species ? std::string::npos : MaxMainWindowTextLength));
    }
    file.save();
}
