#pragma once
// The calculations behind the table windows and the graph, on the movement
// model: the shrinkage tables (the change of the radial and the tangential
// length at 19 temperatures by 19 relative humidities), the EMC table (the
// same climates) and the two curves of length change against relative
// humidity at one temperature.
//
// A floating-point fault stops a calculation where it arose, as if the
// model's functions had been called cell by cell: the result holds the cells
// before the fault and the fault's message, and the caller raises it once it
// has shown what was done. The fault flags are checked once per calculation;
// only when one is set is the calculation redone step by step to find where.

#include <array>
#include <optional>
#include <string>

inline constexpr int TemperatureCount = 19; // rows of the tables
inline constexpr int HumidityCount = 19;    // columns of the tables, points of a curve

// The temperature of table row `row` (0 at the top): 0, 5 ... 90 degrees
// Celsius or 30, 40 ... 210 degrees Fahrenheit.
constexpr float rowTemperature(bool celsius, int row)
{
    return celsius ? 5.0f * static_cast<float>(row) : 30.0f + 10.0f * static_cast<float>(row);
}

// The relative humidity (percent) of humidity step `step`, 1 to 19: 5, 10 ... 95.
constexpr float stepHumidity(int step)
{
    return 5.0f * static_cast<float>(step);
}

// A piece of wood in its initial state: what a length change starts from.
struct WoodPiece {
    float initialEmc = 0; // percent
    float initialRadialLength = 0;
    float initialTangentialLength = 0;
    float radialShrinkage = 0; // the species' coefficients, percent
    float tangentialShrinkage = 0;
};

// The piece once in equilibrium with one climate: its new lengths and their
// changes (new minus initial; positive is swelling).
struct Movement {
    float radialLength = 0;
    float tangentialLength = 0;
    float radialChange = 0;
    float tangentialChange = 0;
};

// How far a calculation got: `completed` cells in the order of the
// calculation, all of them unless `fault` holds the message of the
// floating-point fault that stopped it at the next one.
struct Completion {
    int completed = 0;
    std::string fault;
};

struct ShrinkageTables : Completion {
    bool celsius = false;
    WoodPiece wood;
    // cells[row][step - 1], computed row by row from the top left.
    std::array<std::array<Movement, HumidityCount>, TemperatureCount> cells{};
    // The new lengths computed last: those of the last cell, or of the cell
    // where a fault arose as far as it got. Empty when none was computed.
    std::optional<float> lastRadialLength, lastTangentialLength;

    const Movement &cell(int row, int step) const { return cells[row][step - 1]; }
    bool done(int row, int step) const { return row * HumidityCount + step - 1 < completed; }
};

struct EmcTable : Completion {
    bool celsius = false;
    // emc[row][step - 1] in percent, computed row by row from the top left.
    std::array<std::array<float, HumidityCount>, TemperatureCount> emc{};

    float emcAt(int row, int step) const { return emc[row][step - 1]; }
};

struct ShrinkageCurves : Completion {
    // points[step - 1]: the movement at stepHumidity(step), in rising humidity.
    std::array<Movement, HumidityCount> points{};
};

// Both shrinkage tables: the movement of `wood` to equilibrium at every row
// temperature and humidity step. In each cell the EMC comes first, then the
// new radial and tangential lengths, then the radial and tangential changes.
ShrinkageTables computeShrinkageTables(bool celsius, const WoodPiece &wood);

// The EMC at every row temperature and humidity step.
EmcTable computeEmcTable(bool celsius);

// The movement of `wood` to equilibrium at `temperature` and every humidity
// step. At each point the EMC comes first, then the new radial length and its
// change, then the new tangential length and its change.
ShrinkageCurves computeShrinkageCurves(bool celsius, float temperature, const WoodPiece &wood);
