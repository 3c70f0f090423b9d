#include "expansion/sudden_expansion.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void suddenExpansionFromTextToReadout(benchmark::State& state, const char* ratio) {
    const std::string ratioText = ratio;
    for (auto _ : state) {
        std::string shown =
            velor::displayText(velor::suddenExpansionCoefficient(velor::parseNumber(ratioText)));
        benchmark::DoNotOptimize(shown);
    }
}

BENCHMARK_CAPTURE(suddenExpansionFromTextToReadout, interpolated, "0,333");
BENCHMARK_CAPTURE(suddenExpansionFromTextToReadout, lastInterval, "0,9");
BENCHMARK_CAPTURE(suddenExpansionFromTextToReadout, breakpoint, "0,3");

} // namespace
