#pragma once

#include "lookup/table_range.h"

namespace velor {

// Local loss coefficient of a sudden expansion (a narrow duct F1 opening abruptly
// into a wide one F2) from the area ratio F1/F2, rounded to three decimal places.
// Ratios outside 0..1 are held at the nearer end.
inline constexpr TableRange suddenExpansionRatios{0, 1};

double suddenExpansionCoefficient(double areaRatio);

} // namespace velor
