/*
 * Looks up the correction C of a rectangular section by interpolating a fixed table over a/b, and
 * tests whether a side's text is ready to compute from; correctionOfSides runs that test on both
 * sides before the look-up.
 */
#include "direction/aspect_ratio_correction.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"

#include <array>

namespace velor {

double aspectRatioCorrection(double sideA, double sideB) {
    constexpr std::array<double, 12> ratioAxis{0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 6, 7, 8};
    static_assert(spans(ratioAxis, sideRatios));
    constexpr std::array<double, 12> corrections{1.1,  1.07, 1.04, 1.0,  0.95, 0.9,
                                                 0.83, 0.78, 0.75, 0.72, 0.71, 0.7};
    // quotient throws when b is 0; a = 0,4 and b = 0,2 give 2, a breakpoint, so C is 0,9.
    const double ratio = storedAsDouble(quotient(sideA, sideB));
    // Sections flatter than the table either way take the coefficient at its end.
    const double held = heldWithin(ratioAxis, ratio);
    return roundedTo(interpolateDirectly(ratioAxis, corrections, held), 3);
}

bool isSideGiven(std::string_view text) {
    return passesTextTest(text) && text != "0,";
}

} // namespace velor
