#include "contraction/sudden_contraction.h"

#include "lookup/table_lookup.h"

namespace velor {

double suddenContractionCoefficient(double areaRatio) {
    // No breakpoint at 0.9: the last interval runs from 0.8 to 1.
    constexpr std::array<double, 10> ratioAxis{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1};
    static_assert(spans(ratioAxis, suddenContractionRatios));
    constexpr std::array<double, 10> coefficients{0.5,  0.45, 0.4,  0.35, 0.3,
                                                  0.25, 0.2,  0.15, 0.1,  0};

    // A second section larger than the first (a ratio above 1) is no contraction
    // at all; it is held at the table's end, where the loss is 0.
    const double ratio = heldWithin(ratioAxis, areaRatio);
    return roundedTo(interpolate(coefficients, bracketOf(ratioAxis, ratio)), 3);
}

} // namespace velor
