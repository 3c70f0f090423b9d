/*
 * Looks up a diffuser's local loss coefficient in one of two tables, chosen by cross-section. Both
 * tables share the same six area-ratio rows, and each has its own angle columns. One template
 * serves both tables: it holds each input within its axis, finds the bracketing breakpoints,
 * interpolates, and rounds the result. Each axis is checked at compile time against the range the
 * header declares.
 */
#include "expansion/diffuser.h"

#include "lookup/table_lookup.h"

namespace velor {

namespace {

// Both tables share the area-ratio rows.
constexpr std::array<double, 6> ratioAxis{0.2, 0.25, 0.3, 0.4, 0.5, 0.6};
static_assert(spans(ratioAxis, diffuserRatios));

// Columns is deduced from the angle axis, so a grid whose rows are not exactly that wide does not
// compile.
template <std::size_t Columns>
double lookedUp(const std::array<double, Columns>& angleAxis,
                const Grid<ratioAxis.size(), Columns>& coefficients, double angleDegrees,
                double areaRatio) {
    // Both inputs are held first, so bracketOf only ever sees values on the axis. For example, a
    // ratio of 0.7 is read as 0.6 and an angle of 5 as 10.
    const double ratio = heldWithin(ratioAxis, areaRatio);
    const double angle = heldWithin(angleAxis, angleDegrees);
    // At a breakpoint, the last ones included, the weight is 0 and the
    // neighbour beyond is never read.
    const double interpolated =
        interpolate(coefficients, bracketOf(ratioAxis, ratio), bracketOf(angleAxis, angle));
    // Rounded twice on purpose: the second rounding works on the four-place value.
    return roundedTo(roundedTo(interpolated, 4), 3);
}

double roundCoefficient(double angleDegrees, double areaRatio) {
    constexpr std::array<double, 8> angleAxis{10, 12, 14, 16, 20, 24, 30, 40};
    static_assert(spans(angleAxis, diffuserAngles));
    // Rows follow ratioAxis, 0.2 at the top to 0.6 at the bottom, and columns follow angleAxis.
    // For example, 18 degrees at ratio 0.2 falls halfway between 16 and 20, so 0.19 and 0.25 give
    // 0.22.
    constexpr Grid<6, 8> coefficients{{
        {0.12, 0.14, 0.17, 0.19, 0.25, 0.32, 0.43, 0.61},
        {0.10, 0.12, 0.15, 0.17, 0.22, 0.28, 0.37, 0.49},
        {0.09, 0.11, 0.13, 0.15, 0.20, 0.25, 0.33, 0.42},
        {0.08, 0.09, 0.10, 0.12, 0.15, 0.19, 0.25, 0.35},
        {0.06, 0.07, 0.08, 0.09, 0.11, 0.14, 0.18, 0.25},
        {0.05, 0.05, 0.06, 0.07, 0.08, 0.10, 0.12, 0.17},
    }};
    return lookedUp(angleAxis, coefficients, angleDegrees, areaRatio);
}

double rectangularCoefficient(double angleDegrees, double areaRatio) {
    // The rectangular table has more angle breakpoints than the round one (18, 28 and 32 besides
    // the shared ones), so the two tables bracket some angles differently.
    constexpr std::array<double, 10> angleAxis{10, 12, 14, 16, 18, 20, 24, 28, 32, 40};
    static_assert(spans(angleAxis, diffuserAngles));
    constexpr Grid<6, 10> coefficients{{
        {0.14, 0.17, 0.20, 0.24, 0.28, 0.31, 0.40, 0.49, 0.59, 0.69},
        {0.13, 0.16, 0.18, 0.21, 0.24, 0.27, 0.35, 0.43, 0.52, 0.61},
        {0.11, 0.13, 0.16, 0.19, 0.22, 0.24, 0.31, 0.38, 0.46, 0.53},
        {0.08, 0.10, 0.12, 0.14, 0.16, 0.18, 0.23, 0.28, 0.34, 0.40},
        {0.07, 0.08, 0.09, 0.10, 0.12, 0.13, 0.17, 0.20, 0.24, 0.28},
        {0.05, 0.06, 0.07, 0.07, 0.08, 0.09, 0.11, 0.14, 0.16, 0.19},
    }};
    return lookedUp(angleAxis, coefficients, angleDegrees, areaRatio);
}

} // namespace

// Any section other than Rectangular reads the round table.
double diffuserCoefficient(DiffuserSection section, double angleDegrees, double areaRatio) {
    return section == DiffuserSection::Rectangular ? rectangularCoefficient(angleDegrees, areaRatio)
                                                   : roundCoefficient(angleDegrees, areaRatio);
}

} // namespace velor
