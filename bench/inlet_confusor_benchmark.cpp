#include "contraction/inlet_confusor.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void inletConfusorFromTextsToReadout(benchmark::State& state, velor::InletMounting mounting,
                                     const char* angle, const char* ratio) {
    const std::string angleText = angle;
    const std::string ratioText = ratio;
    for (auto _ : state) {
        std::string shown = velor::displayText(velor::inletConfusorCoefficient(
            mounting, velor::parseNumber(angleText), velor::parseNumber(ratioText)));
        benchmark::DoNotOptimize(shown);
    }
}

BENCHMARK_CAPTURE(inletConfusorFromTextsToReadout, interpolated, velor::InletMounting::Free, "165",
                  "0,3");
BENCHMARK_CAPTURE(inletConfusorFromTextsToReadout, gridCell, velor::InletMounting::Flush, "45",
                  "0,25");

} // namespace
