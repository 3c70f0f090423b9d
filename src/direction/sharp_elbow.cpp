/*
 * Tests the sharp elbow's angle text, then finds its loss coefficient by interpolating a table
 * over the angle and scaling the result by C.
 */
#include "direction/sharp_elbow.h"

#include "lookup/table_lookup.h"

#include <array>

namespace velor {

bool passesElbowAngleTest(std::string_view text) {
    // The comparison is byte by byte, so any text whose first character sorts below '0', such as
    // '-' or ',', fails.
    return !text.empty() && !(text < std::string_view("0")) && text != "0,";
}

long double sharpElbowCoefficient(double angleDegrees, double correction) {
    constexpr std::array<double, 11> angleAxis{0, 20, 30, 45, 60, 75, 90, 110, 130, 150, 180};
    static_assert(spans(angleAxis, sharpElbowAngles));
    constexpr std::array<double, 11> coefficients{0,   0.13, 0.16, 0.32, 0.56, 0.81,
                                                  1.2, 1.9,  2.6,  3.2,  3.6};

    const double angle = heldWithin(angleAxis, angleDegrees);
    // Rounding comes before C: 45° gives 0,32, and C = 1,1 makes 0,352, returned without further
    // rounding.
    const double tableValue = roundedTo(interpolateDirectly(angleAxis, coefficients, angle), 3);
    return static_cast<long double>(tableValue) * correction;
}

} // namespace velor
