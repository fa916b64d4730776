#pragma once
// The Options menu's commands: the font and the page orientation of the
// printouts and of the printed tables, asked through the program's dialogs
// and kept in the calculation state (and so in the settings file).

#include "ui/calculationstate.h"
#include "ui/programprinter.h"

#include <cstdint>

class Dialogs;
class QWidget;

class PrintOptions {
public:
    // The dialogs are shown over `window`.
    PrintOptions(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget &window);

    void choosePrinterFont();
    void chooseTableFont();
    void setUpPrinter();
    void setUpTablePrinter();

private:
    void runFontDialog(PrintFont &font);
    void runPrinterSetup(std::uint8_t &orientation);

    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    QWidget &window_;
};
