#pragma once

#include <string>
#include <string_view>

// Numbers as the user types and sees them: always with the decimal comma,
// whatever the machine's locale, because every list item and start text of the
// window is written that way.

namespace velor {

// Reads a control's text (UTF-8): optional spaces, an optional sign, digits with
// at most one decimal comma, an optional exponent ("E"/"e", optional sign,
// digits), optional spaces. A lone "," reads as 0.
// Throws ConversionError for anything else or for a value beyond the extended
// range, and FloatError (overflow) for a value beyond the double range.
double parseNumber(std::string_view text);

// The cheap check made before converting some inputs: the text is not empty and
// is greater than "0" when compared byte by byte as unsigned codes.
bool passesTextTest(std::string_view text);

// The general number format with the decimal comma: 15 significant digits,
// trailing zeros dropped, fixed notation from 0,0001 up to below 1E15.
std::string displayText(double value);
// The same for a long double shown as it was formed, before it is ever stored
// as a double: its 15 digits come from the extended value itself.
std::string displayText(long double value);

} // namespace velor
