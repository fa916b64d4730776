/*
 * Fills the shrinkage table window from one calculation run and prints it. The constructor styles
 * the labels and titles both grids, and gives each grid a context menu whose text is built from
 * the stored result when the menu asks. computeShrinkageTable stores the inputs and the result,
 * writes the labels and cells only as far as the result says the run got, and raises any fault
 * after showing that much. print builds its report from the same stored inputs and result, so it
 * always prints the last run. showEvent centres the window each time it is shown.
 */
#include "ui/shrinkagetabledialog.h"

#include "ui/fontscale.h"
#include "core/apperror.h"
#include "ui/displaytext.h"
#include "ui/handler.h"
#include "printing/printjob.h"
#include "printing/reports.h"
#include "ui/screenplacement.h"
#include "ui/widgets/stringgrid.h"
#include "ui/widgets/tablecontextmenu.h"
#include "ui_shrinkagetabledialog.h"

#include <QLabel>

ShrinkageTableDialog::ShrinkageTableDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::ShrinkageTableDialog>()), state_(state), printer_(std::move(printer)), dialogs_(dialogs)
{
    ui_->setupUi(this);
    setFixedSize(792, 573);

    // Runs after setupUi so that every label it created gets the 13-pixel bold font; only the font
    // is changed.
    for (QLabel *label : findChildren<QLabel *>()) {
        QFont font = label->font();
        font.setPixelSize(13);
        font.setBold(true);
        // The text colour comes from the palette, readable on light and dark.
        label->setFont(font);
    }
    ui_->radialGrid->setAccessibleName(tr("Radial length change"));
    ui_->tangentialGrid->setAccessibleName(tr("Tangential length change"));
    for (StringGrid *grid : {ui_->radialGrid, ui_->tangentialGrid}) {
        grid->setTitle(0, tr("RH -->"));
        grid->setLabelColumnAutoExpand(true);
    }
    // The lambda reads result_ when the menu is used, not now, so the text follows the latest run
    // (and the default result before any run).
    addTableContextMenu(ui_->radialGrid, dialogs_,
                        [this] { return shrinkageTableText(result_.tables, TableDirection::Radial); });
    addTableContextMenu(ui_->tangentialGrid, dialogs_,
                        [this] { return shrinkageTableText(result_.tables, TableDirection::Tangential); });

    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    scaleForFont(this);
}

ShrinkageTableDialog::~ShrinkageTableDialog() = default;

void ShrinkageTableDialog::computeShrinkageTable(const MainWindowInputs &inputs)
{
    // Kept before the calculation so that print reads this run's field texts even when the run
    // throws below.
    inputs_ = inputs;
    const bool celsius = state_.celsius;
    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");

    ui_->radialSpeciesLabel->setText(state_.selectedWoodName);
    ui_->tangentialSpeciesLabel->setText(state_.selectedWoodName);

    // Assigned before any throw, so after a fault the context menus and the printout read the
    // partial result.
    result_ = ::computeShrinkageTable(calculationInputs(inputs, state_));
    const ShrinkageTableResult &r = result_;
    using Step = ShrinkageTableResult::Step;
    // Each label is written only once its step is done; a label whose step was not reached keeps
    // its earlier text.
    if (r.done(Step::InitialEmcStep)) {
        // The climate as the fields show it.
        if (state_.temperatureHumidityMode)
            ui_->initialStateLabel->setText(
                tr("Initial Temperature: %1 %2,      Initial RH: %3%")
                    .arg(inputs.initialTemperature.text, temperatureUnit(celsius), inputs.initialHumidity.text));
        else
            ui_->initialStateLabel->setText(
                tr("Initial Equilibrium Moisture Content: %1%").arg(moistureContentText(r.initialEmc)));
    }
    if (r.done(Step::InitialRadialLengthStep)) {
        // The only write into the shared state here; the lengths go there as well as into the
        // labels.
        state_.initialRadialLength = r.initialRadialLength;
        ui_->radialLengthLabel->setText(lengthText(r.initialRadialLength));
    }
    if (r.done(Step::InitialTangentialLengthStep)) {
        state_.initialTangentialLength = r.initialTangentialLength;
        ui_->tangentialLengthLabel->setText(lengthText(r.initialTangentialLength));
    }
    // A fault here comes before any cell is written, so the grids keep whatever cells an earlier
    // run left in them.
    if (!r.reading.fault.empty())
        throw AppError(r.reading.fault);

    // After a fault, the texts of the cells done before it, as far as the
    // calculation got: a row's label is written before its first cell.
    const ShrinkageTables &table = r.tables;
    StringGrid *radial = ui_->radialGrid;
    StringGrid *tangential = ui_->tangentialGrid;
    // A row starts only once the completed count reaches its first cell; with 19 humidities and 40
    // cells completed, rows 0, 1 and 2 (0, 19 and 38) get labels and row 3 (57) does not.
    for (int row = 0; row < TemperatureCount && row * HumidityCount <= table.completed; ++row) {
        const QString rowLabel = fixed(rowTemperature(celsius, row), 3, 0) + unit;
        radial->setCell(0, row, rowLabel);
        tangential->setCell(0, row, rowLabel);

        // Stops at the first cell not done; the column titles are rewritten for every row, with
        // the same texts each time.
        for (int step = 1; step <= HumidityCount && table.done(row, step); ++step) {
            const Movement &cell = table.cell(row, step);
            const QString title = fixed(stepHumidity(step), 2, 0) + QStringLiteral("%");
            radial->setTitle(step, title);
            tangential->setTitle(step, title);
            radial->setCell(step, row, fixed(cell.radialChange, 1, 3));
            tangential->setCell(step, row, fixed(cell.tangentialChange, 1, 3));
        }
    }
    // Raised only after the cells done before it are on screen.
    if (!table.fault.empty())
        throw AppError(table.fault);
}

void ShrinkageTableDialog::print()
{
    // The species name and mode come from the state at print time, while the field texts and the
    // table come from the last run.
    ShrinkageReportData report;
    report.woodName = state_.selectedWoodName;
    report.temperatureHumidityMode = state_.temperatureHumidityMode;
    report.initialTemperatureText = inputs_.initialTemperature.text;
    report.initialHumidityText = inputs_.initialHumidity.text;
    report.table = result_.tables;
    runTextPrintout(printer_.get(), dialogs_, this, state_.tableOrientation, shrinkageTableReport(report),
                    state_.normalFont, state_.tableFont);
}

void ShrinkageTableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the base class has handled the show, so the centring happens on every show.
    centreOnScreen(*this);
}
