#pragma once
// The program's seven windows, created once in a fixed order and kept for the
// whole run: the main window, the About and Credits dialogs, then the results,
// shrinkage table, EMC table and graph windows.

#include "mainform.h"

#include <memory>

class QApplication;

// Application title, window icon and the windows' font.
void SetUpApplication(QApplication &application);

struct ProgramWindows {
    ProgramWindows(ProgramFiles files, ProgramPrinter printer);
    ~ProgramWindows();

    // Shows the main window in the centre of the screen.
    void ShowMainWindow();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TCreditsDlg> CreditsDlg;
    std::unique_ptr<TResults> Results;
    std::unique_ptr<TShrinkTable> ShrinkTable;
    std::unique_ptr<TEMCform> EMCform;
    std::unique_ptr<TRHGraphForm> RHGraphForm;
};
