#pragma once

// The ratios the transition searches write into a calculator's input, rounded
// to 3 places as the calculators' lists give them.

namespace velor {

// numerator / denominator rounded to 3 places: the area ratios of the diffuser
// and the sudden changes. Throws FloatError for a zero denominator (0/0 an
// invalid operation), so a zero area never turns into an infinity.
double roundedRatio(double numerator, double denominator);

// n = l/D, D the smaller of the two equivalent diameters (the narrow end),
// rounded to 3 places. Throws FloatError when that diameter is zero.
double relativeLength(double length, double firstEquivalentDiameter,
                      double secondEquivalentDiameter);

} // namespace velor
