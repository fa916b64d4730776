#pragma once
// Reading a climate log for a window: the file is read in a worker thread
// while a progress bar with Cancel shows (for a large file), and what the
// file cannot say is asked through the program's Dialogs: which sensor is
// which in a home-automation history, the temperature unit when the header
// does not give it, and whether dates such as 03/04/2025 are month or day
// first when no date of the file tells. A refused file is named in an error
// box with the reason. Nothing is changed when the reading is cancelled.

#include "core/climatelog.h"

#include <QString>
#include <optional>

class Dialogs;
class QWidget;

std::optional<climatelog::Log> loadClimateLog(QWidget *parent, Dialogs &dialogs, const QString &path);
