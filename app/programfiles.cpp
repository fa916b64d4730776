#include "programfiles.h"

#include "settingslocation.h"

ProgramFiles programFilesBesideExecutable()
{
    const SettingsLocation settings = chooseSettingsLocation(settingsFilePath());
    return ProgramFiles{applicationDirectory(), settings.path, settings.inConfigFolder};
}
