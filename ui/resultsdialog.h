#pragma once
// The initial/final results window: both equilibrium moisture contents, the
// final lengths and the changes, and their printout.

#include "calculationstate.h"
#include "dialogs.h"
#include "mainwindowinputs.h"
#include "programprinter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ResultsDialog;
}

class ResultsDialog : public QDialog {
    Q_OBJECT
public:
    ResultsDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~ResultsDialog() override;

    // Fills every field from the inputs and the selected species; the caller
    // shows the window. A floating-point fault stops at the step where it
    // arose: the state keeps what was written before it.
    void computeInitialFinal(const MainWindowInputs &inputs);

    // Prints the results report once per copy chosen in the print dialog.
    void print();

private:
    std::unique_ptr<Ui::ResultsDialog> ui_;
    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    MainWindowInputs inputs_;
};
