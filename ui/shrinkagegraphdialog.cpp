#include "shrinkagegraphdialog.h"
#include "ui_shrinkagegraphdialog.h"

#include "apperror.h"
#include "climatetables.h"
#include "displaytext.h"
#include "floatcheck.h"
#include "handler.h"
#include "movement.h"
#include "numberformat.h"
#include "printjob.h"
#include "xygraph.h"

#include <QPrinter>
#include <QScreen>

ShrinkageGraphDialog::ShrinkageGraphDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs,
                                           QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ShrinkageGraphDialog>()), state_(state), printer_(std::move(printer)),
      dialogs_(dialogs)
{
    ui_->setupUi(this);
    // Sizeable, with the system menu and the minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // Centred on the screen rather than over the main window.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());

    connect(ui_->printButton, &QPushButton::clicked, this, Guarded(dialogs_, this, [this](auto &&...) { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, Guarded(dialogs_, this, [this](auto &&...) { accept(); }));
}

ShrinkageGraphDialog::~ShrinkageGraphDialog() = default;

void ShrinkageGraphDialog::ComputeShrinkageGraph(const MainWindowInputs &inputs)
{
    XYGraph &graph = *ui_->ShrinkGraph;

    // 1. Titles. The climates are shown as the fields read them, not as the
    // 32-bit values the model gets.
    const QString unit = state_.Celsius ? QStringLiteral(" deg C") : QStringLiteral(" deg F");
    QString title = "Estimated Length Change for " + state_.SelectedWoodName;
    if (state_.TempRHMode)
        title += " from " + Fixed(inputs.InitTemp.value, 3, 0) + unit + "  @ RH of " +
                 Fixed(inputs.InitRH.value, 2, 0) + "%  to ";
    else
        title += " from EMC of" + Fixed(inputs.InitMC.value, 2, 0) + "%  to ";
    title += Fixed(inputs.FinalTemp.value, 3, 0) + unit;
    graph.SetGraphTitle(title);
    graph.SetAxisTitle(GraphAxis::Horizontal, QStringLiteral("Relative Humidity (%)"));
    graph.SetAxisTitle(GraphAxis::Vertical, QStringLiteral("Estimated Change in Length"));

    // 2. The two series, emptied.
    XYSeries &radial = graph.Series(1);
    XYSeries &tangential = graph.Series(2);
    radial.Clear();
    tangential.Clear();

    // 3. Styles; everything else keeps the defaults of a new series (lines
    // and filled points drawn, series 1 solid).
    radial.SetLineColor(Qt::black);
    tangential.SetLineColor(Qt::black);
    radial.SetPointColor(Qt::black);
    tangential.SetPointColor(QColor(255, 0, 0));
    radial.SetPointShape(PointShape::Square);
    tangential.SetPointShape(PointShape::Circle);
    tangential.SetLineStyle(LineStyle::Dashed);
    radial.SetPointSize(6);
    tangential.SetPointSize(6);

    // 4. The initial EMC and the 32-bit inputs of the model.
    const float initialEMC = state_.TempRHMode ? ComputeEMC(state_.Celsius, floatcheck::ToSingle(inputs.InitTemp.value),
                                                            floatcheck::ToSingle(inputs.InitRH.value))
                                               : floatcheck::ToSingle(inputs.InitMC.value);
    const float finalTemp = floatcheck::ToSingle(inputs.FinalTemp.value);
    const float initialRadial = floatcheck::ToSingle(inputs.InitialRadialLength.value);
    const float initialTangential = floatcheck::ToSingle(inputs.InitialTangentialLength.value);

    // 5. Legend texts, radial listed first.
    radial.SetName("Radial (Initial Length " + Fixed(initialRadial, 4, 1) + ")");
    tangential.SetName("Tangential (Initial Length " + Fixed(initialTangential, 4, 1) + ")");
    radial.SetShowInLegend(LegendMode::NameLineAndMark);
    tangential.SetShowInLegend(LegendMode::NameLineAndMark);

    // 6. One point per relative humidity, in rising order; after a fault, the
    // points before it.
    const ShrinkageCurves curves =
        ComputeShrinkageCurves(state_.Celsius, finalTemp,
                               WoodPiece{initialEMC, initialRadial, initialTangential, state_.SelectedRadialShrinkage,
                                         state_.SelectedTangentialShrinkage});
    for (int step = 1; step <= curves.completed; ++step) {
        const Movement &point = curves.points[step - 1];
        radial.AddPoint(StepHumidity(step), point.radialChange);
        tangential.AddPoint(StepHumidity(step), point.tangentialChange);
    }
    if (!curves.fault.empty())
        throw AppError(curves.fault);
}

void ShrinkageGraphDialog::print()
{
    const auto orientation = state_.TableOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // One job on the current printer, with a print dialog only when that
    // printer cannot print, and never over an earlier printout's file.
    RunSingleJobPrintout(printer_.get(), dialogs_, this, [this, orientation](QPrinter &printer) {
        if (!printer.setPageOrientation(orientation))
            throw AppError("Printer selected is not valid");
        ui_->ShrinkGraph->Print(printer);
    });
}
