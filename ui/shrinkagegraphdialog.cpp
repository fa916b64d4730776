#include "ui/shrinkagegraphdialog.h"
#include "ui_shrinkagegraphdialog.h"

#include "core/apperror.h"
#include "printing/printjob.h"
#include "ui/displaytext.h"
#include "ui/fontscale.h"
#include "ui/handler.h"
#include "ui/screenplacement.h"
#include "ui/widgets/xygraph.h"

#include <QCoreApplication>
#include <QPrinter>

ShrinkageGraphDialog::ShrinkageGraphDialog(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs,
                                           QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ShrinkageGraphDialog>()), state_(state), printer_(std::move(printer)),
      dialogs_(dialogs)
{
    ui_->setupUi(this);
    // Sizeable, with the system menu and the minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this](auto &&...) { print(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this](auto &&...) { accept(); }));
    scaleForFont(this);
    // Centred on the screen rather than over the main window, at its size.
    centreOnScreen(*this);
}

ShrinkageGraphDialog::~ShrinkageGraphDialog() = default;

void ShrinkageGraphDialog::computeShrinkageGraph(const MainWindowInputs &inputs)
{
    XYGraph &graph = *ui_->shrinkGraph;

    // 1. Titles. The climates are shown as the fields read them, not as the
    // 32-bit values the model gets.
    const QString unit = QLatin1Char(' ') + temperatureUnit(state_.celsius);
    const QString finalTemperature = fixed(inputs.finalTemperature.value, 3, 0) + unit;
    const QString title =
        state_.temperatureHumidityMode
            ? tr("Estimated Length Change for %1 from %2  @ RH of %3%  to %4")
                  .arg(state_.selectedWoodName, fixed(inputs.initialTemperature.value, 3, 0) + unit,
                       fixed(inputs.initialHumidity.value, 2, 0), finalTemperature)
            : tr("Estimated Length Change for %1 from EMC of%2%  to %3")
                  .arg(state_.selectedWoodName, fixed(inputs.initialMoisture.value, 2, 0), finalTemperature);
    graph.setGraphTitle(title);
    graph.setAxisTitle(GraphAxis::Horizontal, tr("Relative Humidity (%)"));
    graph.setAxisTitle(GraphAxis::Vertical, tr("Estimated Change in Length"));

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

    // 4. The curves, from the initial EMC and the 32-bit inputs of the model.
    result_ = ::computeShrinkageGraph(calculationInputs(inputs, state_));
    const ShrinkageGraphResult &r = result_;
    if (!r.reading.fault.empty())
        throw AppError(r.reading.fault);

    // 5. Legend texts, radial listed first.
    radial.setName(tr("Radial (Initial Length %1)").arg(fixed(r.initialRadialLength, 4, 1)));
    tangential.setName(tr("Tangential (Initial Length %1)").arg(fixed(r.initialTangentialLength, 4, 1)));
    radial.setShowInLegend(LegendMode::NameLineAndMark);
    tangential.setShowInLegend(LegendMode::NameLineAndMark);

    // 6. One point per relative humidity, in rising order; after a fault, the
    // points before it.
    const ShrinkageCurves &curves = r.curves;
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
    const auto orientation = state_.tableOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // One job on the current printer, with a print dialog only when that
    // printer cannot print, and never over an earlier printout's file.
    runSingleJobPrintout(printer_.get(), dialogs_, this, [this, orientation](QPrinter &printer) {
        if (!printer.setPageOrientation(orientation))
            throw AppError(QCoreApplication::translate("Printing", "Printer selected is not valid").toStdString());
        ui_->shrinkGraph->print(printer);
    });
}
