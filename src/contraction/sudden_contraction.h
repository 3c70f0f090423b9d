#pragma once

#include "lookup/table_range.h"

namespace velor {

// Local loss coefficient of a sudden contraction (an abrupt step from a wide
// section F1 into a narrow section F2) from the area ratio F2/F1, rounded to
// three decimal places. Ratios outside 0..1 are held at the nearer end.
inline constexpr TableRange suddenContractionRatios{0, 1};

double suddenContractionCoefficient(double areaRatio);

} // namespace velor
