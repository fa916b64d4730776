#include "data/settings.h"

#include "data/inifile.h"

#include <filesystem>
#include <limits>
#include <system_error>
#include <variant>

namespace {

// Where a key's value lives in the settings.
using Slot = std::variant<std::int32_t *, std::string *, std::uint8_t *, bool *>;

struct SettingKey {
    const char *section;
    const char *name;
    std::int32_t defaultNumber; // integers, orientations and the flag (0 or 1)
    const char *defaultText;    // the face names
    Slot (*slot)(Settings &);
    // The integers taken; anything else reads as the default.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
};

// Every key of the file, in the order in which it is read and written.
const SettingKey SettingKeys[] = {
    {"NormalFont", "Color", 0, "", [](Settings &s) -> Slot { return &s.normalFont.color; }},
    {"NormalFont", "Height", -16, "", [](Settings &s) -> Slot { return &s.normalFont.height; }},
    {"NormalFont", "Name", 0, "Times New Roman", [](Settings &s) -> Slot { return &s.normalFont.name; }},
    {"NormalFont", "Pitch", 0, "", [](Settings &s) -> Slot { return &s.normalFont.pitch; }},
    {"NormalFont", "Size", 12, "", [](Settings &s) -> Slot { return &s.normalFont.size; }, MinFontPointSize,
     MaxFontPointSize},
    {"NormalFont", "Style", 0, "", [](Settings &s) -> Slot { return &s.normalFont.style; }},
    {"TableFont", "Color", 0, "", [](Settings &s) -> Slot { return &s.tableFont.color; }},
    {"TableFont", "Height", -11, "", [](Settings &s) -> Slot { return &s.tableFont.height; }},
    {"TableFont", "Name", 0, "Courier New", [](Settings &s) -> Slot { return &s.tableFont.name; }},
    {"TableFont", "Pitch", 0, "", [](Settings &s) -> Slot { return &s.tableFont.pitch; }},
    {"TableFont", "Size", 8, "", [](Settings &s) -> Slot { return &s.tableFont.size; }, MinFontPointSize,
     MaxFontPointSize},
    {"TableFont", "Style", 1, "", [](Settings &s) -> Slot { return &s.tableFont.style; }},
    {"Orientation", "Normal", 0, "", [](Settings &s) -> Slot { return &s.normalOrientation; }},
    {"Orientation", "Table", 1, "", [](Settings &s) -> Slot { return &s.tableOrientation; }},
    {"Miscellaneous", "Celsius", 0, "", [](Settings &s) -> Slot { return &s.celsius; }},
};

void readKey(const IniFile &file, const SettingKey &key, Settings &settings)
{
    const Slot slot = key.slot(settings);
    if (auto *number = std::get_if<std::int32_t *>(&slot)) {
        const std::int32_t value = file.readInteger(key.section, key.name, key.defaultNumber);
        **number = value >= key.lowest && value <= key.highest ? value : key.defaultNumber;
    } else if (auto *text = std::get_if<std::string *>(&slot)) {
        // A font without a face name is no font; an empty name is taken as
        // missing.
        **text = file.readString(key.section, key.name, key.defaultText);
        if ((*text)->empty())
            **text = key.defaultText;
    } else if (auto *orientation = std::get_if<std::uint8_t *>(&slot)) {
        // The printer knows portrait (0) and landscape (1) only; anything
        // else left after the cut to 8 bits reads as the default.
        const auto value = static_cast<std::uint8_t>(file.readInteger(key.section, key.name, key.defaultNumber) & 0xFF);
        **orientation = value <= 1 ? value : static_cast<std::uint8_t>(key.defaultNumber);
    } else if (auto *flag = std::get_if<bool *>(&slot)) {
        **flag = file.readBool(key.section, key.name, key.defaultNumber != 0);
    }
}

void writeKey(IniFile &file, const SettingKey &key, Settings &settings)
{
    const Slot slot = key.slot(settings);
    if (auto *number = std::get_if<std::int32_t *>(&slot))
        file.writeInteger(key.section, key.name, **number);
    else if (auto *text = std::get_if<std::string *>(&slot))
        file.writeString(key.section, key.name, **text);
    else if (auto *orientation = std::get_if<std::uint8_t *>(&slot))
        file.writeInteger(key.section, key.name, **orientation);
    else if (auto *flag = std::get_if<bool *>(&slot))
        file.writeBool(key.section, key.name, **flag);
}

} // namespace

std::string settingsFilePath(const std::string &executablePath)
{
    const std::size_t slash = executablePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = executablePath.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return executablePath + ".ini";
    return executablePath.substr(0, dot) + ".ini";
}

std::string settingsFilePath()
{
    std::error_code error;
    std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return {}; // reads as no file; a save then reports that it cannot write
    // An executable replaced while it runs is shown with this mark.
    const std::string deleted = " (deleted)";
    if (executable.size() > deleted.size() &&
        executable.compare(executable.size() - deleted.size(), deleted.size(), deleted) == 0)
        executable.erase(executable.size() - deleted.size());
    return settingsFilePath(executable);
}

Settings loadSettings(const std::string &path)
{
    IniFile::removeStaleTemporaryFiles(path);
    const IniFile file(path);
    Settings settings;
    for (const SettingKey &key : SettingKeys)
        readKey(file, key, settings);
    return settings;
}

void saveSettings(const std::string &path, const Settings &settings)
{
    IniFile file(path);
    Settings values = settings;
    for (const SettingKey &key : SettingKeys)
        writeKey(file, key, values);
    file.save();
}
