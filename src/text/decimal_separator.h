#pragma once

#include <string>
#include <string_view>

// A number as a file writes it: with the decimal comma or the point, as the
// file's own numbers have it.

namespace velor::text {

// The typed text with its decimal separator made separator, where it is a
// plain decimal number ("1,5", "-0.25", ",5"); any other text as typed.
std::string withDecimalSeparator(std::string_view typed, char separator);

// Which separator a number's text has: ',' or '.', or '\0' where it is no
// plain decimal number with one.
char decimalSeparatorOf(std::string_view text);

} // namespace velor::text
