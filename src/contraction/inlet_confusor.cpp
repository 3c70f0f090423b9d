/*
 * Gives an inlet confusor's loss coefficient by interpolating between the bracketing points of a
 * length-by-angle table. The mounting picks the table, both inputs are held within the table's
 * axes, and the result is rounded to four places.
 */
#include "contraction/inlet_confusor.h"

#include "lookup/table_lookup.h"

namespace velor {

double inletConfusorCoefficient(InletMounting mounting, double angleDegrees,
                                double relativeLength) {
    constexpr std::array<double, 9> angleAxis{0, 10, 30, 45, 60, 90, 120, 150, 180};
    constexpr std::array<double, 4> lengthAxis{0.1, 0.25, 0.6, 1};
    // Fails the build unless the axes cover the ranges advertised as inletConfusorAngles and
    // inletConfusorLengths.
    static_assert(spans(angleAxis, inletConfusorAngles) && spans(lengthAxis, inletConfusorLengths));
    // Rows follow lengthAxis and columns follow angleAxis. For example, Free at length 0.1 and 20°
    // lies between 0.82 at 10° and 0.55 at 30°.
    constexpr Grid<4, 9> freeGrid{{
        {1.0, 0.82, 0.55, 0.45, 0.41, 0.40, 0.42, 0.46, 0.5},
        {1.0, 0.68, 0.30, 0.20, 0.16, 0.20, 0.28, 0.38, 0.5},
        {1.0, 0.46, 0.18, 0.14, 0.14, 0.16, 0.27, 0.37, 0.5},
        {1.0, 0.33, 0.14, 0.10, 0.10, 0.15, 0.26, 0.36, 0.5},
    }};
    constexpr Grid<4, 9> flushGrid{{
        {0.5, 0.40, 0.25, 0.20, 0.18, 0.24, 0.32, 0.41, 0.5},
        {0.5, 0.34, 0.17, 0.13, 0.14, 0.21, 0.30, 0.39, 0.5},
        {0.5, 0.28, 0.13, 0.10, 0.12, 0.20, 0.29, 0.38, 0.5},
        {0.5, 0.27, 0.11, 0.09, 0.11, 0.19, 0.28, 0.38, 0.5},
    }};

    const auto& grid = mounting == InletMounting::Free ? freeGrid : flushGrid;
    // Out-of-range inputs are held at the nearest axis end, so 200° reads as 180° and a length of
    // 2 reads as 1.
    const double angle = heldWithin(angleAxis, angleDegrees);
    const double length = heldWithin(lengthAxis, relativeLength);
    const double interpolated =
        interpolate(grid, bracketOf(lengthAxis, length), bracketOf(angleAxis, angle));
    // Unlike confusorCoefficient, this is rounded once, to four places.
    return roundedTo(interpolated, 4);
}

} // namespace velor
