/*
 * Converts between a gradual transition's length and its full wall angle through tan(α/2) =
 * d/(2·l). The arithmetic is done in long double, with the divisions going through quotient.
 */
#include "geometry/transition_angle.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velor {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// The difference is max minus min, so it is never negative and the order of the two sections does
// not matter.
long double sizeDifference(double firstSize, double secondSize) {
    return static_cast<long double>(std::max(firstSize, secondSize)) -
           std::min(firstSize, secondSize);
}

} // namespace

double angleFromLength(double firstSize, double secondSize, double length) {
    // The slope is held as a double before its arctangent is taken.
    const double slope =
        storedAsDouble(quotient(sizeDifference(firstSize, secondSize), 2.0L * length));
    // For sizes 0.2 and 0.4 with l = 0.5, the slope is 0.2 and α = 2·atan 0.2 ≈ 22.620°.
    const long double radians = 2 * std::atan(static_cast<long double>(slope));
    return roundedTo(storedAsDouble(radians * (180 / pi)), 3);
}

double lengthFromAngle(double firstSize, double secondSize, double angleDegrees) {
    const long double radians = angleDegrees * (pi / 180);
    return storedAsDouble(
        quotient(sizeDifference(firstSize, secondSize), 2 * std::tan(radians / 2)));
}

} // namespace velor
