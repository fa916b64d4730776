#pragma once
// The Movement Planner's inputs as the texts its form holds: read into the
// settings that keep them, and set from them, each field in the unit it was
// written in. Also keeps the fields that follow a choice in step: the ring
// angle of a cut, the made-at fields of its mode.

#include "data/plannersettings.h"

#include <QCoreApplication>
#include <QString>

class PlannerUnits;
class SeasonsEditor;
class WoodSpeciesPicker;

namespace Ui {
class MovementPlannerWindow;
}

class PlannerInputs {
    Q_DECLARE_TR_FUNCTIONS(PlannerInputs)
public:
    // Works on the window's form and its parts; all of them outlive this.
    PlannerInputs(Ui::MovementPlannerWindow &form, WoodSpeciesPicker &species, SeasonsEditor &seasons,
                  PlannerUnits &units);

    PlannerSettings read() const;
    // Sets every field. The temperatures are converted to the unit the form
    // shows; the lengths keep the unit they were written in.
    void apply(const PlannerSettings &settings);
    // The inputs of a first start, in the units of the form.
    PlannerSettings defaults() const;

    // The ring angle follows the cut: fixed for the three named cuts,
    // typed for "Ring angle".
    void showCut();
    // The made-at state is given by its climate or by its moisture content:
    // only the fields of the one in use can be edited.
    void showMadeAtMode();
    // The cut as the results name it: "Riftsawn", "Ring angle".
    QString cutName() const;
    bool madeAtByMoisture() const;
    // The made-at state given by `moisture` (a preset's).
    void chooseMadeAtMoisture(float moisture);

private:
    Ui::MovementPlannerWindow &form_;
    WoodSpeciesPicker &species_;
    SeasonsEditor &seasons_;
    PlannerUnits &units_;
};
