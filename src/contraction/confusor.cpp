#include "contraction/confusor.h"

#include "lookup/table_lookup.h"

namespace velor {

double confusorCoefficient(double angleDegrees, double relativeLength) {
    constexpr std::array<double, 4> angleAxis{10, 20, 30, 40};
    constexpr std::array<double, 3> lengthAxis{0.1, 0.15, 0.6};
    static_assert(spans(angleAxis, confusorAngles) && lengthAxis.front() == confusorLengths.low);
    constexpr Grid<3, 4> coefficients{{
        {0.41, 0.34, 0.27, 0.24},
        {0.39, 0.29, 0.22, 0.18},
        {0.29, 0.20, 0.15, 0.13},
    }};
    // Long confusors lose the same whatever their angle.
    constexpr double longConfusorCoefficient = 0.1;

    if (relativeLength > lengthAxis.back())
        return roundedTo(longConfusorCoefficient, 3);

    const double angle = heldWithin(angleAxis, angleDegrees);
    const double length = atLeast(relativeLength, lengthAxis.front());
    const double interpolated =
        interpolate(coefficients, bracketOf(lengthAxis, length), bracketOf(angleAxis, angle));
    // Rounded twice on purpose: the second rounding works on the four-place value.
    return roundedTo(roundedTo(interpolated, 4), 3);
}

} // namespace velor
