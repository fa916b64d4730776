/*
 * Reads the Movement Planner form into a PlannerForm through a FieldReading, which checks each
 * field against a FieldRange and collects the problems. read sets the temperature unit on the
 * reading before any temperature field is read. It then reads the species, sizes, angle, made-at
 * state, seasons, design lengths and the reverse humidity question in turn. Fields of the made-at
 * mode not in use get markField(..., false). Rules that span two fields (clearance against
 * opening, both halves of the humidity question) are checked here rather than in the ranges.
 */
#include "ui/plannerformreader.h"

#include "core/apperror.h"
#include "ui/plannerinputs.h"
#include "ui/plannerunits.h"
#include "ui/seasonseditor.h"
#include "ui_movementplannerwindow.h"

namespace {

// Ranges with numeric bounds carry their own message. Those spanning ±HugeField have empty text
// and rely on their FieldLimit instead.
constexpr FieldRange Humidity{0, 100, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 100")};
constexpr FieldRange Moisture{0, 30, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 30")};
constexpr FieldRange AnyTemperature{-HugeField, HugeField, false, "", FieldLimit::Temperature};
constexpr FieldRange PositiveLength{-HugeField, HugeField, false, "", FieldLimit::PositiveLength};
constexpr FieldRange Depth{-HugeField, HugeField, false, "", FieldLimit::Depth};
constexpr FieldRange Angle{0, 90, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 90")};
constexpr FieldRange Shrinkage{0, 99, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 99")};

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PlannerFormReader::PlannerFormReader(Ui::MovementPlannerWindow &form, WoodSpeciesPicker &species,
                                     SeasonsEditor &seasons, const PlannerInputs &inputs, const PlannerUnits &units)
    : form_(form), species_(species), seasons_(seasons), inputs_(inputs), units_(units)
{}

PlannerForm PlannerFormReader::read(FieldReading &reading) const
{
    PlannerForm read;
    read.species = species_.read(reading, Shrinkage);
    // Must come before readMadeAt and the seasons, which read temperatures.
    reading.setCelsius(units_.celsius());
    // Lengths are read in inches when that unit is chosen; the angle is never converted.
    read.width = reading.field(form_.widthEdit, PositiveLength, units_.inches());
    read.thickness = reading.field(form_.thicknessEdit, PositiveLength, units_.inches());
    read.angle = reading.field(form_.ringAngleEdit, Angle, false);
    readMadeAt(reading, read);
    read.seasons = seasons_.read(reading, Moisture, Humidity, AnyTemperature);
    read.design = readDesign(reading);
    read.humidity = answerHumidity(reading);
    return read;
}

void PlannerFormReader::readMadeAt(FieldReading &reading, PlannerForm &read) const
{
    // In moisture mode only the moisture field is read. An unreadable value returns without
    // setting madeAt or madeAtText.
    if (inputs_.madeAtByMoisture()) {
        markField(form_.madeAtTemperatureEdit, false);
        markField(form_.madeAtHumidityEdit, false);
        const auto moisture = reading.field(form_.madeAtMoistureEdit, Moisture, false);
        if (!moisture)
            return;
        read.madeAt = planner::WoodState{true, 0, 0, *moisture};
        // Uses the text as typed, trimmed, so "12" becomes "12 % moisture content".
        read.madeAtText = tr("%1 % moisture content").arg(form_.madeAtMoistureEdit->text().trimmed());
        return;
    }
    markField(form_.madeAtMoistureEdit, false);
    const auto temperature = reading.field(form_.madeAtTemperatureEdit, AnyTemperature, false);
    const auto humidity = reading.field(form_.madeAtHumidityEdit, Humidity, false);
    // A failure in either field leaves madeAt and madeAtText unset; both fields are still read, so
    // both can be marked.
    if (!temperature || !humidity)
        return;
    read.madeAt = planner::WoodState{false, *temperature, *humidity, 0};
    read.madeAtText = tr("%1 %2 and %3 % RH")
                          .arg(form_.madeAtTemperatureEdit->text().trimmed(), units_.degrees(),
                               form_.madeAtHumidityEdit->text().trimmed());
}

planner::DesignInputs PlannerFormReader::readDesign(FieldReading &reading) const
{
    const bool inches = units_.inches();
    // Each design length keeps the reading together with whether the field was blank. A blank
    // field and an unreadable one both lack a value, and this flag tells them apart.
    auto length = [&](QLineEdit *edit, const FieldRange &range) {
        return planner::DesignLength{reading.field(edit, range, inches, true), edit->text().trimmed().isEmpty()};
    };
    planner::DesignInputs design;
    design.grooveDepth = length(form_.grooveDepthEdit, Depth);
    design.pegDiameter = length(form_.pegDiameterEdit, Depth);
    design.pegDistance = length(form_.pegDistanceEdit, Depth);
    design.opening = length(form_.openingEdit, PositiveLength);
    // An empty clearance is none; a bad one answers nothing.
    const auto clearance = reading.field(form_.clearanceEdit, Depth, inches, true);
    // Usable when the clearance reads or is blank; a blank clearance counts as 0.
    design.clearanceUsable = clearance.has_value() || form_.clearanceEdit->text().trimmed().isEmpty();
    design.clearance = clearance.has_value() ? *clearance : 0.0f;
    // The clearance must be strictly below the opening. An opening of 10 with a clearance of 10
    // fails, while a blank clearance passes any opening above 0.
    if (design.opening.value && design.clearance >= *design.opening.value) {
        reading.addProblem(tr("%1 must be less than the opening width").arg(form_.clearanceEdit->accessibleName()));
        markField(form_.clearanceEdit, true);
        design.clearanceUsable = false;
    }
    return design;
}

// Returns the answer text, or empty when neither field is filled. If only one is filled it returns
// a prompt, which is not added as a problem. An AppError from humidityForMoisture becomes a
// problem, and the answer is then empty.
QString PlannerFormReader::answerHumidity(FieldReading &reading) const
{
    const auto wanted = reading.field(form_.targetMoistureEdit, AnyValue, false, true);
    const auto temperature = reading.field(form_.reverseTemperatureEdit, AnyTemperature, false, true);
    if (!wanted || !temperature) {
        // True when exactly one of the two fields is blank.
        const bool oneGiven = form_.targetMoistureEdit->text().trimmed().isEmpty() !=
                              form_.reverseTemperatureEdit->text().trimmed().isEmpty();
        return oneGiven ? tr("Give both a moisture content and a temperature.") : QString();
    }
    planner::HumidityAnswer answer;
    try {
        answer = planner::humidityForMoisture(*wanted, *temperature, units_.celsius());
    } catch (const AppError &error) {
        reading.addProblem(tr("%1 gives no moisture content (%2)")
                               .arg(form_.reverseTemperatureEdit->accessibleName(), q(error.message())));
        return {};
    }
    // The temperature is shown as typed, followed by the unit's degree sign.
    const QString temperatureText = form_.reverseTemperatureEdit->text().trimmed() + ' ' + units_.degrees();
    return q(planner::describeHumidity(answer, *wanted, temperatureText.toStdString()));
}
