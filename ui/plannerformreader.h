#pragma once
// Reading the Movement Planner's form for one plan: the species, the board,
// the made-at state, the seasons, the design lengths and the humidity
// question. Each value is checked against its rule; a field or cell that
// cannot be used is marked, and its fault named in the reading
// (fieldreading.h) for the message line.

#include "core/planner.h"
#include "core/plannerreport.h"
#include "ui/fieldreading.h"
#include "ui/woodspeciespicker.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class PlannerInputs;
class PlannerUnits;
class SeasonsEditor;

namespace Ui {
class MovementPlannerWindow;
}

// The form as read; a value that cannot be used is none.
struct PlannerForm {
    std::optional<WoodSpeciesPicker::Choice> species;
    std::optional<float> width;
    std::optional<float> thickness;
    std::optional<float> angle;
    std::optional<planner::WoodState> madeAt;
    QString madeAtText; // "70 deg F and 45 % RH", "8 % moisture content"
    std::optional<std::vector<planner::Season>> seasons;
    planner::DesignInputs design;
    // The humidity question's answer, a request for what it lacks, or empty.
    QString humidity;
};

class PlannerFormReader {
    Q_DECLARE_TR_FUNCTIONS(PlannerFormReader)
public:
    // Works on the window's form and its parts; all of them outlive this.
    PlannerFormReader(Ui::MovementPlannerWindow &form, WoodSpeciesPicker &species, SeasonsEditor &seasons,
                      const PlannerInputs &inputs, const PlannerUnits &units);

    PlannerForm read(FieldReading &reading) const;

private:
    void readMadeAt(FieldReading &reading, PlannerForm &read) const;
    planner::DesignInputs readDesign(FieldReading &reading) const;
    QString answerHumidity(FieldReading &reading) const;

    Ui::MovementPlannerWindow &form_;
    WoodSpeciesPicker &species_;
    SeasonsEditor &seasons_;
    const PlannerInputs &inputs_;
    const PlannerUnits &units_;
};
