#pragma once

#include "lookup/table_range.h"

namespace velor {

// How the inlet cone's mouth is mounted: set flush into a wall, or standing free.
enum class InletMounting { Flush, Free };

// Local loss coefficient of an inlet confusor (a conical mouth through which air
// enters a duct) from its mounting, its opening angle in degrees and its
// relative length n = l/D, rounded once to four decimal places.
// The angles and relative lengths its tables cover; others are held at the ends.
inline constexpr TableRange inletConfusorAngles{0, 180};
inline constexpr TableRange inletConfusorLengths{0.1, 1};

double inletConfusorCoefficient(InletMounting mounting, double angleDegrees, double relativeLength);

} // namespace velor
