#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "direction/sharp_elbow.h"
#include "direction/z_elbow.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"

#include <benchmark/benchmark.h>

#include <string>

// Each calculator of the page "Изменение направления потока" once, from the
// typed texts to the read-outs' texts, the way its handler runs it.

namespace {

void correctionFromSides(benchmark::State& state) {
    const std::string sideA = "0,6";
    const std::string sideB = "1";
    for (auto _ : state) {
        std::string shown = velor::displayText(
            velor::aspectRatioCorrection(velor::parseNumber(sideA), velor::parseNumber(sideB)));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(correctionFromSides);

void roundBend(benchmark::State& state) {
    const std::string angle = "100";
    const std::string ratio = "1,5";
    for (auto _ : state) {
        std::string shown = velor::displayText(
            velor::bendCoefficient(velor::parseNumber(angle), velor::parseNumber(ratio), 1));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(roundBend);

// Sides and radius give C, R/Dэкв (shown rounded) and the coefficient.
void rectangularBend(benchmark::State& state) {
    const std::string angle = "90";
    const std::string sideA = "0,2";
    const std::string sideB = "0,4";
    const std::string radius = "0,5";
    for (auto _ : state) {
        const double a = velor::parseNumber(sideA);
        const double b = velor::parseNumber(sideB);
        const double correction = velor::aspectRatioCorrection(a, b);
        const double ratio = velor::bendRadiusRatio(a, b, velor::parseNumber(radius));
        std::string ratioShown = velor::displayText(velor::roundedTo(ratio, 3));
        std::string shown = velor::displayText(
            velor::bendCoefficient(velor::parseNumber(angle), ratio, correction));
        benchmark::DoNotOptimize(ratioShown);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(rectangularBend);

void sharpElbow(benchmark::State& state) {
    const std::string angle = "100";
    const std::string correction = "1,07";
    for (auto _ : state) {
        std::string shown;
        if (velor::passesElbowAngleTest(angle))
            shown = velor::displayText(velor::sharpElbowCoefficient(
                velor::parseNumber(angle), velor::parseNumber(correction)));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(sharpElbow);

// The ratio is written out and read back, as the window does.
void rectangularZElbow(benchmark::State& state) {
    const std::string length = "0,45";
    const std::string sideB = "0,2";
    const std::string correction = "0,95";
    for (auto _ : state) {
        const std::string ratioShown = velor::displayText(
            velor::zElbowLengthRatio(velor::parseNumber(length), velor::parseNumber(sideB)));
        std::string shown = velor::displayText(velor::zElbowCoefficient(
            velor::parseNumber(ratioShown), velor::parseNumber(correction)));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(rectangularZElbow);

} // namespace
