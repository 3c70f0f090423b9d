#include "expansion/diffuser.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void diffuserFromTextsToReadout(benchmark::State& state, velor::DiffuserSection section,
                                const char* angle, const char* ratio) {
    const std::string angleText = angle;
    const std::string ratioText = ratio;
    for (auto _ : state) {
        std::string shown = velor::displayText(velor::diffuserCoefficient(
            section, velor::parseNumber(angleText), velor::parseNumber(ratioText)));
        benchmark::DoNotOptimize(shown);
    }
}

BENCHMARK_CAPTURE(diffuserFromTextsToReadout, roundInterpolated, velor::DiffuserSection::Round,
                  "25", "0,22");
BENCHMARK_CAPTURE(diffuserFromTextsToReadout, rectangularInterpolated,
                  velor::DiffuserSection::Rectangular, "35", "0,55");
BENCHMARK_CAPTURE(diffuserFromTextsToReadout, clampedToLastCell,
                  velor::DiffuserSection::Rectangular, "50", "0,7");

} // namespace
