#pragma once

// The angle and the length of a gradual transition between two sections of the
// sizes S1 and S2. The angle α is the full angle between opposite walls, so
// tan(α/2) = d/(2·l) with d = max(S1, S2) − min(S1, S2).

namespace velor {

// α in degrees from the length l in metres, rounded to 3 places. Throws
// FloatError for a zero length (0/0 when the sizes are equal too).
double angleFromLength(double firstSize, double secondSize, double length);

// l in metres from α in degrees, not rounded. Throws FloatError for a zero
// angle (0/0 when the sizes are equal too).
double lengthFromAngle(double firstSize, double secondSize, double angleDegrees);

} // namespace velor
