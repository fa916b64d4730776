#pragma once
// The movement planner's last inputs, kept in their own section
// ("MovementPlanner") of the settings file. The values are the texts as the
// user typed them, so that a fraction like "8 1/4" comes back as written.
// The other sections of the file are not touched, and a file without this
// section reads as the planner's defaults.

#include <cstddef>
#include <string>
#include <vector>

struct PlannerSeasonSettings {
    std::string name;
    std::string temperature;
    std::string humidity;
    std::string moisture;
};

struct PlannerSettings {
    bool present = false; // the file holds the section
    std::string species;  // the name as listed, "Custom", or empty for none
    std::string customRadial;
    std::string customTangential;
    std::string unit; // "mm" or "in"
    std::string width;
    std::string thickness;
    std::string cut; // "flatsawn", "riftsawn", "quartersawn" or "angle"
    std::string ringAngle;
    std::string temperatureUnit; // "C" or "F": the unit the temperatures are written in
    std::string madeAtMode;      // "climate" or "moisture"
    std::string madeAtTemperature;
    std::string madeAtHumidity;
    std::string madeAtMoisture;
    std::vector<PlannerSeasonSettings> seasons;
    std::string grooveDepth;
    std::string pegDiameter;
    std::string pegDistance;
    std::string opening;
    std::string clearance;
    std::string wantedMoisture;
    std::string wantedTemperature;
};

inline constexpr const char *PlannerSection = "MovementPlanner";
// The most seasons the planner holds; all of them are written and read back.
inline constexpr int MaxPlannerSeasons = 100;
// The longest text a field keeps, in bytes of UTF-8: far more than a number
// or a season's name needs, and small enough that the whole section stays
// well inside the size the settings file is read at (IniFile::MaxFileSize).
// A longer text is cut when written.
inline constexpr std::size_t MaxPlannerTextLength = 80;
// The species' name, as its file lists it, may be longer.
inline constexpr std::size_t MaxPlannerSpeciesLength = 255;

// The inputs of a first start: a flatsawn board made at room climate,
// living through a dry and a humid season, the design questions answered
// for common sizes. With `celsius`, in millimetres and deg C; otherwise in
// inches (fractions as a woodworker writes them) and deg F. The two seasons
// are named as the window shows them.
PlannerSettings plannerDefaults(bool celsius, const std::string &driestName, const std::string &mostHumidName);

PlannerSettings loadPlannerSettings(const std::string &path);

// Writes the section, keeping everything else in the file. Raises
// AppError("Unable to write to " + path) when the file cannot be written.
void savePlannerSettings(const std::string &path, const PlannerSettings &settings);
