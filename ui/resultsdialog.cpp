#include "resultsdialog.h"

#include "fontscale.h"
#include "displaytext.h"
#include "floatcheck.h"
#include "handler.h"
#include "movement.h"
#include "printjob.h"
#include "reports.h"
#include "ui_resultsdialog.h"

#include <QLineEdit>
#include <QPrinter>
#include <utility>

ResultsDialog::ResultsDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::ResultsDialog>()), state_(state), printer_(std::move(printer)), dialogs_(dialogs)
{
    ui_->setupUi(this);
    setFixedSize(449, 315);
    QFont heading = ui_->selectedWoodLabel->font();
    heading.setPixelSize(13);
    ui_->selectedWoodLabel->setFont(heading);

    // Both moisture-content fields carry the caption "Moisture Content (%)";
    // the names tell every field apart for a screen reader.
    const std::pair<QLineEdit *, QString> names[] = {
        {ui_->selectedWoodEdit, tr("Selected wood")},
        {ui_->initComputedMCEdit, tr("Initial moisture content (%)")},
        {ui_->initRLenEdit, tr("Initial radial length")},
        {ui_->initTanLenEdit, tr("Initial tangential length")},
        {ui_->finalComputedMCEdit, tr("Final moisture content (%)")},
        {ui_->finalRadialLenEdit, tr("Final radial length")},
        {ui_->finalTanLenEdit, tr("Final tangential length")},
        {ui_->radialChangeEdit, tr("Radial change")},
        {ui_->tangentialChangeEdit, tr("Tangential change")},
    };
    for (const auto &[field, name] : names)
        field->setAccessibleName(name);

    // Print closes the window once the printout is done or cancelled. A
    // printout that failed (a refused job) leaves it open, so that the user
    // can print again.
    connect(ui_->printButton, &QPushButton::clicked, this, [this] {
        try {
            print();
        } catch (const std::exception &error) {
            reportError(dialogs_, this, error);
            return;
        }
        accept();
    });
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    scaleForFont(this);
}

ResultsDialog::~ResultsDialog() = default;

void ResultsDialog::computeInitialFinal(const MainWindowInputs &inputs)
{
    inputs_ = inputs;
    ui_->selectedWoodEdit->setText(state_.SelectedWoodName);
    ui_->selectedWoodEdit->setCursorPosition(0);

    if (state_.TempRHMode)
        state_.InitialEMC = computeEmc(state_.Celsius, floatcheck::toSingle(inputs.InitTemp.value),
                                       floatcheck::toSingle(inputs.InitRH.value));
    else
        state_.InitialEMC = floatcheck::toSingle(inputs.InitMC.value);
    ui_->initComputedMCEdit->setText(fixed(state_.InitialEMC, 4, 2));

    if (state_.TempRHMode)
        state_.FinalEMC = computeEmc(state_.Celsius, floatcheck::toSingle(inputs.FinalTemp.value),
                                     floatcheck::toSingle(inputs.FinalRH.value));
    else
        state_.FinalEMC = floatcheck::toSingle(inputs.FinalMC.value);
    ui_->finalComputedMCEdit->setText(fixed(state_.FinalEMC, 4, 2));

    state_.InitialRadialLength = floatcheck::toSingle(inputs.InitialRadialLength.value);
    ui_->initRLenEdit->setText(fixed(state_.InitialRadialLength, 1, 3));
    state_.InitialTangentialLength = floatcheck::toSingle(inputs.InitialTangentialLength.value);
    ui_->initTanLenEdit->setText(fixed(state_.InitialTangentialLength, 1, 3));

    state_.FinalRadialLength =
        finalLength(state_.InitialRadialLength, state_.InitialEMC, state_.FinalEMC, state_.SelectedRadialShrinkage);
    ui_->finalRadialLenEdit->setText(fixed(state_.FinalRadialLength, 1, 3));
    state_.FinalTangentialLength = finalLength(state_.InitialTangentialLength, state_.InitialEMC, state_.FinalEMC,
                                               state_.SelectedTangentialShrinkage);
    ui_->finalTanLenEdit->setText(fixed(state_.FinalTangentialLength, 1, 3));

    ui_->radialChangeEdit->setText(fixed(lengthChange(state_.FinalRadialLength, state_.InitialRadialLength), 1, 3));
    ui_->tangentialChangeEdit->setText(
        fixed(lengthChange(state_.FinalTangentialLength, state_.InitialTangentialLength), 1, 3));
    // A number wider than its field shows its sign and first digits.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->setCursorPosition(0);
    ui_->closeButton->setFocus();
}

void ResultsDialog::print()
{
    ResultsReportData report;
    report.woodName = state_.SelectedWoodName;
    report.tempRHMode = state_.TempRHMode;
    report.celsius = state_.Celsius;
    report.initTemp = inputs_.InitTemp.text;
    report.initRH = inputs_.InitRH.text;
    report.finalTemp = inputs_.FinalTemp.text;
    report.finalRH = inputs_.FinalRH.text;
    report.initMC = ui_->initComputedMCEdit->text();
    report.initRadial = ui_->initRLenEdit->text();
    report.initTangential = ui_->initTanLenEdit->text();
    report.finalMC = ui_->finalComputedMCEdit->text();
    report.finalRadial = ui_->finalRadialLenEdit->text();
    report.finalTangential = ui_->finalTanLenEdit->text();
    report.radialChange = ui_->radialChangeEdit->text();
    report.tangentialChange = ui_->tangentialChangeEdit->text();
    runTextPrintout(printer_.get(), dialogs_, this, state_.NormalOrientation, {resultsReport(report)},
                    state_.NormalFont, state_.TableFont);
}
