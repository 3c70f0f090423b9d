#include "expansion/sudden_expansion.h"

#include "lookup/table_lookup.h"

namespace velor {

double suddenExpansionCoefficient(double areaRatio) {
    // No breakpoint at 0.9: the last interval runs from 0.8 to 1.
    constexpr std::array<double, 10> ratioAxis{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1};
    static_assert(spans(ratioAxis, suddenExpansionRatios));
    // (1 - F1/F2)^2, except 0.5 at 0.3 as the table was published.
    constexpr std::array<double, 10> coefficients{1,    0.81, 0.64, 0.5,  0.36,
                                                  0.25, 0.16, 0.09, 0.04, 0};

    // A ratio above 1 (the first section the larger) is held at 1 like the lower
    // end, so the look-up never reads past the table.
    const double ratio = heldWithin(ratioAxis, areaRatio);
    return roundedTo(interpolate(coefficients, bracketOf(ratioAxis, ratio)), 3);
}

} // namespace velor
