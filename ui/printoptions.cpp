#include "ui/printoptions.h"

#include "ui/dialogs.h"
#include "printing/printjob.h"

#include <QPageLayout>
#include <QPrinter>

PrintOptions::PrintOptions(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget &window)
    : state_(state), printer_(std::move(printer)), dialogs_(dialogs), window_(window)
{}

void PrintOptions::choosePrinterFont()
{
    runFontDialog(state_.normalFont);
}

void PrintOptions::chooseTableFont()
{
    runFontDialog(state_.tableFont);
}

void PrintOptions::setUpPrinter()
{
    runPrinterSetup(state_.normalOrientation);
}

void PrintOptions::setUpTablePrinter()
{
    runPrinterSetup(state_.tableOrientation);
}

void PrintOptions::runFontDialog(PrintFont &font)
{
    dialogs_.chooseFont(&window_, font);
}

void PrintOptions::runPrinterSetup(std::uint8_t &orientation)
{
    QPrinter &printer = printer_.get();
    setPrinterOrientation(printer, orientation);
    dialogs_.setUpPrinter(&window_, printer);
    orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}
