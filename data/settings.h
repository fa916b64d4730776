#pragma once
// The settings file: the printer font, the table font, the two print
// orientations and the temperature unit, kept in an INI file beside the
// executable (same base name, extension ".ini").

#include <cstdint>
#include <string>

// The font sizes the font dialog offers, in points. A size outside them in
// the settings file is not taken (the key's default is): a hand-edited size
// of a thousand points or more would print nothing at all.
inline constexpr std::int32_t MinFontPointSize = 1;
inline constexpr std::int32_t MaxFontPointSize = 512;

// The six properties of a font as the settings file carries them.
struct FontSettings {
    std::int32_t color = 0;    // red in the low byte, then green, then blue
    std::int32_t height = -16; // pixels, negative
    std::string name = "Times New Roman";
    std::int32_t pitch = 0; // 0 default, 1 variable, 2 fixed
    std::int32_t size = 12; // points
    std::int32_t style = 0; // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
};

struct Settings {
    FontSettings normalFont{};
    FontSettings tableFont{0, -11, "Courier New", 0, 8, 1};
    std::uint8_t normalOrientation = 0; // 0 portrait, 1 landscape
    std::uint8_t tableOrientation = 1;
    bool celsius = false;
};

// The executable's path with its extension replaced by ".ini" (appended when
// the file name has none).
std::string settingsFilePath(const std::string &executablePath);

// The settings file beside the running executable.
std::string settingsFilePath();

// Reads every key; a missing file, section or key, or a value that is not an
// integer, gives the default. Orientations other than 0 and 1 (after the cut
// to 8 bits) and font sizes outside MinFontPointSize..MaxFontPointSize read
// as that key's default. A file larger than IniFile::MaxFileSize is not read
// at all (every key its default), and the next save replaces it. Temporary
// files that an interrupted save left beside the file are removed first.
Settings loadSettings(const std::string &path);

// Writes every key, keeping whatever else the file holds, atomically. Raises
// AppError("Unable to write to " + path) when the file cannot be written; the
// file on disk is then unchanged.
void saveSettings(const std::string &path, const Settings &settings);
