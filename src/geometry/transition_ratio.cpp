#include "geometry/transition_ratio.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <algorithm>

namespace velor {

double roundedRatio(double numerator, double denominator) {
    // The quotient is held as a double before it is rounded.
    return roundedTo(storedAsDouble(quotient(numerator, denominator)), 3);
}

double relativeLength(double length, double firstEquivalentDiameter,
                      double secondEquivalentDiameter) {
    return roundedRatio(length, std::min(firstEquivalentDiameter, secondEquivalentDiameter));
}

} // namespace velor
