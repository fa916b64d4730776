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

    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this](auto &&...) { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this](auto &&...) { accept(); }));
}

ShrinkageGraphDialog::~ShrinkageGraphDialog() = default;

void ShrinkageGraphDialog::computeShrinkageGraph(const MainWindowInputs &inputs)
{
    XYGraph &graph = *ui_->shrinkGraph;

    // 1. Titles. The climates are shown as the fields read them, not as the
    // 32-bit values the model gets.
    const QString unit = state_.Celsius ? QStringLiteral(" deg C") : QStringLiteral(" deg F");
    QString title = "Estimated Length Change for " + state_.SelectedWoodName;
    if (state_.TempRHMode)
        title += " from " + fixed(inputs.InitTemp.value, 3, 0) + unit + "  @ RH of " +
                 fixed(inputs.InitRH.value, 2, 0) + "%  to ";
    else
        title += " from EMC of" + fixed(inputs.InitMC.value, 2, 0) + "%  to ";
    title += fixed(inputs.FinalTemp.value, 3, 0) + unit;
    graph.setGraphTitle(title);
    graph.setAxisTitle(GraphAxis::Horizontal, QStringLiteral("Relative Humidity (%)"));
    graph.setAxisTitle(GraphAxis::Vertical, QStringLiteral("Estimated Change in Length"));

    // 2. The two series, emptied.
    XYSeries &radial = graph.series(1);
    XYSeries &tangential = graph.series(2);
    radial.clear();
    tangential.clear();

    // 3. Styles; everything else keeps the defaults of a new series (lines
    // and filled points drawn, series 1 solid).
    radial.setLineColor(Qt::black);
    tangential.setLineColor(Qt::black);
    radial.setPointColor(Qt::black);
    tangential.setPointColor(QColor(255, 0, 0));
    radial.setPointShape(PointShape::Square);
    tangential.setPointShape(PointShape::Circle);
    tangential.setLineStyle(LineStyle::Dashed);
    radial.setPointSize(6);
    tangential.setPointSize(6);

    // 4. The initial EMC and the 32-bit inputs of the model.
    const float initialEMC = state_.TempRHMode ? computeEmc(state_.Celsius, floatcheck::toSingle(inputs.InitTemp.value),
                                                            floatcheck::toSingle(inputs.InitRH.value))
                                               : floatcheck::toSingle(inputs.InitMC.value);
    const float finalTemp = floatcheck::toSingle(inputs.FinalTemp.value);
    const float initialRadial = floatcheck::toSingle(inputs.InitialRadialLength.value);
    const float initialTangential = floatcheck::toSingle(inputs.InitialTangentialLength.value);

    // 5. Legend texts, radial listed first.
    radial.setName("Radial (Initial Length " + fixed(initialRadial, 4, 1) + ")");
    tangential.setName("Tangential (Initial Length " + fixed(initialTangential, 4, 1) + ")");
    radial.setShowInLegend(LegendMode::NameLineAndMark);
    tangential.setShowInLegend(LegendMode::NameLineAndMark);

    // 6. One point per relative humidity, in rising order; after a fault, the
    // points before it.
    const ShrinkageCurves curves =
        computeShrinkageCurves(state_.Celsius, finalTemp,
                               WoodPiece{initialEMC, initialRadial, initialTangential, state_.SelectedRadialShrinkage,
                                         state_.SelectedTangentialShrinkage});
    for (int step = 1; step <= curves.completed; ++step) {
        const Movement &point = curves.points[step - 1];
        radial.addPoint(stepHumidity(step), point.radialChange);
        tangential.addPoint(stepHumidity(step), point.tangentialChange);
    }
    if (!curves.fault.empty())
        throw AppError(curves.fault);
}

void ShrinkageGraphDialog::print()
{
    const auto orientation = state_.TableOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // One job on the current printer, with a print dialog only when that
    // printer cannot print, and never over an earlier printout's file.
    runSingleJobPrintout(printer_.get(), dialogs_, this, [this, orientation](QPrinter &printer) {
        if (!printer.setPageOrientation(orientation))
            throw AppError("Printer selected is not valid");
        ui_->shrinkGraph->print(printer);
    });
}
