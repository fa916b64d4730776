#include "ui/resultsdialog.h"

#include "core/apperror.h"
#include "ui/fontscale.h"
#include "ui/displaytext.h"
#include "core/floatcheck.h"
#include "ui/handler.h"
#include "printing/printjob.h"
#include "printing/reports.h"
#include "ui_resultsdialog.h"

#include <QLineEdit>
#include <QPrinter>
#include <tuple>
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
        {ui_->initialMoistureResultEdit, tr("Initial moisture content (%)")},
        {ui_->initialRadialLengthResultEdit, tr("Initial radial length")},
        {ui_->initialTangentialLengthResultEdit, tr("Initial tangential length")},
        {ui_->finalMoistureResultEdit, tr("Final moisture content (%)")},
        {ui_->finalRadialLengthResultEdit, tr("Final radial length")},
        {ui_->finalTangentialLengthResultEdit, tr("Final tangential length")},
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
    ui_->selectedWoodEdit->setText(state_.selectedWoodName);
    ui_->selectedWoodEdit->setCursorPosition(0);

    result_ = ::computeInitialFinal(calculationInputs(inputs, state_));
    const InitialFinalResult &r = result_;
    using Step = InitialFinalResult::Step;
    // The fields in the order of the calculation; after a fault, those done
    // before it.
    const std::tuple<Step, QLineEdit *, QString> fields[] = {
        {Step::InitialEmcStep, ui_->initialMoistureResultEdit, moistureContentText(r.initialEmc)},
        {Step::FinalEmcStep, ui_->finalMoistureResultEdit, moistureContentText(r.finalEmc)},
        {Step::InitialRadialLengthStep, ui_->initialRadialLengthResultEdit, lengthText(r.initialRadialLength)},
        {Step::InitialTangentialLengthStep, ui_->initialTangentialLengthResultEdit,
         lengthText(r.initialTangentialLength)},
        {Step::FinalRadialLengthStep, ui_->finalRadialLengthResultEdit, lengthText(r.finalRadialLength)},
        {Step::FinalTangentialLengthStep, ui_->finalTangentialLengthResultEdit, lengthText(r.finalTangentialLength)},
        {Step::RadialChangeStep, ui_->radialChangeEdit, lengthText(r.radialChange)},
        {Step::TangentialChangeStep, ui_->tangentialChangeEdit, lengthText(r.tangentialChange)},
    };
    for (const auto &[step, field, text] : fields) {
        if (r.done(step))
            field->setText(text);
    }
    if (r.done(Step::InitialRadialLengthStep))
        state_.initialRadialLength = r.initialRadialLength;
    if (r.done(Step::InitialTangentialLengthStep))
        state_.initialTangentialLength = r.initialTangentialLength;
    if (!r.fault.empty())
        throw AppError(r.fault);

    // A number wider than its field shows its sign and first digits.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->setCursorPosition(0);
    ui_->closeButton->setFocus();
}

void ResultsDialog::print()
{
    ResultsReportData report;
    report.woodName = state_.selectedWoodName;
    report.temperatureHumidityMode = state_.temperatureHumidityMode;
    report.celsius = state_.celsius;
    report.initialTemperature = inputs_.initialTemperature.text;
    report.initialHumidity = inputs_.initialHumidity.text;
    report.finalTemperature = inputs_.finalTemperature.text;
    report.finalHumidity = inputs_.finalHumidity.text;
    report.result = result_;
    runTextPrintout(printer_.get(), dialogs_, this, state_.normalOrientation, {resultsReport(report)},
                    state_.normalFont, state_.tableFont);
}
