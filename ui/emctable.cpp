#include "emctable.h"

#include "gridtexts.h"
#include "displaytext.h"
#include "handler.h"
#include "printjob.h"
#include "movement.h"
#include "numberformat.h"
#include "stringgrid.h"
#include "ui_emctable.h"

#include <QGuiApplication>
#include <QScreen>

TEMCform::TEMCform(CalculationState &state, ProgramPrinter printer, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TEMCform>()),
      state_(state),
      printer_(std::move(printer))
{
    ui_->setupUi(this);
    // The client area inside an outer size of 785 x 494 (4-pixel sizing
    // border, 19-pixel caption). The controls keep their places when the
    // window is resized.
    resize(777, 467);

    ui_->EMCGrid->setTitle(0, QStringLiteral("RH -->"));
    ui_->EMCGrid->setAccessibleName(tr("Equilibrium moisture content"));

    connect(ui_->PrintBtn, &QPushButton::clicked, this, Guarded(this, [this] { PrintBtnClick(); }));
    connect(ui_->CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TEMCform::~TEMCform() = default;

StringGrid *TEMCform::EMCGrid() const
{
    return ui_->EMCGrid;
}

void TEMCform::ComputeEMCTable()
{
    const bool celsius = state_.Celsius;
    // The row temperature is a running sum: the first row is one step above
    // the start.
    float temperature = celsius ? -5.0f : 20.0f;
    const float step = celsius ? 5.0f : 10.0f;
    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");

    StringGrid *grid = ui_->EMCGrid;
    for (int row = 0; row <= StringGrid::RowCount - 2; ++row) {
        temperature = temperature + step;
        grid->setCell(0, row, Fixed(temperature, 3, 0) + unit);
        for (int col = 1; col <= StringGrid::ColCount - 1; ++col) {
            const int humidity = 5 * col;
            const float emc = ComputeEMC(celsius, temperature, static_cast<float>(humidity));
            grid->setTitle(col, QString::number(humidity) + QStringLiteral("%"));
            grid->setCell(col, row, Fixed(emc, 3, 1));
        }
    }
}

void TEMCform::PrintBtnClick()
{
    EMCReportData report;
    report.celsius = state_.Celsius;
    report.emc = GridTextsOf(*EMCGrid());
    RunTextPrintout(printer_.get(), this, state_.TableOrientation, {EMCTableReport(report)}, state_.NormalFont,
                    state_.TableFont);
}

void TEMCform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
