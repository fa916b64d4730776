#pragma once
// The program-wide values that the main window owns and that the calculations,
// the printouts and the settings file share. The results of a calculation are
// not kept here: each result window holds its own.

#include "printing/printfont.h"

#include <QString>
#include <cstdint>

struct CalculationState {
    // The species picked in the main window; an empty name means none.
    QString selectedWoodName;
    float selectedRadialShrinkage = 0;
    float selectedTangentialShrinkage = 0;

    bool celsius = false;
    bool temperatureHumidityMode = false; // true while temperatures and humidities are the input

    PrintFont normalFont;               // the printer font
    PrintFont tableFont;                // the font of printed tables
    std::uint8_t normalOrientation = 0; // 0 portrait, 1 landscape
    std::uint8_t tableOrientation = 1;

    // The initial lengths the main window shows; the results window and the
    // shrinkage table store the lengths they computed with.
    float initialRadialLength = 0;
    float initialTangentialLength = 0;
};

struct Settings;

// The program-wide settings the state holds (the fonts, the orientations and
// the temperature unit), taken from the settings file's values and given back
// for it.
void takeSettings(const Settings &settings, CalculationState &state);
Settings settingsOf(const CalculationState &state);
