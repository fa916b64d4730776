/*
 * Keeps lengths and temperatures in the units chosen in two combo boxes. lastInches_ and
 * lastCelsius_ record the unit the texts are written in. The convert methods rewrite each readable
 * value from that unit into the chosen one and then record the new unit.
 */
#include "ui/plannerunits.h"

#include "ui/displaytext.h"
#include "ui/fieldreading.h"
#include "ui/seasonseditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

PlannerUnits::PlannerUnits(const PlannerUnitControls &controls) : controls_(controls) {}

bool PlannerUnits::celsius() const
{
    // Index 0 is deg C; any other index is deg F.
    return controls_.temperatureUnitCombo->currentIndex() == 0;
}

bool PlannerUnits::inches() const
{
    return controls_.lengthUnitCombo->currentIndex() == 1;
}

planner::LengthUnit PlannerUnits::lengthUnit() const
{
    return inches() ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
}

QString PlannerUnits::degrees() const
{
    return temperatureUnit(celsius());
}

QString PlannerUnits::lengthName() const
{
    return inches() ? tr("in") : tr("mm");
}

void PlannerUnits::chooseLengthUnit(bool inches)
{
    controls_.lengthUnitCombo->setCurrentIndex(inches ? 1 : 0);
}

void PlannerUnits::chooseTemperatureUnit(bool celsius)
{
    controls_.temperatureUnitCombo->setCurrentIndex(celsius ? 0 : 1);
}

void PlannerUnits::takeLengthsAsChosen()
{
    lastInches_ = inches();
}

void PlannerUnits::takeTemperaturesAs(bool celsius)
{
    lastCelsius_ = celsius;
}

void PlannerUnits::convertLengths()
{
    const bool toInches = inches();
    for (QLineEdit *edit : controls_.lengthEdits) {
        // The text is parsed as written, so inch fractions such as "8 1/4" are read only when the
        // texts are in inches. An unreadable entry is left as it is.
        const std::optional<double> value = parseFieldNumber(edit->text(), lastInches_);
        if (!value)
            continue;
        // Three decimals for inches and two for millimetres.
        edit->setText(plainFieldNumber(planner::convertedLength(*value, lengthUnit()), toInches ? 3 : 2));
    }
    lastInches_ = toInches;
}

void PlannerUnits::convertTemperatures()
{
    const bool toCelsius = celsius();
    // Temperatures are parsed without inch fractions, and the seasons table's cells are converted
    // with them.
    for (QLineEdit *edit : controls_.temperatureEdits)
        if (const std::optional<double> value = parseFieldNumber(edit->text(), false))
            edit->setText(plainFieldNumber(planner::convertedTemperature(*value, toCelsius), 1));
    controls_.seasons->convertTemperatures(toCelsius);
    lastCelsius_ = toCelsius;
}

void PlannerUnits::showCaptions()
{
    const QString unit = degrees();
    controls_.madeAtTemperatureLabel->setText(tr("Temperature (%1)").arg(unit));
    controls_.wantedTemperatureLabel->setText(tr("At temperature (%1)").arg(unit));
    controls_.seasons->setTemperatureCaption(unit);
    const QString length = lengthName();
    for (QLabel *label : controls_.lengthLabels) {
        QString text = label->text();
        // The old unit suffix is cut off before the new one is added: "Width (mm)" gives "Width",
        // then "Width (in)".
        text = text.left(text.indexOf(" (") < 0 ? text.size() : text.indexOf(" ("));
        label->setText(tr("%1 (%2)").arg(text, length));
    }
}
