/*
 * Runs the initial/final, shrinkage table and shrinkage graph calculations as lists of small steps
 * through runSteps. Each step either rounds an input to a float or calls a model function
 * (stateEmc, finalLength, lengthChange) and stores its value in the result at once. An AppError
 * from any step therefore leaves the earlier fields filled, with the number of finished steps and
 * the message kept in a Completion. The table and graph calculations read their initial state this
 * way first, and call the table or curve computation only when that reading raised no fault.
 */
#include "core/calculations.h"

#include "core/apperror.h"
#include "core/floatcheck.h"
#include "core/movement.h"

#include <functional>
#include <initializer_list>

namespace {

// Runs the steps in order until one raises a fault, counting the steps done
// into `completion` and keeping the fault's message there.
void runSteps(Completion &completion, std::initializer_list<std::function<void()>> steps)
{
    // The try encloses the whole loop, so the first AppError ends it before `completed` is raised
    // for the failing step. A fault in the third step leaves completed at 2, so done() holds for
    // steps 0 and 1 only. Only AppError is caught; any other exception passes to the caller.
    try {
        for (const std::function<void()> &step : steps) {
            step();
            ++completion.completed;
        }
    } catch (const AppError &error) {
        completion.fault = error.message();
    }
}

// The EMC of a state as the fields give it: the values the mode uses, each
// rounded to a float, then the model.
float readEmc(const StateReading &reading, const CalculationInputs &inputs)
{
    // Only the fields the mode uses go through toSingle, so a value left in an unused field can
    // never stop the calculation.
    WoodState state;
    state.byMoistureContent = inputs.byMoistureContent;
    if (inputs.byMoistureContent) {
        state.moistureContent = floatcheck::toSingle(reading.moistureContent);
    } else {
        state.temperature = floatcheck::toSingle(reading.temperature);
        state.relativeHumidity = floatcheck::toSingle(reading.relativeHumidity);
    }
    return stateEmc(state, inputs.celsius);
}

} // namespace

InitialFinalResult computeInitialFinal(const CalculationInputs &inputs)
{
    InitialFinalResult r;
    // The lambdas follow the order of InitialFinalResult::Step, so `completed` maps straight onto
    // done(step). The final lengths read the rounded initial lengths and both EMCs from earlier
    // steps, so no step can move ahead of the ones it reads.
    runSteps(r, {
                    [&] { r.initialEmc = readEmc(inputs.initialState, inputs); },
                    [&] { r.finalEmc = readEmc(inputs.finalState, inputs); },
                    [&] { r.initialRadialLength = floatcheck::toSingle(inputs.initialRadialLength); },
                    [&] { r.initialTangentialLength = floatcheck::toSingle(inputs.initialTangentialLength); },
                    [&] {
                        r.finalRadialLength =
                            finalLength(r.initialRadialLength, r.initialEmc, r.finalEmc, inputs.radialShrinkage);
                    },
                    [&] {
                        r.finalTangentialLength = finalLength(r.initialTangentialLength, r.initialEmc, r.finalEmc,
                                                              inputs.tangentialShrinkage);
                    },
                    [&] { r.radialChange = lengthChange(r.finalRadialLength, r.initialRadialLength); },
                    [&] { r.tangentialChange = lengthChange(r.finalTangentialLength, r.initialTangentialLength); },
                });
    return r;
}

ShrinkageTableResult computeShrinkageTable(const CalculationInputs &inputs)
{
    ShrinkageTableResult r;
    runSteps(r.reading, {
                            [&] { r.initialEmc = readEmc(inputs.initialState, inputs); },
                            [&] { r.initialRadialLength = floatcheck::toSingle(inputs.initialRadialLength); },
                            [&] { r.initialTangentialLength = floatcheck::toSingle(inputs.initialTangentialLength); },
                        });
    // The tables are computed only when all three reading steps passed; otherwise they stay
    // default-built and fault() returns the reading's message.
    if (r.reading.fault.empty())
        r.tables = computeShrinkageTables(inputs.celsius,
                                          WoodPiece{r.initialEmc, r.initialRadialLength, r.initialTangentialLength,
                                                    inputs.radialShrinkage, inputs.tangentialShrinkage});
    return r;
}

ShrinkageGraphResult computeShrinkageGraph(const CalculationInputs &inputs)
{
    ShrinkageGraphResult r;
    // The final state's temperature is read whatever the mode, as the second step, matching
    // FinalTemperatureStep.
    runSteps(r.reading, {
                            [&] { r.initialEmc = readEmc(inputs.initialState, inputs); },
                            [&] { r.finalTemperature = floatcheck::toSingle(inputs.finalState.temperature); },
                            [&] { r.initialRadialLength = floatcheck::toSingle(inputs.initialRadialLength); },
                            [&] { r.initialTangentialLength = floatcheck::toSingle(inputs.initialTangentialLength); },
                        });
    if (r.reading.fault.empty())
        r.curves = computeShrinkageCurves(inputs.celsius, r.finalTemperature,
                                          WoodPiece{r.initialEmc, r.initialRadialLength, r.initialTangentialLength,
                                                    inputs.radialShrinkage, inputs.tangentialShrinkage});
    return r;
}
