#pragma once
// What a calculation reads from the main window's input fields: each field's
// text exactly as it stands and its numeric value as the field reads it (the
// field's minimum, 0, when the text is not a number). The calculations take
// it as a snapshot; the result windows are modal, so the fields cannot change
// while a result is shown or printed.

#include "core/calculations.h"
#include "ui/calculationstate.h"

#include <QString>

struct EditReading {
    QString text;
    double value = 0;
};

struct MainWindowInputs {
    EditReading initialTemperature;
    EditReading initialHumidity;
    EditReading initialMoisture;
    EditReading initialRadialLength;
    EditReading initialTangentialLength;
    EditReading finalTemperature;
    EditReading finalHumidity;
    EditReading finalMoisture;
};

// The fields' values with the species, the unit and the mode of the state,
// as the core's calculations take them.
inline CalculationInputs calculationInputs(const MainWindowInputs &inputs, const CalculationState &state)
{
    CalculationInputs values;
    values.celsius = state.celsius;
    values.byMoistureContent = !state.temperatureHumidityMode;
    values.initialState = {inputs.initialTemperature.value, inputs.initialHumidity.value, inputs.initialMoisture.value};
    values.finalState = {inputs.finalTemperature.value, inputs.finalHumidity.value, inputs.finalMoisture.value};
    values.initialRadialLength = inputs.initialRadialLength.value;
    values.initialTangentialLength = inputs.initialTangentialLength.value;
    values.radialShrinkage = state.selectedRadialShrinkage;
    values.tangentialShrinkage = state.selectedTangentialShrinkage;
    return values;
}
