#pragma once
// The initial/final results window: both equilibrium moisture contents, the
// final lengths and the changes, and their printout.

#include "core/calculations.h"
#include "ui/calculationstate.h"
#include "ui/dialogs.h"
#include "ui/mainwindowinputs.h"
#include "ui/programprinter.h"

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

    // Computes the results from the inputs and the selected species and shows
    // them in the fields; stores the initial lengths in the state. The caller
    // shows the window. A floating-point fault stops at the step where it
    // arose: the fields and the state keep what was done before it, and the
    // fault is raised.
    void computeInitialFinal(const MainWindowInputs &inputs);

    // The numbers of the last calculation, which the fields show.
    const InitialFinalResult &result() const { return result_; }

    // Prints the results report once per copy chosen in the print dialog.
    void print();

private:
    std::unique_ptr<Ui::ResultsDialog> ui_;
    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    MainWindowInputs inputs_;
    InitialFinalResult result_;
};
