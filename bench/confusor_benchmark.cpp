#include "contraction/confusor.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void confusorFromTextsToReadout(benchmark::State& state, const char* angle, const char* ratio) {
    const std::string angleText = angle;
    const std::string ratioText = ratio;
    for (auto _ : state) {
        std::string shown = velor::displayText(velor::confusorCoefficient(
            velor::parseNumber(angleText), velor::parseNumber(ratioText)));
        benchmark::DoNotOptimize(shown);
    }
}

BENCHMARK_CAPTURE(confusorFromTextsToReadout, interpolated, "12,5", "0,3");
BENCHMARK_CAPTURE(confusorFromTextsToReadout, longConfusor, "30", "1,25");

} // namespace
