#pragma once

#include "lookup/table_range.h"

#include <string_view>

namespace velor {

// The elbow's own test of its angle text: not empty, not below "0" in a
// byte-by-byte comparison (so "-5", ",5" and " 1" fail while "0" passes), and
// not "0,".
bool passesElbowAngleTest(std::string_view text);

// Local loss coefficient of an elbow with sharp edges at the turn from its
// angle in degrees (held within 0 to 180): the table value rounded to three
// decimal places, then times the correction C of its section. The product is
// returned as formed, not rounded again.
inline constexpr TableRange sharpElbowAngles{0, 180};

long double sharpElbowCoefficient(double angleDegrees, double correction);

} // namespace velor
