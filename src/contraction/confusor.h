#pragma once

namespace velor {

// Local loss coefficient of a confusor (a cone narrowing within a duct run) from
// its opening angle in degrees and its relative length n = l/D, rounded first to
// four and then to three decimal places.
double confusorCoefficient(double angleDegrees, double relativeLength);

} // namespace velor
