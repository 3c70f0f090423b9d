#include "direction/direction_readouts.h"
#include "typed_calculation.h"

#include <benchmark/benchmark.h>

// The calculators of the page "Изменение направления потока", each the way its
// handler runs it; a rectangular section brings its correction C.

namespace {

void keepShown(const std::string& text) {
    benchmark::DoNotOptimize(text);
}

// Sides a, b: C as the side edits write it.
std::string correction(const std::vector<std::string>& typed) {
    return *velor::correctionOfSides(typed[0], typed[1]);
}

// Angle, R/Dэкв.
std::string roundBend(const std::vector<std::string>& typed) {
    return *velor::bendReadout({typed[0], typed[1], false, "", "", "", ""}, keepShown).shown;
}

// Angle, R/Dэкв as it stood, sides a, b, radius R: the sides give C and a new
// R/Dэкв, shown rounded in its own input.
std::string rectangularBend(const std::vector<std::string>& typed) {
    return *velor::bendReadout({typed[0], typed[1], true, typed[2], typed[3], typed[4], "0"},
                               keepShown)
                .shown;
}

// Angle; then C, when the section is rectangular.
std::string sharpElbow(const std::vector<std::string>& typed) {
    const bool rectangular = typed.size() > 1;
    return *velor::sharpElbowReadout({typed[0], rectangular, rectangular ? typed[1] : ""}).shown;
}

// l/b.
std::string roundZElbow(const std::vector<std::string>& typed) {
    return *velor::zElbowReadout({typed[0], false, "", "", ""}, keepShown).shown;
}

// C, length l, side b: l/b is written into its input and read back from there.
std::string rectangularZElbow(const std::vector<std::string>& typed) {
    return *velor::zElbowReadout({"1", true, typed[0], typed[1], typed[2]}, keepShown).shown;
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
