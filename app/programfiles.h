#pragma once
// Where the program finds its files: the species files lie beside the
// executable, and so does the settings file unless the program's folder
// cannot be written (then it lies in the user's configuration folder).

#include "ui/mainwindow.h"

using ProgramFiles = MainWindowFiles;

// The files of the program as installed or built: beside its executable, or
// the settings in the user's configuration folder.
ProgramFiles programFilesBesideExecutable();
