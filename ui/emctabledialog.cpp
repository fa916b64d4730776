#include "ui/emctabledialog.h"

#include "ui/fontscale.h"
#include "core/apperror.h"
#include "ui/displaytext.h"
#include "ui/handler.h"
#include "core/numberformat.h"
#include "printing/printjob.h"
#include "printing/reports.h"
#include "ui/screenplacement.h"
#include "ui/widgets/stringgrid.h"
#include "ui/widgets/tablecontextmenu.h"
#include "ui_emctabledialog.h"

EmcTableDialog::EmcTableDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::EmcTableDialog>()), state_(state), printer_(std::move(printer)), dialogs_(dialogs)
{
    ui_->setupUi(this);
    // The client area inside an outer size of 785 x 494 (4-pixel sizing
    // border, 19-pixel caption). The controls keep their places when the
    // window is resized.
    resize(777, 467);

    ui_->emcGrid->setTitle(0, tr("RH -->"));
    ui_->emcGrid->setAccessibleName(tr("Equilibrium moisture content"));
    addTableContextMenu(ui_->emcGrid, dialogs_, [this] { return emcTableText(table_); });

    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    scaleForFont(this);
}

EmcTableDialog::~EmcTableDialog() = default;

void EmcTableDialog::computeEmcTable()
{
    table_ = ::computeEmcTable(state_.celsius);
    const QString unit = table_.celsius ? QStringLiteral(" C") : QStringLiteral(" F");

    StringGrid *grid = ui_->emcGrid;
    for (int row = 0; row < TemperatureCount; ++row) {
        grid->setCell(0, row, fixed(rowTemperature(table_.celsius, row), 3, 0) + unit);
        for (int step = 1; step <= HumidityCount; ++step) {
            grid->setTitle(step, QString::number(5 * step) + QStringLiteral("%"));
            grid->setCell(step, row, fixed(table_.emcAt(row, step), 3, 1));
        }
    }
    // No climate of the table makes a fault; were there one, the table
    // would stop at it as the shrinkage table does.
    if (!table_.fault.empty())
        throw AppError(table_.fault);
}

void EmcTableDialog::print()
{
    runTextPrintout(printer_.get(), dialogs_, this, state_.tableOrientation, {emcTableReport(table_)},
                    state_.normalFont, state_.tableFont);
}

void EmcTableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}
