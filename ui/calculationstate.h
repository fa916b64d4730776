#pragma once
// The program-wide values that the main window owns and that the calculations,
// the printouts and the settings file share. The results of a calculation are
// not kept here: each result window holds its own.

#include "printing/printfont.h"

#include <QString>
#include <cstdint>

struct CalculationState {
    // The species picked in the main window; an empty name means none.
    QString SelectedWoodName;
    float SelectedRadialShrinkage = 0;
    float SelectedTangentialShrinkage = 0;

    bool Celsius = false;
    bool TempRHMode = false; // true while temperatures and humidities are the input

    PrintFont NormalFont;               // the printer font
    PrintFont TableFont;                // the font of printed tables
    std::uint8_t NormalOrientation = 0; // 0 portrait, 1 landscape
    std::uint8_t TableOrientation = 1;

    // The initial lengths the main window shows; the results window and the
    // shrinkage table store the lengths they computed with.
    float InitialRadialLength = 0;
    float InitialTangentialLength = 0;
};
