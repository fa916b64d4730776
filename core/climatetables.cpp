#include "core/climatetables.h"

#include "core/apperror.h"
#include "core/floatcheck.h"
#include "core/modelarithmetic.h"
#include "core/movement.h"

using unchecked::Extended;

namespace {

// The whole calculation is first made without looking at the fault flags,
// then the flags are checked once: testing them costs more than the model
// itself. The arithmetic is the model's own, step for step, so the numbers
// are those of the model's functions. Whatever depends only on the row or the
// column (the temperature's sorption terms, the humidity as a fraction, the
// initial state's fraction of the green length) is worked out once; it would
// give the same bits, and set the same flags, every time.

std::array<Extended, HumidityCount> humidityFractions()
{
    std::array<Extended, HumidityCount> fractions{};
    for (int step = 1; step <= HumidityCount; ++step)
        fractions[step - 1] = unchecked::humidityFraction(stepHumidity(step));
    return fractions;
}

// The movement model for one piece, cell after cell.
class FastMovement {
public:
    explicit FastMovement(const WoodPiece &wood)
        : wood_(wood), radialInitial_(unchecked::fractionOfGreen(
                           unchecked::shrinkageFromGreen(wood.initialEmc, wood.radialShrinkage))),
          tangentialInitial_(
              unchecked::fractionOfGreen(unchecked::shrinkageFromGreen(wood.initialEmc, wood.tangentialShrinkage)))
    {}

    Movement at(float emc) const
    {
        Movement m;
        m.radialLength =
            unchecked::lengthAt(unchecked::fractionOfGreen(unchecked::shrinkageFromGreen(emc, wood_.radialShrinkage)),
                                radialInitial_, wood_.initialRadialLength);
        m.tangentialLength = unchecked::lengthAt(
            unchecked::fractionOfGreen(unchecked::shrinkageFromGreen(emc, wood_.tangentialShrinkage)),
            tangentialInitial_, wood_.initialTangentialLength);
        m.radialChange = unchecked::lengthChange(m.radialLength, wood_.initialRadialLength);
        m.tangentialChange = unchecked::lengthChange(m.tangentialLength, wood_.initialTangentialLength);
        return m;
    }

private:
    WoodPiece wood_;
    Extended radialInitial_;
    Extended tangentialInitial_;
};

// One cell made by the model's functions, one at a time, each checking for
// faults: the EMC, the new radial and tangential lengths (each kept in
// `lastRadial` or `lastTangential` as soon as known), the radial and
// tangential changes.
Movement checkedMovement(bool celsius, float temperature, float humidity, const WoodPiece &wood,
                         std::optional<float> &lastRadial, std::optional<float> &lastTangential)
{
    const float emc = computeEmc(celsius, temperature, humidity);
    Movement m;
    m.radialLength = finalLength(wood.initialRadialLength, wood.initialEmc, emc, wood.radialShrinkage);
    lastRadial = m.radialLength;
    m.tangentialLength = finalLength(wood.initialTangentialLength, wood.initialEmc, emc, wood.tangentialShrinkage);
    lastTangential = m.tangentialLength;
    m.radialChange = lengthChange(m.radialLength, wood.initialRadialLength);
    m.tangentialChange = lengthChange(m.tangentialLength, wood.initialTangentialLength);
    return m;
}

// One point of the curves made by the model's functions, one at a time: the
// EMC, then the new radial length and its change, then the new tangential
// length and its change.
Movement checkedPoint(bool celsius, float temperature, float humidity, const WoodPiece &wood)
{
    const float emc = computeEmc(celsius, temperature, humidity);
    Movement m;
    m.radialLength = finalLength(wood.initialRadialLength, wood.initialEmc, emc, wood.radialShrinkage);
    m.radialChange = lengthChange(m.radialLength, wood.initialRadialLength);
    m.tangentialLength = finalLength(wood.initialTangentialLength, wood.initialEmc, emc, wood.tangentialShrinkage);
    m.tangentialChange = lengthChange(m.tangentialLength, wood.initialTangentialLength);
    return m;
}

// Runs `cell(index)` for index 0, 1 ... count - 1 until one raises a fault,
// counting the cells done into `completion`.
template <typename Cell> void redoStepByStep(Completion &completion, int count, Cell cell)
{
    completion.completed = 0;
    completion.fault.clear();
    try {
        for (int index = 0; index < count; ++index) {
            cell(index);
            ++completion.completed;
        }
    } catch (const AppError &error) {
        completion.fault = error.message();
    }
}

constexpr int TableCells = TemperatureCount * HumidityCount;

} // namespace

ShrinkageTables computeShrinkageTables(bool celsius, const WoodPiece &wood)
{
    ShrinkageTables table;
    table.celsius = celsius;
    table.wood = wood;

    floatcheck::clear();
    const FastMovement movement(wood);
    const std::array<Extended, HumidityCount> fractions = humidityFractions();
    for (int row = 0; row < TemperatureCount; ++row) {
        const unchecked::SorptionTerms terms = unchecked::termsAt(celsius, rowTemperature(celsius, row));
        for (int step = 1; step <= HumidityCount; ++step)
            table.cells[row][step - 1] = movement.at(unchecked::emc(terms, fractions[step - 1]));
    }
    if (!floatcheck::faultPending()) {
        table.completed = TableCells;
        const Movement &last = table.cells[TemperatureCount - 1][HumidityCount - 1];
        table.lastRadialLength = last.radialLength;
        table.lastTangentialLength = last.tangentialLength;
        return table;
    }

    table.cells = {};
    redoStepByStep(table, TableCells, [&](int index) {
        const int row = index / HumidityCount;
        const int step = index % HumidityCount + 1;
        table.cells[row][step - 1] = checkedMovement(celsius, rowTemperature(celsius, row), stepHumidity(step), wood,
                                                     table.lastRadialLength, table.lastTangentialLength);
    });
    return table;
}

EmcTable computeEmcTable(bool celsius)
{
    EmcTable table;
    table.celsius = celsius;

    floatcheck::clear();
    const std::array<Extended, HumidityCount> fractions = humidityFractions();
    for (int row = 0; row < TemperatureCount; ++row) {
        const unchecked::SorptionTerms terms = unchecked::termsAt(celsius, rowTemperature(celsius, row));
        for (int step = 1; step <= HumidityCount; ++step)
            table.emc[row][step - 1] = unchecked::emc(terms, fractions[step - 1]);
    }
    if (!floatcheck::faultPending()) {
        table.completed = TableCells;
        return table;
    }

    table.emc = {};
    redoStepByStep(table, TableCells, [&](int index) {
        const int row = index / HumidityCount;
        const int step = index % HumidityCount + 1;
        table.emc[row][step - 1] = computeEmc(celsius, rowTemperature(celsius, row), stepHumidity(step));
    });
    return table;
}

ShrinkageCurves computeShrinkageCurves(bool celsius, float temperature, const WoodPiece &wood)
{
    ShrinkageCurves curves;

    floatcheck::clear();
    const FastMovement movement(wood);
    const unchecked::SorptionTerms terms = unchecked::termsAt(celsius, temperature);
    for (int step = 1; step <= HumidityCount; ++step)
        curves.points[step - 1] = movement.at(unchecked::emc(terms, unchecked::humidityFraction(stepHumidity(step))));
    if (!floatcheck::faultPending()) {
        curves.completed = HumidityCount;
        return curves;
    }

    curves.points = {};
    redoStepByStep(curves, HumidityCount, [&](int index) {
        curves.points[index] = checkedPoint(celsius, temperature, stepHumidity(index + 1), wood);
    });
    return curves;
}
