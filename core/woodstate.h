#pragma once
// The state of the wood as a calculation is given it: a climate (temperature
// and relative humidity) or a moisture content read with a meter; and its
// equilibrium moisture content, which every calculation starts from.

// The temperature unit as every text names it: "deg C" or "deg F".
constexpr const char *temperatureUnitName(bool celsius)
{
    return celsius ? "deg C" : "deg F";
}

struct WoodState {
    bool byMoistureContent = false;
    float temperature = 0;      // degrees Celsius when the calculation's unit is, else Fahrenheit
    float relativeHumidity = 0; // percent
    float moistureContent = 0;  // percent

    bool operator==(const WoodState &) const = default;
};

// The equilibrium moisture content of the climate, or the moisture content as
// given. Raises AppError on a floating-point fault.
float stateEmc(const WoodState &state, bool celsius);
