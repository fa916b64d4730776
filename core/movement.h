#pragma once
// The movement model: equilibrium moisture content of wood in a climate
// (Hailwood-Horrobin, Wood Handbook coefficients) and the linear shrinkage
// model between the fibre saturation point (30 %) and the oven-dry state.
//
// Every argument and result is a 32-bit float; the arithmetic runs in x87
// extended precision (64-bit significand). A division by zero, an overflow or
// an invalid operation raises an AppError instead of returning inf or NaN.

// Equilibrium moisture content (percent) at a temperature (degrees Celsius when
// `celsius`, else Fahrenheit) and a relative humidity (percent).
float computeEmc(bool celsius, float temperature, float relativeHumidity);

// Fraction by which a dimension has shrunk from green at a moisture content
// (percent), for a total green-to-oven-dry shrinkage `coefficient` (percent).
float shrinkageFromGreen(float moistureContent, float coefficient);

// Length at `finalMoisture` of a piece that measures `initialLength` at `initialMoisture`.
float finalLength(float initialLength, float initialMoisture, float finalMoisture, float coefficient);

// finalLength - initialLength; positive is swelling.
float lengthChange(float finalLength, float initialLength);
