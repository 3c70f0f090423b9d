#include "contraction/confusor.h"
#include "geometry/section_reading.h"
#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
#include "lookup/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The button "Конфузор" with a length given: both sections' texts and the
// length to the angle and n that it writes and the coefficient that the
// confusor then shows, all as texts.
void confusorSearchFromTextsToReadout(benchmark::State& state, velor::SectionTexts first,
                                      velor::SectionTexts second, const char* length) {
    const std::string lengthText = length;
    for (auto _ : state) {
        const auto sections = velor::readTransition(first, second);
        const double given = velor::parseNumber(lengthText);
        const double angle =
            velor::angleFromLength(sections->first.size, sections->second.size, given);
        std::string angleShown = velor::displayText(angle);
        std::string ratioShown = velor::displayText(velor::relativeLength(
            given, sections->first.equivalentDiameter, sections->second.equivalentDiameter));
        std::string coefficientShown = velor::displayText(velor::confusorCoefficient(
            velor::parseNumber(angleShown), velor::parseNumber(ratioShown)));
        benchmark::DoNotOptimize(angleShown);
        benchmark::DoNotOptimize(ratioShown);
        benchmark::DoNotOptimize(coefficientShown);
    }
}

BENCHMARK_CAPTURE(confusorSearchFromTextsToReadout, twoRoundSections,
                  velor::SectionTexts{true, "0,2", "", ""},
                  velor::SectionTexts{true, "0,1", "", ""}, "0,5");
BENCHMARK_CAPTURE(confusorSearchFromTextsToReadout, rectangularIntoRound,
                  velor::SectionTexts{false, "", "0,4", "0,2"},
                  velor::SectionTexts{true, "0,2", "", ""}, "0,2");

} // namespace
