#include "app/programfiles.h"

#include "data/settingslocation.h"

ProgramFiles programFilesBesideExecutable()
{
    const SettingsLocation settings = chooseSettingsLocation(settingsFilePath());
    if (settings.moveFrom.empty())
        return ProgramFiles{applicationDirectory(), settings.path, settings.inConfigFolder, {}};
    // Settings beside a program that cannot write there move to the
    // configuration folder; where they cannot, they are still read.
    if (!moveSettingsFile(settings))
        return ProgramFiles{applicationDirectory(), settings.moveFrom, false, {}};
    return ProgramFiles{applicationDirectory(), settings.path, true, settings.moveFrom};
}
