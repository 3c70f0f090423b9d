#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "direction/sharp_elbow.h"
#include "direction/z_elbow.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "typed_calculation.h"

#include <benchmark/benchmark.h>

// The calculators of the page "Изменение направления потока", each the way its
// handler runs it; a rectangular section brings its correction C.

namespace {

// Sides a, b.
std::string correction(const std::vector<std::string>& typed) {
    return velor::displayText(
        velor::aspectRatioCorrection(velor::parseNumber(typed[0]), velor::parseNumber(typed[1])));
}

// Angle, R/Dэкв.
std::string roundBend(const std::vector<std::string>& typed) {
    return velor::displayText(
        velor::bendCoefficient(velor::parseNumber(typed[0]), velor::parseNumber(typed[1]), 1));
}

// Angle, R/Dэкв as it stood, sides a, b, radius R: the sides give C and a new
// R/Dэкв, shown rounded in its own input.
std::string rectangularBend(const std::vector<std::string>& typed) {
    const double angle = velor::parseNumber(typed[0]);
    benchmark::DoNotOptimize(velor::parseNumber(typed[1]));
    const double a = velor::parseNumber(typed[2]);
    const double b = velor::parseNumber(typed[3]);
    const double correction = velor::aspectRatioCorrection(a, b);
    const double ratio = velor::bendRadiusRatio(a, b, velor::parseNumber(typed[4]));
    std::string ratioShown = velor::displayText(velor::shownRadiusRatio(ratio));
    benchmark::DoNotOptimize(ratioShown);
    return velor::displayText(velor::bendCoefficient(angle, ratio, correction));
}

// Angle; then C, when the section is rectangular.
std::string sharpElbow(const std::vector<std::string>& typed) {
    if (!velor::passesElbowAngleTest(typed[0]))
        return {};
    double correction = 1;
    if (typed.size() > 1) {
        if (!velor::passesTextTest(typed[1]))
            return {};
        correction = velor::parseNumber(typed[1]);
    }
    return velor::displayText(
        velor::sharpElbowCoefficient(velor::parseNumber(typed[0]), correction));
}

// l/b.
std::string roundZElbow(const std::vector<std::string>& typed) {
    return velor::displayText(velor::zElbowCoefficient(velor::parseNumber(typed[0]), 1));
}

// C, length l, side b: l/b is written into its input and read back from there.
std::string rectangularZElbow(const std::vector<std::string>& typed) {
    const double correction = velor::parseNumber(typed[0]);
    const std::string ratioShown = velor::displayText(
        velor::zElbowLengthRatio(velor::parseNumber(typed[1]), velor::parseNumber(typed[2])));
    return velor::displayText(velor::zElbowCoefficient(velor::parseNumber(ratioShown), correction));
}

const int registered =
    registerCalculation("correction", correction, {{"fromSides", {"0,6", "1"}}}) +
    registerCalculation("bendRound", roundBend, {{"interpolated", {"100", "1,5"}}}) +
    registerCalculation("bendRectangular", rectangularBend,
                        {{"fromSides", {"90", "1", "0,2", "0,4", "0,5"}}}) +
    registerCalculation("sharpElbowRound", sharpElbow, {{"interpolated", {"100"}}}) +
    registerCalculation("sharpElbowRectangular", sharpElbow,
                        {{"typedCorrection", {"100", "1,07"}}}) +
    registerCalculation("zElbowRound", roundZElbow, {{"interpolated", {"2,5"}}}) +
    registerCalculation("zElbowRectangular", rectangularZElbow,
                        {{"fromLengthAndSide", {"0,95", "0,45", "0,2"}}});

} // namespace
