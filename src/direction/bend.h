#pragma once

#include "lookup/table_range.h"

namespace velor {

// R/Dэкв of a rectangular bend: its radius R to the duct's axis over the
// equivalent diameter 2ab / (a + b), formed in long double and stored as a
// double. Throws FloatError when a side is zero (Dэкв = 0).
double bendRadiusRatio(double sideA, double sideB, double radius);

// R/Dэкв as the bend's list shows it once the sides have given it: rounded to
// three decimal places. The look-up itself takes the unrounded ratio.
double shownRadiusRatio(double radiusRatio);

// Local loss coefficient of a smooth bend from its angle in degrees (held
// within 20 to 180) and R/Dэкв (below 2 the tighter row, 2 or more the wider
// one, never between them), times the correction C of its section, rounded to
// three decimal places after the multiplication.
// The angles its table covers; and the R/Dэкв for which a smooth bend's two
// rows still describe the fitting (R/Dэкв 0 is a sharp elbow).
inline constexpr TableRange bendAngles{20, 180};
inline constexpr TableRange bendRadiusRatios{0.5, 10};

double bendCoefficient(double angleDegrees, double radiusRatio, double correction);

} // namespace velor
