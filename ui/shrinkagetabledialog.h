#pragma once
// The shrinkage table window: for the selected species, the change of the
// radial and of the tangential length from the initial state to equilibrium
// at 19 temperatures (rows) by 19 relative humidities (columns), and its
// printout.

#include "core/calculations.h"
#include "ui/calculationstate.h"
#include "ui/dialogs.h"
#include "ui/mainwindowinputs.h"
#include "ui/programprinter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ShrinkageTableDialog;
}

class ShrinkageTableDialog : public QDialog {
    Q_OBJECT
public:
    ShrinkageTableDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~ShrinkageTableDialog() override;

    // Computes both tables from the inputs and the selected species and shows
    // them with the labels and the initial-state line; stores the initial
    // lengths in the state. The caller shows the window. A floating-point
    // fault stops the run where it arose: what was done before it is shown,
    // and the fault is raised.
    void computeShrinkageTable(const MainWindowInputs &inputs);

    // The numbers of the last run, which the window shows and the printout reads.
    const ShrinkageTableResult &result() const { return result_; }

    // Prints both tables once per copy chosen in the print dialog.
    void print();

    // The inputs of the last run, which the printout reads with its numbers.
    const MainWindowInputs &inputs() const { return inputs_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::ShrinkageTableDialog> ui_;
    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    MainWindowInputs inputs_;
    ShrinkageTableResult result_;
};
