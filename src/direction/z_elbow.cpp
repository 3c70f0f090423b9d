/*
 * Forms a Z-shaped elbow's l/b and finds its loss coefficient by interpolating a table over l/b,
 * rounding the table value before scaling it by C.
 */
#include "direction/z_elbow.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <array>

namespace velor {

long double zElbowLengthRatio(double length, double sideB) {
    // Kept in long double and unrounded; zElbowRatioText turns it into the text the list shows.
    return quotient(length, sideB);
}

long double zElbowCoefficient(double lengthRatio, double correction) {
    // The coefficients rise to a peak at l/b = 1,8 and fall after it, so two ratios can give the
    // same value: 1,6 and 2 both give 4,18.
    constexpr std::array<double, 19> ratioAxis{0,   0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2,
                                               2.4, 2.8, 3.2, 4,   5, 6,   7,   9,   10};
    static_assert(spans(ratioAxis, zElbowLengthRatios));
    constexpr std::array<double, 19> coefficients{0,    0.62, 0.9,  1.61, 2.63, 3.61, 4.01,
                                                  4.18, 4.22, 4.18, 3.65, 3.3,  3.2,  3.08,
                                                  2.92, 2.8,  2.7,  2.6,  2.45};

    // Ratios above 10 are held at the table's end and take 2,45.
    const double ratio = heldWithin(ratioAxis, lengthRatio);
    const double tableValue = roundedTo(interpolateDirectly(ratioAxis, coefficients, ratio), 3);
    return static_cast<long double>(tableValue) * correction;
}

} // namespace velor
