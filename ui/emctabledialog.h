#pragma once
// The EMC table window: the equilibrium moisture content of wood at 19
// temperatures (rows) by 19 relative humidities (columns), in the chosen
// temperature unit, and its printout.

#include "ui/calculationstate.h"
#include "core/climatetables.h"
#include "ui/dialogs.h"
#include "ui/programprinter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class EmcTableDialog;
}

class EmcTableDialog : public QDialog {
    Q_OBJECT
public:
    EmcTableDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~EmcTableDialog() override;

    // Fills the table for the temperature unit of the state; the caller shows
    // the window.
    void computeEmcTable();

    // Prints the table once per copy chosen in the print dialog.
    void print();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::EmcTableDialog> ui_;
    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    EmcTable table_; // the last run's numbers, which the printout reads
};
