#pragma once
// The main window's last inputs, kept in their own section ("MainWindow") of
// the settings file: the wood group shown, the species picked, the mode, the
// calculation and the texts of the eight input fields as the user typed them.
// The other sections of the file are not touched, and a file without this
// section reads as "not present": the window then starts as it always has.

#include <cstddef>
#include <string>

struct MainWindowSettings {
    bool present = false; // the file holds the section
    int woodGroup = -1;   // 0 to 2, -1 for none
    std::string species;  // the name of the species picked; empty for none
    int mode = 0;         // 0 temperature and humidity, 1 moisture content
    int calculation = 0;  // 0 to 3, as the Calculations group lists them
    std::string initialTemperature;
    std::string initialHumidity;
    std::string initialMoisture;
    std::string initialRadialLength;
    std::string initialTangentialLength;
    std::string finalTemperature;
    std::string finalHumidity;
    std::string finalMoisture;
};

inline constexpr const char *MainWindowSection = "MainWindow";
// The longest text a field keeps, in bytes of UTF-8, as in the planner: far
// more than a number needs, and small enough that the section stays well
// inside the size the settings file is read at (IniFile::MaxFileSize). A
// longer text is cut when written. The species' name needs no limit here:
// the window keeps at most 1024 characters of it.
inline constexpr std::size_t MaxMainWindowTextLength = 80;

// A value out of its range (a group beyond 2, a mode beyond 1, a calculation
// beyond 3) reads as its default.
MainWindowSettings loadMainWindowSettings(const std::string &path);

// Writes the section, keeping everything else in the file. Raises
// AppError("Unable to write to " + path) when the file cannot be written.
void saveMainWindowSettings(const std::string &path, const MainWindowSettings &settings);
