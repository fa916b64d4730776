#include "core/woodstate.h"

#include "core/movement.h"

float stateEmc(const WoodState &state, bool celsius)
{
    if (state.byMoistureContent)
        return state.moistureContent;
    return computeEmc(celsius, state.temperature, state.relativeHumidity);
}
