/*
 * Registers one Google Benchmark per case under the name calculator/case. Each one calls the
 * calculation on that case's texts in a loop.
 */
#include "typed_calculation.h"

#include <benchmark/benchmark.h>

#include <utility>

int registerCalculation(const char* calculator, TypedCalculation calculation,
                        std::vector<TypedCase> cases) {
    for (TypedCase& typedCase : cases) {
        const std::string name = std::string(calculator) + '/' + typedCase.name;
        benchmark::RegisterBenchmark(
            name.c_str(),
            [calculation, typed = std::move(typedCase.typed)](benchmark::State& state) {
                for (auto _ : state) {
                    std::string shown = calculation(typed);
                    benchmark::DoNotOptimize(shown);
                }
            });
    }
    // cases still holds every entry after their texts were moved out, so this is the case count.
    return static_cast<int>(cases.size());
}
