/*
 * Moves the planner's inputs between the form's widgets and PlannerSettings as plain text. read()
 * copies every field unparsed, so an unreadable entry is saved as typed. apply() sets each field
 * in the unit it was saved in: lengths keep that unit, and temperatures are marked as written in
 * the saved unit while the combo is put back to the window's. showCut() and showMadeAtMode() keep
 * the ring angle and the made-at fields in step with their combo boxes.
 */
#include "ui/plannerinputs.h"

#include "core/planner.h"
#include "ui/fieldreading.h"
#include "ui/plannerunits.h"
#include "ui/seasonseditor.h"
#include "ui/woodspeciespicker.h"
#include "ui_movementplannerwindow.h"

#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace {

// The cut combo's indices, in its order; RingAngle is the one whose angle is typed.
enum Cut { Flatsawn = 0, Riftsawn = 1, Quartersawn = 2, RingAngle = 3 };
// One angle for each fixed cut; it is indexed only when the cut is below RingAngle.
constexpr double CutAngles[] = {planner::FlatsawnAngle, planner::RiftsawnAngle, planner::QuartersawnAngle};
// The keys saved for each cut, in the order of Cut, so a key's position is its combo index.
const char *const CutKeys[] = {"flatsawn", "riftsawn", "quartersawn", "angle"};
enum MadeAtMode { ByClimate = 0, ByMoisture = 1 };

// Converts the settings' std::string texts for the form.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PlannerInputs::PlannerInputs(Ui::MovementPlannerWindow &form, WoodSpeciesPicker &species, SeasonsEditor &seasons,
                             PlannerUnits &units)
    : form_(form), species_(species), seasons_(seasons), units_(units)
{}

PlannerSettings PlannerInputs::read() const
{
    PlannerSettings settings;
    settings.present = true;
    settings.species = species_.selectedName().toStdString();
    settings.customRadial = form_.customRadialEdit->text().toStdString();
    settings.customTangential = form_.customTangentialEdit->text().toStdString();
    settings.unit = units_.inches() ? "in" : "mm";
    settings.width = form_.widthEdit->text().toStdString();
    settings.thickness = form_.thicknessEdit->text().toStdString();
    // The clamp keeps the index inside CutKeys: -1 from an empty combo saves "flatsawn".
    settings.cut = CutKeys[std::clamp(form_.cutCombo->currentIndex(), 0, int(RingAngle))];
    settings.ringAngle = form_.ringAngleEdit->text().toStdString();
    settings.temperatureUnit = units_.celsius() ? "C" : "F";
    settings.madeAtMode = form_.madeAtModeCombo->currentIndex() == ByMoisture ? "moisture" : "climate";
    settings.madeAtTemperature = form_.madeAtTemperatureEdit->text().toStdString();
    settings.madeAtHumidity = form_.madeAtHumidityEdit->text().toStdString();
    settings.madeAtMoisture = form_.madeAtMoistureEdit->text().toStdString();
    settings.seasons = seasons_.seasons();
    settings.grooveDepth = form_.grooveDepthEdit->text().toStdString();
    settings.pegDiameter = form_.pegDiameterEdit->text().toStdString();
    settings.pegDistance = form_.pegDistanceEdit->text().toStdString();
    settings.opening = form_.openingEdit->text().toStdString();
    settings.clearance = form_.clearanceEdit->text().toStdString();
    settings.wantedMoisture = form_.targetMoistureEdit->text().toStdString();
    settings.wantedTemperature = form_.reverseTemperatureEdit->text().toStdString();
    return settings;
}

