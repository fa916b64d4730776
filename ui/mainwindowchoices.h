#pragma once
// The ids of the main window's radio buttons within their groups. The settings
// file stores the mode and the calculation by these numbers
// (data/mainwindowsettings.h); the species groups are numbered by
// WoodGroupIndex (data/woodspecies.h). A group with nothing chosen reads
// NoChoice.

inline constexpr int NoChoice = -1;

enum InputMode : int { TemperatureHumidityInput = 0, MoistureContentInput = 1 };

enum TemperatureScale : int { CelsiusScale = 0, FahrenheitScale = 1 };

enum CalculationChoice : int {
    InitialFinalCalculation = 0,
    ShrinkageTableCalculation = 1,
    ShrinkageGraphCalculation = 2,
    EmcTableCalculation = 3,
};
