// How fast the model answers: one EMC, and the numbers of both 19 x 19
// shrinkage tables (722 model evaluations: an EMC and two lengths per cell),
// as the table window computes them and, for comparison, one model function
// at a time as the search for a fault does.
#include "core/climatetables.h"
#include "core/movement.h"

#include <benchmark/benchmark.h>

namespace {

void computeEmcOnce(benchmark::State &state)
{
    float humidity = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeEmc(false, 70.f, humidity));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(computeEmcOnce);

void shrinkageTables(benchmark::State &state)
{
    const WoodPiece wood{computeEmc(false, 70.f, 50.f), 1.f, 1.f, 4.f, 8.f};
    for (auto _ : state) {
        const auto tables = computeShrinkageTables(false, wood);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(shrinkageTables)->Unit(benchmark::kMicrosecond);

void modelCallsPerCell(benchmark::State &state)
{
    const float initialEmc = computeEmc(false, 70.f, 50.f);
    float radial[19][19];
    float tangential[19][19];
    for (auto _ : state) {
        for (int row = 0; row < 19; ++row) {
            const float temperature = 30.f + 10.f * static_cast<float>(row);
            for (int column = 1; column <= 19; ++column) {
                const float emc = computeEmc(false, temperature, 5.f * static_cast<float>(column));
                radial[row][column - 1] = lengthChange(finalLength(1.f, initialEmc, emc, 4.f), 1.f);
                tangential[row][column - 1] = lengthChange(finalLength(1.f, initialEmc, emc, 8.f), 1.f);
            }
        }
        benchmark::DoNotOptimize(radial);
        benchmark::DoNotOptimize(tangential);
    }
}
BENCHMARK(modelCallsPerCell)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
