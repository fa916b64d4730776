/*
 * Maps the movement planner's inputs to and from their INI section through two tables of member
 * pointers, so loading and saving walk the same keys in the same order. Seasons are stored as
 * numbered keys after a "SeasonCount" key, and the count is capped at MaxPlannerSeasons in both
 * directions. Loading marks the settings present when any plain key or any season is found. Saving
 * passes each text through iniValue with its length limit, then saves the whole file once.
 */
#include "data/plannersettings.h"

#include "data/inifile.h"

#include <algorithm>
#include <utility>

namespace {

// Every plain key of the section with the field that holds it.
const std::pair<const char *, std::string PlannerSettings::*> PlannerKeys[] = {
    {"Species", &PlannerSettings::species},
    {"CustomRadial", &PlannerSettings::customRadial},
    {"CustomTangential", &PlannerSettings::customTangential},
    {"Unit", &PlannerSettings::unit},
    {"Width", &PlannerSettings::width},
    {"Thickness", &PlannerSettings::thickness},
    {"Cut", &PlannerSettings::cut},
    {"RingAngle", &PlannerSettings::ringAngle},
    {"TemperatureUnit", &PlannerSettings::temperatureUnit},
    {"MadeAtMode", &PlannerSettings::madeAtMode},
    {"MadeAtTemperature", &PlannerSettings::madeAtTemperature},
    {"MadeAtHumidity", &PlannerSettings::madeAtHumidity},
    {"MadeAtMoisture", &PlannerSettings::madeAtMoisture},
    {"GrooveDepth", &PlannerSettings::grooveDepth},
    {"PegDiameter", &PlannerSettings::pegDiameter},
    {"PegDistance", &PlannerSettings::pegDistance},
    {"Opening", &PlannerSettings::opening},
    {"Clearance", &PlannerSettings::clearance},
    {"WantedMoisture", &PlannerSettings::wantedMoisture},
    {"WantedTemperature", &PlannerSettings::wantedTemperature},
};

// Each season's fields, stored under numbered keys built by seasonKey.
const std::pair<const char *, std::string PlannerSeasonSettings::*> SeasonKeys[] = {
    {"Name", &PlannerSeasonSettings::name},
    {"Temperature", &PlannerSeasonSettings::temperature},
    {"Humidity", &PlannerSeasonSettings::humidity},
    {"Moisture", &PlannerSeasonSettings::moisture},
};

std::string seasonKey(int number, const char *field)
{
    // Numbers start at 1, so seasonKey(2, "Humidity") gives "Season2Humidity".
    return "Season" + std::to_string(number) + field;
}

} // namespace

PlannerSettings plannerDefaults(bool celsius, const std::string &driestName, const std::string &mostHumidName)
{
    PlannerSettings defaults;
    defaults.temperatureUnit = celsius ? "C" : "F";
    defaults.unit = celsius ? "mm" : "in";
    defaults.cut = "flatsawn";
    defaults.madeAtMode = "climate";
    defaults.madeAtTemperature = celsius ? "21" : "70";
    defaults.madeAtHumidity = "45";
    defaults.madeAtMoisture = "8";
    // Each season is name, temperature, humidity and moisture; moisture is left empty in both.
    defaults.seasons = {{driestName, celsius ? "21" : "70", "30", ""},
                        {mostHumidName, celsius ? "24" : "75", "75", ""}};
    if (celsius) {
        defaults.width = "200";
        defaults.thickness = "20";
        defaults.grooveDepth = "10";
        defaults.pegDiameter = "6";
        defaults.pegDistance = "80";
        defaults.opening = "200";
        defaults.clearance = "1";
    } else {
        defaults.width = "8 1/4";
        defaults.thickness = "7/8";
        defaults.grooveDepth = "3/8";
        defaults.pegDiameter = "1/4";
        defaults.pegDistance = "3";
        defaults.opening = "8 1/2";
        defaults.clearance = "1/16";
    }
    defaults.wantedMoisture = "8";
    // Copied after the unit is chosen, so it is "21" with celsius and "70" without.
    defaults.wantedTemperature = defaults.madeAtTemperature;
    return defaults;
}

PlannerSettings loadPlannerSettings(const std::string &path)
{
    const IniFile file(path);
    PlannerSettings settings;
    // A key set to an empty text reads as "" rather than this mark, so it still counts as present
    // and overwrites the field.
    const std::string missing = "\x01"; // no typed text can hold it
    for (const auto &[key, field] : PlannerKeys) {
        const std::string value = file.readString(PlannerSection, key, missing);
        if (value != missing) {
            settings.present = true;
            settings.*field = value;
        }
    }
    // A damaged count is kept in range: 250 reads as 100 seasons, -3 as none.
    const int count = std::clamp(file.readInteger(PlannerSection, "SeasonCount", 0), 0, MaxPlannerSeasons);
    for (int number = 1; number <= count; ++number) {
        PlannerSeasonSettings season;
        for (const auto &[key, field] : SeasonKeys)
            season.*field = file.readString(PlannerSection, seasonKey(number, key), "");
        settings.seasons.push_back(std::move(season));
    }
    // A section holding only seasons still counts as present.
    if (count > 0)
        settings.present = true;
    return settings;
}

void savePlannerSettings(const std::string &path, const PlannerSettings &settings)
{
    IniFile file(path);
    // Only the species gets the longer limit (255 bytes); every other field is cut at 80.
    for (const auto &[key, field] : PlannerKeys)
        file.writeString(PlannerSection, key,
                         iniValue(settings.*field,
                                  field == &PlannerSettings::species ? MaxPlannerSpeciesLength : MaxPlannerTextLength));
    // Only the first 100 seasons are written, and the stored count matches them, so loading reads
    // back exactly those.
    const int count = std::min<int>(static_cast<int>(settings.seasons.size()), MaxPlannerSeasons);
    file.writeInteger(PlannerSection, "SeasonCount", count);
    for (int number = 1; number <= count; ++number)
        for (const auto &[key, field] : SeasonKeys)
            file.writeString(
                PlannerSection, seasonKey(number, key),
                iniValue(settings.seasons[static_cast<std::size_t>(number - 1)].*field, MaxPlannerTextLength));
    // The write calls above only change the IniFile in memory; nothing reaches the disk until this
    // call.
    file.save();
}
