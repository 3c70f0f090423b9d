/*
 * Computes a rectangular bend's R/Dэкв, its rounded display form and the bend's loss coefficient;
 * bendReadout derives the ratio first, shows the rounded copy and then passes the unrounded ratio
 * and C into the coefficient look-up.
 */
#include "direction/bend.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <array>

namespace velor {

double bendRadiusRatio(double sideA, double sideB, double radius) {
    // For a = 0,4 and b = 0,2: Dэкв = 0,16/0,6 ≈ 0,267, so R = 0,5 gives R/Dэкв = 1,875.
    const long double equivalentDiameter =
        quotient(2.0L * sideA * sideB, static_cast<long double>(sideA) + sideB);
    return storedAsDouble(quotient(radius, equivalentDiameter));
}

double shownRadiusRatio(double radiusRatio) {
    return roundedTo(radiusRatio, 3);
}

double bendCoefficient(double angleDegrees, double radiusRatio, double correction) {
    constexpr std::array<double, 10> angleAxis{20, 30, 45, 60, 75, 90, 110, 130, 150, 180};
    static_assert(spans(angleAxis, bendAngles));
    constexpr std::array<double, 10> tightBend{0.06, 0.09, 0.13, 0.16, 0.19,
                                               0.21, 0.24, 0.25, 0.27, 0.29};
    constexpr std::array<double, 10> wideBend{0.05, 0.07, 0.09, 0.12, 0.14,
                                              0.15, 0.17, 0.18, 0.19, 0.21};
    constexpr double wideFrom = 2;

    const double angle = heldWithin(angleAxis, angleDegrees);
    // The row is chosen by a hard threshold, not interpolated between: 1,99 takes the tight row
    // and 2 the wide one.
    const auto& row = radiusRatio < wideFrom ? tightBend : wideBend;
    const double tableValue = interpolateDirectly(angleAxis, row, angle);
    // C multiplies the unrounded table value; 90° on the tight row gives 0,21, and with C = 0,9
    // the result is 0,189.
    return roundedTo(static_cast<long double>(tableValue) * correction, 3);
}

} // namespace velor
