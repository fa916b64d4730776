#include "shrinkagetabledialog.h"

#include "fontscale.h"
#include "apperror.h"
#include "climatetables.h"
#include "displaytext.h"
#include "floatcheck.h"
#include "handler.h"
#include "movement.h"
#include "numberformat.h"
#include "printjob.h"
#include "reports.h"
#include "stringgrid.h"
#include "texttosingle.h"
#include "ui_shrinkagetabledialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <string>

ShrinkageTableDialog::ShrinkageTableDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::ShrinkageTableDialog>()), state_(state), printer_(std::move(printer)), dialogs_(dialogs)
{
    ui_->setupUi(this);
    setFixedSize(792, 573);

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
        grid->setTitle(0, QStringLiteral("RH -->"));
        grid->setLabelColumnAutoExpand(true);
    }

    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    scaleForFont(this);
}

ShrinkageTableDialog::~ShrinkageTableDialog() = default;

void ShrinkageTableDialog::computeShrinkageTable(const MainWindowInputs &inputs)
{
    inputs_ = inputs;
    const bool celsius = state_.Celsius;
    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");

    ui_->radialSpeciesLabel->setText(state_.SelectedWoodName);
    ui_->tangentialSpeciesLabel->setText(state_.SelectedWoodName);

    float initialEMC = 0;
    if (state_.TempRHMode) {
        // The fields' values, read as every calculation reads them.
        const float temperature = floatcheck::toSingle(inputs.InitTemp.value);
        const float humidity = floatcheck::toSingle(inputs.InitRH.value);
        initialEMC = computeEmc(celsius, temperature, humidity);
        ui_->initialStateLabel->setText(QStringLiteral("Initial Temperature: ") + inputs.InitTemp.text +
                                        (celsius ? QStringLiteral(" deg C") : QStringLiteral(" deg F")) +
                                        QStringLiteral(",      Initial RH: ") + inputs.InitRH.text +
                                        QStringLiteral("%"));
    } else {
        initialEMC = floatcheck::toSingle(inputs.InitMC.value);
        ui_->initialStateLabel->setText(QStringLiteral("Initial Equilibrium Moisture Content: ") +
                                        fixed(initialEMC, 4, 2) + QStringLiteral("%"));
    }
    state_.InitialEMC = initialEMC;

    state_.InitialRadialLength = floatcheck::toSingle(inputs.InitialRadialLength.value);
    ui_->radialLengthLabel->setText(fixed(state_.InitialRadialLength, 1, 3));
    state_.InitialTangentialLength = floatcheck::toSingle(inputs.InitialTangentialLength.value);
    ui_->tangentialLengthLabel->setText(fixed(state_.InitialTangentialLength, 1, 3));

    table_ = computeShrinkageTables(celsius, WoodPiece{state_.InitialEMC, state_.InitialRadialLength,
                                                       state_.InitialTangentialLength, state_.SelectedRadialShrinkage,
                                                       state_.SelectedTangentialShrinkage});
    // The final lengths of the state serve as each cell's new lengths in turn.
    if (table_.lastRadialLength)
        state_.FinalRadialLength = *table_.lastRadialLength;
    if (table_.lastTangentialLength)
        state_.FinalTangentialLength = *table_.lastTangentialLength;

    // After a fault, the texts of the cells done before it, as far as the
    // calculation got: a row's label is written before its first cell.
    StringGrid *radial = ui_->radialGrid;
    StringGrid *tangential = ui_->tangentialGrid;
    for (int row = 0; row < TemperatureCount && row * HumidityCount <= table_.completed; ++row) {
        const QString rowLabel = fixed(rowTemperature(celsius, row), 3, 0) + unit;
        radial->setCell(0, row, rowLabel);
        tangential->setCell(0, row, rowLabel);

        for (int step = 1; step <= HumidityCount && table_.done(row, step); ++step) {
            const Movement &cell = table_.cell(row, step);
            const QString title = fixed(stepHumidity(step), 2, 0) + QStringLiteral("%");
            radial->setTitle(step, title);
            tangential->setTitle(step, title);
            radial->setCell(step, row, fixed(cell.radialChange, 1, 3));
            tangential->setCell(step, row, fixed(cell.tangentialChange, 1, 3));
        }
    }
    if (!table_.fault.empty())
        throw AppError(table_.fault);
}

void ShrinkageTableDialog::print()
{
    ShrinkageReportData report;
    report.woodName = state_.SelectedWoodName;
    report.tempRHMode = state_.TempRHMode;
    report.initTempText = inputs_.InitTemp.text;
    report.initRHText = inputs_.InitRH.text;
    report.initMCValue = inputs_.InitMC.value;
    report.table = table_;
    runTextPrintout(printer_.get(), dialogs_, this, state_.TableOrientation, shrinkageTableReport(report),
                    state_.NormalFont, state_.TableFont);
}

void ShrinkageTableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
