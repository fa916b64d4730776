#pragma once
// The four calculations of the main window, each from the inputs it reads to
// the numbers its window shows and its printout prints: the initial/final
// results, the two shrinkage tables, the shrinkage curves of the graph and
// the EMC table (climatetables.h holds the tables and curves themselves).
//
// The inputs are the numbers as the main window's fields read them; each is
// rounded to the 32-bit float the model takes when the calculation comes to
// it. A floating-point fault stops a calculation at the step where it arose,
// as if the model's functions had been called one at a time: the result
// holds the values before the fault and the fault's message, which the
// caller raises once it has shown what was done.

#include "core/climatetables.h"
#include "core/woodstate.h"

// A state of the wood as the fields give it: a climate or a moisture
// content, as the calculation's mode says.
struct StateReading {
    double temperature = 0;
    double relativeHumidity = 0;
    double moistureContent = 0;
};

struct CalculationInputs {
    bool celsius = false;
    bool byMoistureContent = false; // the states are moisture contents, not climates
    StateReading initialState;
    StateReading finalState; // the graph reads only its temperature
    double initialRadialLength = 0;
    double initialTangentialLength = 0;
    float radialShrinkage = 0; // the species' coefficients, percent
    float tangentialShrinkage = 0;
};

// The results window's numbers, computed in the order of the fields.
struct InitialFinalResult : Completion {
    enum Step {
        InitialEmcStep,
        FinalEmcStep,
        InitialRadialLengthStep,
        InitialTangentialLengthStep,
        FinalRadialLengthStep,
        FinalTangentialLengthStep,
        RadialChangeStep,
        TangentialChangeStep,
        StepCount
    };
    float initialEmc = 0;
    float finalEmc = 0;
    float initialRadialLength = 0;
    float initialTangentialLength = 0;
    float finalRadialLength = 0;
    float finalTangentialLength = 0;
    float radialChange = 0; // final minus initial; positive is swelling
    float tangentialChange = 0;

    bool done(Step step) const { return step < completed; }
};

InitialFinalResult computeInitialFinal(const CalculationInputs &inputs);

// The shrinkage tables with the initial state they start from: its EMC, then
// the initial radial and tangential lengths, then the tables.
struct ShrinkageTableResult {
    enum Step { InitialEmcStep, InitialRadialLengthStep, InitialTangentialLengthStep };
    Completion reading; // how far the initial state was read; the tables follow when it all was
    float initialEmc = 0;
    float initialRadialLength = 0;
    float initialTangentialLength = 0;
    ShrinkageTables tables; // computed once the initial state is read

    bool done(Step step) const { return step < reading.completed; }
    // The message of the fault that stopped the calculation; empty when none did.
    const std::string &fault() const { return reading.fault.empty() ? tables.fault : reading.fault; }
};

ShrinkageTableResult computeShrinkageTable(const CalculationInputs &inputs);

// The graph's two curves at the final temperature, with what they start
// from, read in this order.
struct ShrinkageGraphResult {
    enum Step { InitialEmcStep, FinalTemperatureStep, InitialRadialLengthStep, InitialTangentialLengthStep };
    Completion reading; // how far the inputs were read; the curves follow when they all were
    float initialEmc = 0;
    float finalTemperature = 0;
    float initialRadialLength = 0;
    float initialTangentialLength = 0;
    ShrinkageCurves curves; // computed once the rest is read

    bool done(Step step) const { return step < reading.completed; }
    const std::string &fault() const { return reading.fault.empty() ? curves.fault : reading.fault; }
};

ShrinkageGraphResult computeShrinkageGraph(const CalculationInputs &inputs);
