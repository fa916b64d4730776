// How fast the movement planner answers: one update of all results, for a
// board living through twelve monthly seasons. "Core" is the numbers and
// their texts (the plan, the three design answers, the humidity solve, all
// as the report the window shows);
// "Window" is the planner window's whole update as the user's typing
// triggers it: tables and answers, the chart's redraw being left to the next
// event loop turn. Both should take well under a millisecond. The last
// measures the chart's redraw too.
#include "ui/movementplannerwindow.h"
#include "namedchild.h"
#include "core/planner.h"
#include "core/plannerreport.h"
#include "ui/programdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

std::vector<planner::Season> monthlySeasons()
{
    std::vector<planner::Season> months;
    for (int month = 0; month < 12; ++month)
        months.push_back({"Month " + std::to_string(month + 1),
                          {false, 60.f + 2.f * static_cast<float>(month), 25.f + 5.f * static_cast<float>(month), 0}});
    return months;
}

void coreUpdate(benchmark::State &state)
{
    const planner::Board board{3.7f, 7.1f, planner::RiftsawnAngle, 8.25f, 0.875f};
    const planner::WoodState madeAt{false, 70.f, 45.f, 0};
    const std::vector<planner::Season> months = monthlySeasons();
    const planner::ReportNames names{"Cherry, black (Domestic hardwoods)", "Riftsawn", "70 deg F and 45 % RH", ""};
    const planner::DesignInputs design{{0.375f, false}, {0.25f, false}, {3.f, false}, {8.5f, false}, 0.0625f, true};
    for (auto _ : state) {
        const planner::Plan plan = planner::makePlan(board, madeAt, months, false);
        planner::Report report = planner::describePlan(plan, board, names, planner::LengthUnit::Inches);
        planner::answerDesign(plan, design, planner::LengthUnit::Inches, report);
        report.humidity = planner::describeHumidity(planner::humidityForMoisture(8.f, 70.f, false), 8.f, "70 deg F");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(coreUpdate)->Unit(benchmark::kMicrosecond);

void windowUpdate(benchmark::State &state)
{
    SpeciesTables species;
    loadSpeciesTables(species);
    QTemporaryDir dir;
    QPrinter printer;
    ProgramDialogs dialogs;
    MovementPlannerWindow planner(species, false, printer, dialogs, dir.filePath("bench.ini").toStdString());
    QLineEdit *widthEdit = namedChild<QLineEdit>(&planner, "widthEdit");
    planner.selectSpecies("Cherry, black");
    namedChild<QComboBox>(&planner, "cutCombo")->setCurrentIndex(1);
    for (int month = 2; month < 12; ++month)
        namedChild<QPushButton>(&planner, "addSeasonButton")->click();
    planner.show();
    QApplication::processEvents();
    if (!planner.results())
        state.SkipWithError("the planner shows no results");
    // Each update follows a new width, as when the user types, so every
    // result changes.
    bool wide = false;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker typing(widthEdit);
            widthEdit->setText(wide ? "8 1/4" : "8 1/2");
        }
        wide = !wide;
        state.ResumeTiming();
        planner.recompute();
        benchmark::DoNotOptimize(planner.results());
    }
}
BENCHMARK(windowUpdate)->Unit(benchmark::kMicrosecond);

// The same with the chart redrawn after each update, as it is once the
// typing pauses.
void windowUpdateWithChart(benchmark::State &state)
{
    SpeciesTables species;
    loadSpeciesTables(species);
    QTemporaryDir dir;
    QPrinter printer;
    ProgramDialogs dialogs;
    MovementPlannerWindow planner(species, false, printer, dialogs, dir.filePath("bench.ini").toStdString());
    QLineEdit *widthEdit = namedChild<QLineEdit>(&planner, "widthEdit");
    planner.selectSpecies("Cherry, black");
    for (int month = 2; month < 12; ++month)
        namedChild<QPushButton>(&planner, "addSeasonButton")->click();
    planner.show();
    QApplication::processEvents();
    bool wide = false;
    for (auto _ : state) {
        widthEdit->setText(wide ? "8 1/4" : "8 1/2"); // a new width, so the chart changes
        wide = !wide;
        QApplication::processEvents();
    }
}
BENCHMARK(windowUpdateWithChart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
