#include "data/settingslocation.h"

#include "data/inifile.h"
#include "data/safefile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// An environment variable that names an absolute folder; relative or empty
// values are ignored, as the XDG base directory rules ask.
std::optional<std::string> absoluteFolder(const SettingsLocationProbe &probe, const char *name)
{
    const std::optional<std::string> value = probe.environment(name);
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return value;
}

} // namespace

SettingsLocationProbe systemProbe()
{
    SettingsLocationProbe probe;
    probe.fileExists = [](const std::string &path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
    };
    probe.folderWritable = [](const std::string &folder) { return ::access(folder.c_str(), W_OK) == 0; };
    probe.environment = [](const char *name) -> std::optional<std::string> {
        const char *value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
    return probe;
}

SettingsLocation chooseSettingsLocation(const std::string &besideExecutable, const SettingsLocationProbe &probe)
{
    const SettingsLocation beside{besideExecutable, false, {}};
    if (besideExecutable.empty() || probe.folderWritable(folderOf(besideExecutable)))
        return beside;

    std::optional<std::string> config = absoluteFolder(probe, "XDG_CONFIG_HOME");
    if (!config) {
        const std::optional<std::string> home = absoluteFolder(probe, "HOME");
        if (!home)
            return beside;
        config = *home + (home->back() == '/' ? "" : "/") + ".config";
    }
    if (config->back() != '/')
        *config += '/';
    SettingsLocation inConfig{*config + "tarvello/tarvello.ini", true, {}};
    if (!probe.fileExists(inConfig.path) && probe.fileExists(besideExecutable))
        inConfig.moveFrom = besideExecutable;
    return inConfig;
}

bool moveSettingsFile(const SettingsLocation &location)
{
    if (location.moveFrom.empty())
        return false;
    const WholeFile old = readWholeFile(location.moveFrom, IniFile::MaxFileSize);
    if (old.status != WholeFile::Status::Read)
        return false;
    makeSettingsFolder(location.path);
    return replaceFileContents(location.path, old.content) == 0;
}

void makeSettingsFolder(const std::string &settingsPath)
{
    std::error_code error;
    std::filesystem::create_directories(folderOf(settingsPath), error);
}
