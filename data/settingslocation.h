#pragma once
// Where the settings file lives. The program is portable by default: the
// settings lie beside the executable. When the program's folder cannot be
// written (a system-wide installation, a distribution package, a read-only
// medium) they live in the user's configuration folder,
// $XDG_CONFIG_HOME/tarvello/tarvello.ini, by default
// ~/.config/tarvello/tarvello.ini. A settings file beside such a program is
// read the first time: its settings move to the configuration folder.

#include <functional>
#include <optional>
#include <string>

// What the choice asks of the system; tests answer it themselves.
struct SettingsLocationProbe {
    std::function<bool(const std::string &path)> fileExists;
    std::function<bool(const std::string &folder)> folderWritable;
    std::function<std::optional<std::string>(const char *name)> environment;
};

// The running system: a file that exists, a folder this process may write
// to (access with W_OK), the process environment.
SettingsLocationProbe systemProbe();

struct SettingsLocation {
    std::string path;
    bool inConfigFolder = false; // its folder may need to be made before saving
    // The settings file beside the executable whose settings are to move to
    // `path` now (moveSettingsFile), or empty.
    std::string moveFrom;
};

// `besideExecutable` is the settings file beside the executable. It stays
// the settings file when its folder is writable, and also when no
// configuration folder can be named (no absolute XDG_CONFIG_HOME or HOME).
// Otherwise the file in the configuration folder is chosen; when it does not
// exist yet and one beside the executable does, that one is to move there.
SettingsLocation chooseSettingsLocation(const std::string &besideExecutable,
                                        const SettingsLocationProbe &probe = systemProbe());

// Copies the settings of `location.moveFrom` to `location.path` (making its
// folder), written in one step. Returns whether they were copied; a file too
// large to be a settings file is not.
bool moveSettingsFile(const SettingsLocation &location);

// Makes the folder of a settings file in the configuration folder, with its
// parents. A failure is left to the save, which reports that it cannot write.
void makeSettingsFolder(const std::string &settingsPath);
