#pragma once
// The Movement Planner: one board through the seasons where it will live. The
// user picks a species (or types custom shrinkage totals), gives the board's
// width and thickness in millimetres or inches, its cut or ring angle, the
// state it is made in and the seasons it lives through; the window shows the
// moisture content, width and thickness of every state, the changes, the
// seasonal swing, three design answers and a chart, updated as the user types.
// A normal, non-modal window beside the main window; the numbers come from
// the planner core (planner.h), the texts of the results from its report
// (plannerreport.h) and the printed shop card from printing (shopcard.h).
// The window wires its parts together: the species picker, the seasons
// editor, the units (plannerunits.h), the inputs and their settings
// (plannerinputs.h), the results shown (plannerresultsview.h) and taken out
// of it (planneroutputs.h).

#include "core/planner.h"
#include "core/plannerreport.h"
#include "data/plannersettings.h"
#include "data/woodspecies.h"
#include "printing/seasonchart.h"
#include "ui/dialogs.h"
#include "ui/programprinter.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClimateLogPanel;
class PlannerFormReader;
class PlannerInputs;
class PlannerOutputs;
class PlannerResultsView;
class PlannerUnits;
class QPrinter;
class SeasonsEditor;
class WoodSpeciesPicker;

namespace Ui {
class MovementPlannerWindow;
}

class MovementPlannerWindow : public QWidget {
    Q_OBJECT
public:
    // `species` belongs to the main window and outlives this window.
    // `celsius` is the program's temperature unit; the planner's own inputs
    // are read from and written to the settings file at `settingsPath`.
    MovementPlannerWindow(const SpeciesTables &species, bool celsius, ProgramPrinter printer, Dialogs &dialogs,
                          std::string settingsPath, QWidget *parent = nullptr);
    ~MovementPlannerWindow() override;

    // Reads every input and shows every result; runs on each edit. A field
    // that cannot be read is marked and named in the message line, and no
    // result is shown until it is put right. The results are kept as the
    // planner's report, so that the window, Copy, the CSV file and the shop
    // card always agree.
    void recompute();
    const std::optional<planner::Report> &results() const { return results_; }
    QString messageText() const;

    // Selects a species by its name as listed ("Custom" for custom totals);
    // false when there is none of that name.
    bool selectSpecies(const QString &name);
    QString selectedSpecies() const;

    // The shown results as Copy and Save as CSV give them; empty when none.
    QString tabSeparatedText() const;
    QString csvText() const;
    QString helpText() const;
    // The name Save as CSV offers: the species and the day, "Cherry, black
    // 2026-03-14.csv".
    QString suggestedCsvName() const;
    // The day the results are dated by (their Date line, the shop card, the
    // CSV's offered name); today when none is set, read at each update.
    void setReportDate(const QDate &date);

    void copyResults();
    void saveCsv();
    void printCard();
    // The shop card on one page of `printer`, in portrait.
    void paintCard(QPrinter &printer) const;

    // Reads a climate log for the seasons (climatelogpanel.h).
    bool readClimateLog(const QString &path);
    ClimateLogPanel *climateLogPanel() const { return logPanel_; }

    PlannerSettings inputs() const;
    void applyInputs(const PlannerSettings &settings);
    // Writes the inputs to the settings file; an error is raised as AppError.
    void saveInputs() const;

    // Sizes the window to its content within the screen, and puts it beside
    // `main` where the screen has room, else where it covers least of it.
    void placeBeside(const QWidget *main);

    // Room for all of the inputs and results unscrolled.
    QSize sizeHint() const override;
    // Widens the shown window, within its screen, when its results grow
    // wider than it is (the first results, inches after millimetres), until
    // the person sizes it themselves. Runs after each update.
    void growToShowResults();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectInputs();
    void replaceSeasons(const std::vector<PlannerSeasonSettings> &seasons);
    void cutChanged();
    void madeAtModeChanged();
    void presetChosen();
    void showPreset();
    void unitChanged();
    void temperatureUnitChanged();
    void clearResults();
    SeasonChart chart() const;
    QDate reportDay() const;

    std::unique_ptr<Ui::MovementPlannerWindow> ui_;
    ClimateLogPanel *logPanel_ = nullptr; // a child in the "Lives in" box
    WoodSpeciesPicker *speciesPicker_;
    SeasonsEditor *seasonsEditor_;
    std::unique_ptr<PlannerUnits> units_;
    std::unique_ptr<PlannerInputs> inputs_;
    std::unique_ptr<PlannerFormReader> reader_;
    std::unique_ptr<PlannerResultsView> resultsView_;
    std::unique_ptr<PlannerOutputs> outputs_;
    Dialogs &dialogs_;
    std::string settingsPath_;
    std::optional<planner::Report> results_;
    std::optional<planner::Plan> plan_; // the plan of the results, for the chart and the card
    QDate reportDate_;                  // null: today
    QSize givenSize_;                   // the size the program last gave the window
    bool updating_ = false;             // inputs being set by the program: one recompute at the end
};
