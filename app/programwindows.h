#pragma once
// The program's main window. The windows it shows over itself (the results,
// shrinkage table, EMC table and graph windows, About and Credits) are made
// when they are shown and released when they close (resultwindows.h).

#include "ui/mainwindow.h"
#include "app/programfiles.h"

#include <memory>

class QApplication;
class PluginsAfterFirstPaint;

// Application title and the windows' font.
void setUpApplication(QApplication &application);

// The application's icon. It needs the SVG support, which the main window's
// first paint can do without: ShowMainWindow sets it after that paint.
void setApplicationIcon();

struct ProgramWindows {
    ProgramWindows(ProgramFiles files, ProgramPrinter printer, Dialogs &dialogs);
    ~ProgramWindows();

    // Shows the main window in the centre of the screen; the application's
    // icon follows its first paint.
    void showMainWindow();

private:
    // Declared first: outlives the main window.
    std::unique_ptr<PluginsAfterFirstPaint> pluginsAfterFirstPaint_;

public:
    std::unique_ptr<MainWindow> mainWindow;
};
