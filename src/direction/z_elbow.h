#pragma once

#include "lookup/table_range.h"

namespace velor {

// l/b of a rectangular Z-shaped elbow, formed in long double and not rounded.
// Throws FloatError when b is zero (an invalid operation when l is zero too).
long double zElbowLengthRatio(double length, double sideB);

// Local loss coefficient of a Z-shaped elbow from l/b (held within 0 to 10):
// the table value rounded to three decimal places, then times the correction C
// of its section. The product is returned as formed, not rounded again.
inline constexpr TableRange zElbowLengthRatios{0, 10};

long double zElbowCoefficient(double lengthRatio, double correction);

} // namespace velor
