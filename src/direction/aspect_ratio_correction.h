#pragma once

#include "lookup/table_range.h"

#include <string_view>

namespace velor {

// Correction coefficient C of a rectangular duct section from its sides: a
// across the turn, b in the plane of the turn. The ratio a/b is held within
// 0,25 to 8; C is rounded to three decimal places. Throws FloatError when b is
// zero (an invalid operation when a is zero too).
inline constexpr TableRange sideRatios{0.25, 8}; // a/b

double aspectRatioCorrection(double sideA, double sideB);

// Whether a side's text is worth computing from: it passes the text test and
// is not "0,", the text a person passes through while typing "0,05".
bool isSideGiven(std::string_view text);

} // namespace velor