void PlannerInputs::apply(const PlannerSettings &settings)
{
    species_.select(q(settings.species));
    form_.customRadialEdit->setText(q(settings.customRadial));
    form_.customTangentialEdit->setText(q(settings.customTangential));
    // Lengths are set in the unit they were written in.
    units_.chooseLengthUnit(settings.unit == "in");
    units_.takeLengthsAsChosen();
    form_.widthEdit->setText(q(settings.width));
    form_.thicknessEdit->setText(q(settings.thickness));
    // A saved key not in CutKeys falls back to Flatsawn, and "angle" gives index 3.
    const auto cut = std::find(std::begin(CutKeys), std::end(CutKeys), settings.cut);
    form_.cutCombo->setCurrentIndex(cut == std::end(CutKeys) ? Flatsawn : int(cut - std::begin(CutKeys)));
    // Only a typed cut restores its saved angle; for a fixed cut, showCut() writes the cut's own
    // angle.
    if (form_.cutCombo->currentIndex() == RingAngle)
        form_.ringAngleEdit->setText(q(settings.ringAngle));
    showCut();
    form_.madeAtModeCombo->setCurrentIndex(settings.madeAtMode == "moisture" ? ByMoisture : ByClimate);
    showMadeAtMode();
    form_.presetCombo->setCurrentIndex(0);

    // Temperatures are set in the unit they were written in, then shown in
    // the window's unit.
    const bool windowCelsius = units_.celsius();
    // Settings without a temperature unit are taken as written in the window's unit, so nothing is
    // converted.
    const bool savedCelsius = settings.temperatureUnit.empty() ? windowCelsius : settings.temperatureUnit == "C";
    // The combo shows the saved unit while its texts and the seasons are set, so they are all
    // written in one unit.
    units_.chooseTemperatureUnit(savedCelsius);
    units_.takeTemperaturesAs(savedCelsius);
    form_.madeAtTemperatureEdit->setText(q(settings.madeAtTemperature));
    form_.madeAtHumidityEdit->setText(q(settings.madeAtHumidity));
    form_.madeAtMoistureEdit->setText(q(settings.madeAtMoisture));
    seasons_.setSeasons(settings.seasons);
    form_.grooveDepthEdit->setText(q(settings.grooveDepth));
    form_.pegDiameterEdit->setText(q(settings.pegDiameter));
    form_.pegDistanceEdit->setText(q(settings.pegDistance));
    form_.openingEdit->setText(q(settings.opening));
    form_.clearanceEdit->setText(q(settings.clearance));
    form_.targetMoistureEdit->setText(q(settings.wantedMoisture));
    form_.reverseTemperatureEdit->setText(q(settings.wantedTemperature));
    // Back to the window's unit. The texts stay marked as saved, so temperatureUnitChanged() is
    // true when the two differ, for example a saved "F" in a Celsius window.
    units_.chooseTemperatureUnit(windowCelsius);
}

PlannerSettings PlannerInputs::defaults() const
{
    // The two season names are translated here, in the language of the form.
    return plannerDefaults(units_.celsius(), tr("Driest").toStdString(), tr("Most humid").toStdString());
}

void PlannerInputs::showCut()
{
    const int cut = form_.cutCombo->currentIndex();
    const bool fixedAngle = cut >= Flatsawn && cut < RingAngle;
    if (fixedAngle) {
        // The edit emits no change signal for the angle written here.
        const QSignalBlocker blocker(form_.ringAngleEdit);
        form_.ringAngleEdit->setText(plainFieldNumber(CutAngles[cut], 0));
    }
    // A fixed cut's angle can be read but not edited.
    form_.ringAngleEdit->setReadOnly(fixedAngle);
}

void PlannerInputs::showMadeAtMode()
{
    const bool climate = form_.madeAtModeCombo->currentIndex() == ByClimate;
    for (QWidget *widget :
         {static_cast<QWidget *>(form_.madeAtTemperatureEdit), static_cast<QWidget *>(form_.madeAtTemperatureLabel),
          static_cast<QWidget *>(form_.madeAtHumidityEdit), static_cast<QWidget *>(form_.madeAtHumidityLabel)})
        widget->setEnabled(climate);
    form_.madeAtMoistureEdit->setEnabled(!climate);
    form_.madeAtMoistureLabel->setEnabled(!climate);
}

QString PlannerInputs::cutName() const
{
    // A typed angle gets a fixed name rather than the combo's text.
    return form_.cutCombo->currentIndex() == RingAngle ? tr("Ring angle") : form_.cutCombo->currentText();
}

bool PlannerInputs::madeAtByMoisture() const
{
    return form_.madeAtModeCombo->currentIndex() == ByMoisture;
}

// The mode combo is set first, so the moisture field takes the preset's value with one decimal.
void PlannerInputs::chooseMadeAtMoisture(float moisture)
{
    form_.madeAtModeCombo->setCurrentIndex(ByMoisture);
    form_.madeAtMoistureEdit->setText(plainFieldNumber(moisture, 1));
}
