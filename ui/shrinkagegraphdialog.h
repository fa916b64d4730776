#pragma once
// The shrinkage graph window: the change in radial and tangential length
// against relative humidity at the final temperature, and its printout.

#include "core/calculations.h"
#include "ui/calculationstate.h"
#include "ui/dialogs.h"
#include "ui/mainwindowinputs.h"
#include "ui/programprinter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ShrinkageGraphDialog;
}

class ShrinkageGraphDialog : public QDialog {
    Q_OBJECT
public:
    ShrinkageGraphDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~ShrinkageGraphDialog() override;

    // Computes the two curves from the inputs and the selected species and
    // sets the titles, the two series' styles and names, and 19 points per
    // series; the caller shows the window. Writes nothing into the state. A
    // floating-point fault stops the run where it arose; the series keep the
    // points before it, and the next run clears them.
    void computeShrinkageGraph(const MainWindowInputs &inputs);

    // The numbers of the last run, which the chart shows.
    const ShrinkageGraphResult &result() const { return result_; }

    // Prints the chart on one page in the table orientation; the window stays
    // open. The print dialog shows only when the current printer cannot print;
    // a file of an earlier printout is never written over.
    void print();

private:
    std::unique_ptr<Ui::ShrinkageGraphDialog> ui_;
    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    ShrinkageGraphResult result_;
};
