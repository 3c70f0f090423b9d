#pragma once

namespace velor {

// How the inlet cone's mouth is mounted: set flush into a wall, or standing free.
enum class InletMounting { Flush, Free };

// Local loss coefficient of an inlet confusor (a conical mouth through which air
// enters a duct) from its mounting, its opening angle in degrees and its
// relative length n = l/D, rounded once to four decimal places.
double inletConfusorCoefficient(InletMounting mounting, double angleDegrees, double relativeLength);

} // namespace velor
