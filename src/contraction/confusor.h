#pragma once

#include "lookup/table_range.h"

namespace velor {

// Local loss coefficient of a confusor (a cone narrowing within a duct run) from
// its opening angle in degrees and its relative length n = l/D, rounded first to
// four and then to three decimal places.
// The angles its table covers, and the shortest relative length: shorter ones
// are held at it, longer ones than the table's last lose a fixed 0,1.
inline constexpr TableRange confusorAngles{10, 40};
inline constexpr TableRange confusorLengths{0.1};

double confusorCoefficient(double angleDegrees, double relativeLength);

} // namespace velor
