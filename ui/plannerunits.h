#pragma once
// The Movement Planner's units: lengths in millimetres or inches,
// temperatures in deg C or deg F, each chosen in a combo box. When a unit
// changes, every readable value is converted so that it keeps its size, and
// the captions name the unit. Works on controls its window owns.

#include "core/planner.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class SeasonsEditor;

struct PlannerUnitControls {
    QComboBox *lengthUnitCombo;      // millimetres, inches
    QComboBox *temperatureUnitCombo; // deg C, deg F
    std::vector<QLineEdit *> lengthEdits;
    std::vector<QLabel *> lengthLabels; // "Width (mm)"
    std::vector<QLineEdit *> temperatureEdits;
    QLabel *madeAtTemperatureLabel;
    QLabel *wantedTemperatureLabel;
    SeasonsEditor *seasons; // its temperature cells
};

class PlannerUnits {
    Q_DECLARE_TR_FUNCTIONS(PlannerUnits)
public:
    explicit PlannerUnits(const PlannerUnitControls &controls);

    bool celsius() const;
    bool inches() const;
    planner::LengthUnit lengthUnit() const;
    QString degrees() const;    // "deg C"
    QString lengthName() const; // "mm", "in"

    // Chooses the units; the values are taken as written in them.
    void chooseLengthUnit(bool inches);
    void chooseTemperatureUnit(bool celsius);
    // The values are taken as written in the chosen length unit, or in
    // deg C or deg F.
    void takeLengthsAsChosen();
    void takeTemperaturesAs(bool celsius);

    // The values are written in another unit than the one chosen.
    bool lengthUnitChanged() const { return inches() != lastInches_; }
    bool temperatureUnitChanged() const { return celsius() != lastCelsius_; }
    // Converts each readable value into the chosen unit.
    void convertLengths();
    void convertTemperatures();

    // The captions of the temperatures and lengths in the chosen units.
    void showCaptions();

private:
    PlannerUnitControls controls_;
    bool lastCelsius_ = true; // the unit the values are written in
    bool lastInches_ = false;
};
