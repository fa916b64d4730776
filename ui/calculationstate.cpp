/*
 * Copies the program-wide settings between the settings file's Settings and the live
 * CalculationState, in both directions, touching only the two fonts, the two page orientations and
 * the temperature unit.
 */
#include "ui/calculationstate.h"

#include "data/settings.h"

void takeSettings(const Settings &settings, CalculationState &state)
{
    // The two sides hold fonts in different forms, so each font is converted; the other fields are
    // copied as they are.
    applyFontSettings(settings.normalFont, state.normalFont);
    applyFontSettings(settings.tableFont, state.tableFont);
    state.normalOrientation = settings.normalOrientation;
    state.tableOrientation = settings.tableOrientation;
    state.celsius = settings.celsius;
}

Settings settingsOf(const CalculationState &state)
{
    Settings settings;
    settings.normalFont = fontSettingsOf(state.normalFont);
    settings.tableFont = fontSettingsOf(state.tableFont);
    settings.normalOrientation = state.normalOrientation;
    settings.tableOrientation = state.tableOrientation;
    settings.celsius = state.celsius;
    return settings;
}
