#pragma once

#include "lookup/table_range.h"

namespace velor {

// The diffuser's cross-section picks its table.
enum class DiffuserSection { Round, Rectangular };

// Local loss coefficient of a diffuser (a duct widening gradually from F1 to F2)
// from its opening angle in degrees and its area ratio n = F1/F2, rounded first
// to four and then to three decimal places.
// What both tables cover; others are held at the ends.
inline constexpr TableRange diffuserAngles{10, 40};
inline constexpr TableRange diffuserRatios{0.2, 0.6};

double diffuserCoefficient(DiffuserSection section, double angleDegrees, double areaRatio);

} // namespace velor
