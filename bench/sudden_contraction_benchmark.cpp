#include "contraction/sudden_contraction.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void suddenContractionFromTextToReadout(benchmark::State& state, const char* ratio) {
    const std::string ratioText = ratio;
    for (auto _ : state) {
        std::string shown =
            velor::displayText(velor::suddenContractionCoefficient(velor::parseNumber(ratioText)));
        benchmark::DoNotOptimize(shown);
    }
}

BENCHMARK_CAPTURE(suddenContractionFromTextToReadout, lastInterval, "0,85");
BENCHMARK_CAPTURE(suddenContractionFromTextToReadout, breakpoint, "0,3");

} // namespace
