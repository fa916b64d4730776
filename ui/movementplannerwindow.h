#pragma once
// The Movement Planner: one board through the seasons where it will live. The
// user picks a species (or types custom shrinkage totals), gives the board's
// width and thickness in millimetres or inches, its cut or ring angle, the
// state it is made in and the seasons it lives through; the window shows the
// moisture content, width and thickness of every state, the changes, the
// seasonal swing, three design answers and a chart, updated as the user types.
// A normal, non-modal window beside the main window; the numbers come from
// the planner core (planner.h).

#include "dialogs.h"
#include "planner.h"
#include "plannersettings.h"
#include "programprinter.h"
#include "woodspecies.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPainter;
class QPrinter;
class QRectF;

namespace Ui {
class MovementPlannerWindow;
}

// The results as shown, kept together so that the window, Copy, the CSV file
// and the shop card always agree.
struct PlannerResults {
    QString species;
    QString cut;
    QString board;
    QString madeAt;
    QStringList header;
    std::vector<QStringList> rows; // one per state: made at, then each season
    QString swing;
    QString panel;
    QString breadboard;
    QString opening;
    QString humidity; // the humidity for a moisture content, when asked
};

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
    // result is shown until it is put right.
    void Recompute();
    const std::optional<PlannerResults> &Results() const { return results_; }
    QString MessageText() const;

    // Selects a species by its name as listed ("Custom" for custom totals);
    // false when there is none of that name.
    bool SelectSpecies(const QString &name);
    QString SelectedSpecies() const;

    QString TabSeparatedText() const;
    QString CsvText() const;
    QString HelpText() const;

    void CopyResults();
    void SaveCsv();
    void PrintCard();
    // The shop card on one page of `printer`, in portrait.
    void PaintCard(QPrinter &printer) const;

    PlannerSettings Inputs() const;
    void ApplyInputs(const PlannerSettings &settings);
    // Writes the inputs to the settings file; an error is raised as AppError.
    void SaveInputs() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Reading;
    struct SpeciesReading {
        float radial = 0;
        float tangential = 0;
        QString text; // as the results name it
    };
    struct MadeAtReading {
        planner::WoodState state;
        QString text;
    };
    // The design questions' inputs; each may be left empty.
    struct DesignReading {
        std::optional<float> groove;
        std::optional<float> pegDiameter;
        std::optional<float> pegDistance;
        std::optional<float> opening;
        float clearance = 0;
        bool clearanceUsable = true; // empty (none) or a good number less than the opening
    };

    // Each reader marks and names its bad fields in `reading`.
    std::optional<SpeciesReading> ReadSpecies(Reading &reading);
    std::optional<MadeAtReading> ReadMadeAt(Reading &reading);
    std::optional<std::vector<planner::Season>> ReadSeasons(Reading &reading);
    DesignReading ReadDesign(Reading &reading);
    QString AnswerHumidity(Reading &reading);
    PlannerResults DescribePlan(const planner::Plan &plan, const planner::Board &board, const QString &species,
                                const QString &madeAt) const;
    void AnswerDesign(const planner::Plan &plan, const DesignReading &design, PlannerResults &shown) const;
    QString Degrees() const;
    QString Length(float value) const;

    void FillSpeciesList();
    void FilterSpecies(const QString &text);
    void FillPresets();
    void ConnectInputs();
    void AddSeason(const PlannerSeasonSettings &season);
    void RemoveSeason();
    void CutChanged();
    void MadeAtModeChanged();
    void PresetChosen();
    void UnitChanged();
    void TemperatureUnitChanged();
    void ShowTemperatureCaptions();
    void ShowMessage(const QStringList &problems);
    void ShowResults();
    void ClearResults();
    void SetUpChart();
    void ShowChart();
    static float LengthOfGap(float opening, float widest);
    void SetDefaults();
    bool Celsius() const;
    bool Inches() const;

    std::unique_ptr<Ui::MovementPlannerWindow> ui_;
    const SpeciesTables &species_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    std::string settingsPath_;
    std::optional<PlannerResults> results_;
    std::vector<double> chartWidths_;      // made at, then each season
    std::vector<double> shownChartWidths_; // what the chart shows
    QTimer chartTimer_;
    bool updating_ = false; // inputs being set by the program: one recompute at the end
    bool lastCelsius_ = true;
    bool lastInches_ = false;
};
